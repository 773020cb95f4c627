// The highway's HUD: the near-miss score flash "HWY_Viewport/FlashText" (centre of the
// canvas) and the menu handler "HWY_MenuHandlerGameplay" with its round "Btn_ResetCar" and
// "Btn_Mute" buttons under the pause button in "Canvas/HUD" (the canvas itself when it has
// no driving HUD, and then the HUD dimmer dims them on their own).
#pragma once

namespace game {

class UiKit;
class HWY_MenuHandlerGameplay;
class HWY_Viewport;

}  // namespace game
namespace rv {
class GameObject;
namespace ui {
class Canvas;
}
}  // namespace rv

namespace game {

struct HighwayHud {
    rv::GameObject* viewportGO = nullptr;  // "HWY_Viewport"
    HWY_Viewport* viewport = nullptr;
    rv::GameObject* menuHandlerGO = nullptr;  // "HWY_MenuHandlerGameplay"
    HWY_MenuHandlerGameplay* menuHandler = nullptr;
    rv::GameObject* resetButton = nullptr;  // "Btn_ResetCar"
    rv::GameObject* muteButton = nullptr;   // "Btn_Mute"
};

class HighwayHudBuilder {
public:
    static HighwayHud Build(const UiKit& kit, rv::ui::Canvas* canvas);
};

}  // namespace game
