// The pause panel "pauseMenu" (resume, restart, menu, the sound and music switches and the
// steering choice "BtnArrow"/"BtnSteering"/"BtnTilt" with their marks), and under it the
// see-through "loadingAdsGo" overlay that hides itself after a moment. The parking puzzle's
// panel has resume, the switches and menu only (no steering choice, no restart).
#pragma once

namespace game {

class UiKit;
class GamePlayManager;

}  // namespace game
namespace rv {
class GameObject;
class Transform;
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace rv

namespace game {

struct PausePanel {
    rv::GameObject* loadingAdsGo = nullptr;
    rv::GameObject* pauseMenu = nullptr;
    rv::GameObject* VrControlMessage = nullptr;
    rv::ui::Image* soundImg = nullptr;
    rv::ui::Image* musicImg = nullptr;
    rv::ui::Image* ArrowImg = nullptr;
    rv::ui::Image* SteeringImg = nullptr;
    rv::ui::Image* TiltImg = nullptr;
    rv::ui::Button* BtnArrow = nullptr;
    rv::ui::Button* BtnSteering = nullptr;
    rv::ui::Button* BtnTilt = nullptr;
};

class PausePanelBuilder {
public:
    // Both inactive, under `root`; the buttons call `gm`. For `parking` the control fields
    // stay null.
    static PausePanel Build(const UiKit& kit, rv::Transform* root, GamePlayManager& gm, bool parking = false);
};

}  // namespace game
