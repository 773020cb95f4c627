/*
 * Drives two separate rotations over one package list: a repeating timer moves the menu picture,
 * and a hook placed in MainMenu moves the pop-up's. Each has its own static counter pair, and
 * opening a link only reads the counter that the matching show step left behind. The link and
 * picture lists therefore have to keep the order of the package list.
 */
#include "game/ads/KestorCrossPromotion.h"

#include "engine/core/Log.h"
#include "engine/platform/InstalledApps.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/MainMenu.h"

namespace game {

void KestorCrossPromotion::Awake() {
    Register(this);
    // At 1, a tap before the first tick opens link 0, and that tick starts its search at package
    // 1.
    menuCounter = 1;
    // The menu asks for the pop-up's picture when it opens the pop-up.
    MainMenu::popUpPromotionShown = [] {
        // Looks the instance up at each call instead of capturing a pointer, so the hook cannot
        // reach a destroyed object.
        if (KestorCrossPromotion* k = Static()) k->ShowMenuPopUpPromotion();
    };
}

void KestorCrossPromotion::Start() { InvokeRepeating("ShowMenuPromotion", kPictureSeconds, kPictureSeconds); }

void KestorCrossPromotion::OnDestroy() {
    // Has to come before the Cached() test, which would otherwise still find this object and leave
    // the hook in place.
    Unregister(this);
    // A menu scene loaded before this one went keeps its own hook.
    if (!Cached()) MainMenu::popUpPromotionShown = {};
}

void KestorCrossPromotion::ResetStatics() {
    menuCounter = 1;
    menuCrosscheckCounter = popUpCounter = popUpCrossCheckCounter = 0;
}

bool KestorCrossPromotion::IsAppInstalled(const std::string& packageId) {
    if (rv::InstalledApps::HasPackageManager()) rv::Log::Info(" ********LaunchOtherApp ");
    return PromotionCycle::IsAppInstalled(packageId);
}

void KestorCrossPromotion::ShowMenuPromotion() {
    const int shown =
        PromotionCycle::Next(menuCounter, menuCrosscheckCounter, GamesPackageName, IsAppInstalled);
    PromotionCycle::ShowPicture(MenuPromotion.Get(), MenuPromtionImages, shown);
}

void KestorCrossPromotion::OpenMenuUTMLink() {
    PromotionCycle::OpenLink(MenuUTMLink,
                             PromotionCycle::Shown(menuCounter, static_cast<int>(MenuUTMLink.size())),
                             "KestorCrossPromotion");
}

void KestorCrossPromotion::ShowMenuPopUpPromotion() {
    // In a fresh process this counter is 0, so the first opening starts its search at package 0,
    // unlike the menu's, which starts at 1.
    const int shown =
        PromotionCycle::Next(popUpCounter, popUpCrossCheckCounter, GamesPackageName, IsAppInstalled);
    PromotionCycle::ShowPicture(MenuPopUpPromotion.Get(), MenuPopUpPromotionImages, shown,
                                MenuPopUpPromotionName.Get());
}

void KestorCrossPromotion::OpenMenuPopUpUTMLink() {
    PromotionCycle::OpenLink(MenuPopUpUTMLink,
                             PromotionCycle::Shown(popUpCounter, static_cast<int>(MenuPopUpUTMLink.size())),
                             "KestorCrossPromotion");
}

const rv::MethodTable& KestorCrossPromotion::Methods() const {
    static const rv::MethodTable table(
        Behaviour::Methods(),
        {RV_METHOD(KestorCrossPromotion, ShowMenuPromotion), RV_METHOD(KestorCrossPromotion, OpenMenuUTMLink),
         RV_METHOD(KestorCrossPromotion, ShowMenuPopUpPromotion),
         RV_METHOD(KestorCrossPromotion, OpenMenuPopUpUTMLink)});
    return table;
}

}  // namespace game
