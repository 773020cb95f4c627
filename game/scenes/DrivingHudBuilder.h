// The driving HUD's top row under "Canvas/HUD": the run clock plate "ClockPanel", the coin
// counter "ScorePanel", the round "Btn_Pause" and "cameraBtn" buttons, the shield mode's
// "destroyGoText", the VR eyes' clocks, the "Speedometer" dial at the bottom middle (and its
// VR readouts) and the 3-2-1 "countdown".
#pragma once

namespace game {

class UiKit;
class GamePlayManager;
class HudSpeedometer;

}  // namespace game
namespace rv {
class GameObject;
class Transform;
namespace ui {
class Text;
}
}  // namespace rv

namespace game {

struct DrivingHud {
    rv::GameObject* hud = nullptr;  // "HUD", filling the canvas
    rv::ui::Text* countdown = nullptr;
    rv::ui::Text* timeCountText = nullptr;
    rv::ui::Text* timeCountText1 = nullptr;  // VR left eye
    rv::ui::Text* timeCountText2 = nullptr;  // VR right eye
    rv::ui::Text* score3Text = nullptr;
    rv::GameObject* destroyGoText = nullptr;
    rv::GameObject* cameraBtn = nullptr;    // "cameraBtn" (button)
    rv::GameObject* pauseBtn = nullptr;     // "Btn_Pause"
    HudSpeedometer* speedometer = nullptr;  // on "HUD"
};

class DrivingHudBuilder {
public:
    // Creates "HUD" under `root`; its buttons call `gm`.
    static DrivingHud Build(const UiKit& kit, rv::Transform* root, GamePlayManager& gm);
};

}  // namespace game
