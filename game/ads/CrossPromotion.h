// The simpler cross promotion: its own counters (from 0 at each start), one picture shown in
// two images, moving on every 5 s (first after 3 s); tapping opens the app's link.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/ads/PromotionCycle.h"

namespace rv::ui {
class Image;
}

namespace game {

class CrossPromotion : public rv::Behaviour {
public:
    static constexpr float kFirstSeconds = 3, kPictureSeconds = 5;  // s of game time
    int menuCounter = 0;
    int menuCrosscheckCounter = 0;
    std::vector<std::string> GamesPackageName;
    std::vector<PromotionPicture> MenuPromtionImages;
    std::vector<std::string> MenuUTMLink;
    rv::Handle<rv::ui::Image> MenuPromotion, MenuPromotion2;

    void ShowMenuPromotion();
    void OpenMenuUTMLink();
    static bool IsAppInstalled(const std::string& packageId) {
        return PromotionCycle::IsAppInstalled(packageId);
    }

    void Start() override;
    const rv::MethodTable& Methods() const override;
    const char* TypeName() const override { return "CrossPromotion"; }
};

}  // namespace game
