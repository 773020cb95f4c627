// The VR view's HUD: the two eyes see one half of the screen each, so the clock, the coin
// count, the speed and the run-over message are made twice, centred in each half ("...1"/"...2",
// "Text1"/"Text2"). The phone HUD hides and the VR one shows when "VrMode" is on. The run's
// panels and dialogs are laid out for one eye and drawn in both (`ForBothEyes`).
#pragma once
#include <initializer_list>

namespace game {

class UiKit;

}  // namespace game
namespace rv {
class GameObject;
class Transform;
namespace ui {
class Text;
}
}  // namespace rv

namespace game {

struct VrClocks {
    rv::ui::Text* left = nullptr;   // "timeCountText1", inactive
    rv::ui::Text* right = nullptr;  // "timeCountText2", inactive
};

struct VrScores {
    rv::GameObject* controller = nullptr;  // "vrGameControllerGO", inactive
    rv::ui::Text* left = nullptr;          // "score4Text"
    rv::ui::Text* right = nullptr;         // "score5Text"
};

struct VrSpeeds {
    rv::GameObject* root = nullptr;  // "vrSpeedometer", inactive until a VR run starts
    rv::ui::Text* left = nullptr;    // "speedText1"
    rv::ui::Text* right = nullptr;   // "speedText2"
};

class VrHudBuilder {
public:
    static VrClocks Clocks(const UiKit& kit, rv::Transform* hud);
    static VrScores Scores(const UiKit& kit, rv::Transform* hud);
    // Each eye's speed (km/h) with its unit, under the eye's clock and coins.
    static VrSpeeds Speeds(const UiKit& kit, rv::Transform* hud);
    // "endDialog_VR": a dim backdrop with "RUN OVER" in each eye, inactive.
    static rv::GameObject* EndDialog(const UiKit& kit, rv::Transform* root);
    // Makes each full-screen panel a canvas of its own that lays out in the left eye's half
    // and is drawn again in the right one, taking a touch in either (null entries skipped).
    static void ForBothEyes(std::initializer_list<rv::GameObject*> panels);
};

}  // namespace game
