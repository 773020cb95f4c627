/*
 * Runs a timed picture rotation on counters that belong to this object. Each tick moves them on
 * through PromotionCycle, and a tap only reads the counter back to find the link for the picture
 * on show.
 */
#include "game/ads/CrossPromotion.h"

namespace game {

void CrossPromotion::Start() {
    menuCounter = menuCrosscheckCounter = 0;
    InvokeRepeating("ShowMenuPromotion", kFirstSeconds, kPictureSeconds);
}

void CrossPromotion::ShowMenuPromotion() {
    // Next is called once for both images: a second call would move the counter on and the two
    // would differ.
    const int shown =
        PromotionCycle::Next(menuCounter, menuCrosscheckCounter, GamesPackageName, IsAppInstalled);
    PromotionCycle::ShowPicture(MenuPromotion.Get(), MenuPromtionImages, shown);
    PromotionCycle::ShowPicture(MenuPromotion2.Get(), MenuPromtionImages, shown);
}

void CrossPromotion::OpenMenuUTMLink() {
    PromotionCycle::OpenLink(MenuUTMLink,
                             PromotionCycle::Shown(menuCounter, static_cast<int>(MenuUTMLink.size())),
                             "CrossPromotion");
}

const rv::MethodTable& CrossPromotion::Methods() const {
    static const rv::MethodTable table(Behaviour::Methods(), {RV_METHOD(CrossPromotion, ShowMenuPromotion),
                                                              RV_METHOD(CrossPromotion, OpenMenuUTMLink)});
    return table;
}

}  // namespace game
