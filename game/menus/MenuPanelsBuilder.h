// The menu scene's panels, each built into the canvas with the menu build kit and wired to
// the MainMenu's fields: the main menu, mode selection, garage, location selection, coin
// store, settings, privacy, quit, play set-up and its gamepad dialog, the first-start bonus
// pop-ups, the reward offer and its error, the promotion pop-up and the loading overlays.
#pragma once

namespace rv {
class Transform;
}
namespace game {

class MainMenu;
class MenuBuildKit;
class SettingDialog;

class MenuPanelsBuilder {
public:
    static void MainPanel(MenuBuildKit& b, rv::Transform* root, MainMenu& m);
    static void ListPanels(MenuBuildKit& b, rv::Transform* root, MainMenu& m);
    static void Settings(MenuBuildKit& b, rv::Transform* root, MainMenu& m);
    static void Dialogs(MenuBuildKit& b, rv::Transform* root, MainMenu& m);
    static void LoadingOverlays(MenuBuildKit& b, rv::Transform* root, MainMenu& m);
};

}  // namespace game
