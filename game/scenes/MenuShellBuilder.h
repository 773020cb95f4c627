// The app shell's parts of the menu scene: the consent dialog ("GDPRDialog", GDPRManager),
// the quit panel's ExitGame and its two promoted games, the cross promotion (the menu's
// picture "Btn_MenuPromotion" and the promotion pop-up's picture and name; none of them with
// no app to promote), the version label, the
// device set-up (ScreenResolution, QualityManager) and the developer relabel key. Every
// address comes from assets/app/addresses.json.
#pragma once

namespace rv {
class Transform;
}
namespace game {

class MainMenu;
class MenuBuildKit;

class MenuShellBuilder {
public:
    // After the menu's panels and dialogs, so the consent dialog is drawn over them.
    static void Build(MenuBuildKit& b, rv::Transform* root, MainMenu& m);
};

}  // namespace game
