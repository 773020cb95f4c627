// The menu scene's cross promotion: the menu picture moves on to the next promoted app that
// is not installed every 5 s (first after 5 s), the promotion pop-up's picture moves on each
// time the menu opens the pop-up, and tapping a picture opens the link of the app on show.
// The menu counter starts at 1 with each menu scene; the pop-up counter carries on across
// menu visits (both are process-wide). The pop-up names the app on show as well.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "game/ads/PromotionCycle.h"

namespace rv::ui {
class Image;
class Text;
}  // namespace rv::ui

namespace game {

class KestorCrossPromotion : public rv::Behaviour, public rv::SceneSingleton<KestorCrossPromotion> {
public:
    static KestorCrossPromotion* Static() { return Instance(); }
    inline static int menuCounter = 1;
    inline static int menuCrosscheckCounter = 0;
    inline static int popUpCounter = 0;
    inline static int popUpCrossCheckCounter = 0;
    static constexpr float kPictureSeconds = 5;  // s of game time between menu pictures

    std::vector<std::string> GamesPackageName;
    std::vector<PromotionPicture> MenuPromtionImages, MenuPopUpPromotionImages;
    std::vector<std::string> MenuUTMLink, MenuPopUpUTMLink;
    rv::Handle<rv::ui::Image> MenuPromotion, MenuPopUpPromotion;
    rv::Handle<rv::ui::Text> MenuPopUpPromotionName;  // the pop-up's app name, beside its picture

    void ShowMenuPromotion();
    void OpenMenuUTMLink();
    void ShowMenuPopUpPromotion();
    void OpenMenuPopUpUTMLink();
    static bool IsAppInstalled(const std::string& packageId);
    // A fresh process (tests).
    static void ResetStatics();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    const rv::MethodTable& Methods() const override;
    const char* TypeName() const override { return "KestorCrossPromotion"; }
};

}  // namespace game
