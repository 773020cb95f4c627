// The menu scene's panels, each built into the canvas with the menu build kit and wired to
// the MainMenu's fields: the main menu, mode selection, garage, location selection, coin
// store, settings, privacy, quit, play set-up and its gamepad dialog, the first-start bonus
// pop-ups, the reward offer and its error, the promotion pop-up and the loading overlays.
#pragma once

namespace rv {
class GameObject;
class Transform;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace rv
namespace game {

class MainMenu;
class MenuBuildKit;
class SettingDialog;

// The free-coins controls of the main menu and the coin store, each state its own object
// (one shown at a time, the cool-down's plate over the greyed button): the scene builder
// hands them to the watch-video manager, which sits above the menus.
struct FreeCoinsParts {
    rv::GameObject* menuWatch = nullptr;         // "Btn_Menu_VideoAvialable": opens the reward offer
    rv::GameObject* menuNoVideo = nullptr;       // "Btn_Menu_NoAvaialable": greyed, a press tries again
    rv::GameObject* menuDelay = nullptr;         // "Btn_Menu_VideoDelay": the cool-down's countdown
    rv::ui::Text* menuCountdown = nullptr;       // "countdownmenu"
    rv::GameObject* storeWatch = nullptr;        // "Btn_Store_VideoAvailable"
    rv::GameObject* storeNoVideo = nullptr;      // "Btn_Store_NoAvailable"
    rv::GameObject* storeDelay = nullptr;        // "Btn_Store_VideoDelay"
    rv::ui::Text* storeCountdown = nullptr;      // "countdown"
    rv::ui::Button* storeWatchButton = nullptr;  // "Btn_Store_Watch_Now"
    rv::ui::Button* storeRetryButton = nullptr;  // "Btn_Store_Watch_Retry"
};

class MenuPanelsBuilder {
public:
    static void MainPanel(MenuBuildKit& b, rv::Transform* root, MainMenu& m, FreeCoinsParts& freeCoins);
    static void ListPanels(MenuBuildKit& b, rv::Transform* root, MainMenu& m, FreeCoinsParts& freeCoins);
    static void Settings(MenuBuildKit& b, rv::Transform* root, MainMenu& m);
    static void Dialogs(MenuBuildKit& b, rv::Transform* root, MainMenu& m);
    static void LoadingOverlays(MenuBuildKit& b, rv::Transform* root, MainMenu& m);
};

}  // namespace game
