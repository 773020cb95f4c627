#include "game/scenes/MenuShellBuilder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/ads/KestorCrossPromotion.h"
#include "game/app/ExitGame.h"
#include "game/app/GDPRManager.h"
#include "game/app/KestorApplicationVersion.h"
#include "game/app/QualityManager.h"
#include "game/app/ScreenResolution.h"
#include "game/app/test.h"
#include "game/content/art/PromoPosters.h"
#include "game/core/AppAddresses.h"
#include "game/core/events/NoxButton.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MenuBuildKit.h"

namespace game {

using rv::GameObject;
using rv::Transform;

namespace {
// A promoted app's tile shows a poster of that app: the recipe its `picture` names, else
// the one its package is named after, else the plain gamepad poster in the app's colour
// (the named posters carry their own colours and are not tinted).
PromotionPicture Picture(const PromotedApp& app) {
    const std::string recipe = content::PromoPosters::RecipeFor(app.picture, app.package);
    if (!app.picture.empty() && !content::PromoPosters::Names(app.picture))
        rv::Log::Info("AppAddresses: no poster '{}' for {}; showing '{}'", app.picture, app.package, recipe);
    const std::string sprite = content::PromoPosters::SpriteName(recipe);
    if (!rv::ui::Sprite::Find(sprite)) return {"UI_Play", app.color, app.name};  // no skin (tests)
    return {sprite, recipe == content::PromoPosters::kDefault ? app.color : glm::vec4(1), app.name};
}

// A promotion tile is its poster: the picture fills the button but for a thin rim.
void ShowPoster(const UiButtonParts& p, const PromotionPicture& pic, float side) {
    if (!p.icon) return;
    p.icon->color = pic.color;
    if (auto* rt = rv::ui::RectTransform::Of(p.icon->gameObject()))
        UiRect::Centered({0, 0}, {side, side}).ApplyTo(*rt);
}

void ConsentDialog(MenuBuildKit& b, Transform* root, const AppAddresses& a) {
    const auto& c = b.kit.colors();
    UiDialogParts d = b.Dialog("GDPRDialog", root, {820, 500}, "Consent/Title", "Consent");
    auto* gdpr = rv::GameObject::Create("GDPRManager")->AddComponent<GDPRManager>();
    gdpr->gdprDialog = d.root;
    gdpr->privacyUrl = a.privacyUrl;
    gdpr->promolink1 = a.consentPromoLink;
    rv::ui::Text* text =
        b.Label("Text", d.body(), UiRect::Centered({0, 55}, {740, 200}), "Consent/Text", {.size = 28});
    text->wrap = true;
    // Opaque: on a first start the welcome bonus waits underneath and must not show through.
    if (d.panelImage) d.panelImage->color.a = 1;
    // The two links, then the answer. Neither answer is a back step of the menu.
    UiButtons::OnClick(
        b.Button("GDPR_Privacy", d.body(), UiRect::Centered({-190, -95}, {330, 64}), "Privacy/Title", c.grey)
            .button,
        [gdpr] { gdpr->openURL(); });
    UiButtons::OnClick(
        b.Button("GDPR_Promo", d.body(), UiRect::Centered({190, -95}, {330, 64}), "Promo/Title", c.blue)
            .button,
        [gdpr] { gdpr->OpenPromoAdsLink(); });
    UiButtons::OnClick(b.Button("GDPR_No", d.body(), UiRect::Centered({-190, -185}, {330, 80}),
                                "Consent/Button_Decline", c.grey)
                           .button,
                       [gdpr] { gdpr->noBtnClick(); });
    UiButtons::OnClick(b.Button("GDPR_Yes", d.body(), UiRect::Centered({190, -185}, {330, 80}),
                                "Consent/Button_Accept", c.green)
                           .button,
                       [gdpr] { gdpr->yesBtnClick(); });
}

void QuitPanel(MenuBuildKit& b, MainMenu& m, const AppAddresses& a) {
    GameObject* quit = m.QuitPanel_Normal.Get();
    if (!quit) return;
    auto* exit = quit->AddComponent<ExitGame>();
    // The first two promoted apps, each picture with its own app's link; fewer apps, fewer
    // pictures, and none at all leaves the dialog as it is.
    const size_t shown = std::min<size_t>(2, a.promotedApps.size());
    if (shown > 0) exit->Quit_Promo_link1 = a.promotedApps[0].quitLink;
    if (shown > 1) exit->Quit_Promo_link2 = a.promotedApps[1].quitLink;
    Transform* body = quit->transform()->Find("Panel");
    if (!body || shown == 0) return;
    // The dialog moves up to make room for the pictures on a 720-high screen.
    if (auto* rt = rv::ui::RectTransform::Of(body->gameObject())) rt->anchoredPosition.y += 55;
    b.Label("MoreGames", body, UiRect::Centered({0, -245}, {400, 36}), "Promo/Title",
            {.size = 24, .color = b.kit.colors().subtitle});
    for (size_t i = 0; i < shown; ++i) {
        const PromotionPicture pic = Picture(a.promotedApps[i]);
        const float x = shown == 1 ? 0.0f : -70.0f + 140.0f * static_cast<float>(i);
        UiButtonParts p =
            b.Button(i == 0 ? ExitGame::kPromo1 : ExitGame::kPromo2, body,
                     UiRect::Centered({x, -330}, {110, 110}), "", b.kit.colors().grey, pic.sprite.c_str());
        ShowPoster(p, pic, 96);
    }
}

void CrossPromotionParts(MenuBuildKit& b, Transform* root, MainMenu& m, const AppAddresses& a) {
    if (a.promotedApps.empty()) {
        // Nothing to promote: no menu picture, and the menu does not open an empty pop-up.
        m.MenuPopUpPromotion = {};
        return;
    }
    auto* cross = rv::GameObject::Create("KestorCrossPromotion")->AddComponent<KestorCrossPromotion>();
    for (const PromotedApp& app : a.promotedApps) {
        cross->GamesPackageName.push_back(app.package);
        cross->MenuPromtionImages.push_back(Picture(app));
        cross->MenuPopUpPromotionImages.push_back(Picture(app));
        cross->MenuUTMLink.push_back(app.menuLink);
        cross->MenuPopUpUTMLink.push_back(app.popUpLink);
    }
    // The menu's picture, bottom left of the main menu; it starts on the first app.
    if (GameObject* panel = m.MainMenu_Panel.Get()) {
        const PromotionPicture first = cross->MenuPromtionImages.front();
        UiButtonParts p = b.Button("Btn_MenuPromotion", panel->transform(),
                                   UiRect::At(UiAnchor::BottomLeft, {90, 90}, {120, 120}), "",
                                   b.kit.colors().grey, first.sprite.c_str());
        ShowPoster(p, first, 104);
        cross->MenuPromotion = p.icon;
        UiButtons::OnClick(p.button, [cross] { cross->OpenMenuUTMLink(); });
    }
    // The pop-up's picture and its button open the app on show.
    if (GameObject* popup = m.MenuPopUpPromotion.Get()) {
        if (Transform* pic = popup->transform()->Find("Panel/MenuPopUpPromotionImage"))
            cross->MenuPopUpPromotion = pic->gameObject()->GetComponent<rv::ui::Image>();
        if (Transform* name = popup->transform()->Find("Panel/MenuPopUpPromotionName"))
            cross->MenuPopUpPromotionName = name->gameObject()->GetComponent<rv::ui::Text>();
        if (Transform* get = popup->transform()->Find("Panel/Btn_PromoGet"))
            if (auto* button = get->gameObject()->GetComponent<NoxButton>()) {
                button->SelectedButtonType = NoxButton::ButtonType::EventGenerator;
                UiButtons::OnClick(button, [cross] { cross->OpenMenuPopUpUTMLink(); });
            }
    }
    (void)root;
}
}  // namespace

void MenuShellBuilder::Build(MenuBuildKit& b, Transform* root, MainMenu& m) {
    const AppAddresses& a = AppAddresses::Get();
    MainMenu::rateStorePage = a.StorePage();

    GameObject* shell = rv::GameObject::Create("AppShell");
    shell->AddComponent<ScreenResolution>();
    auto* quality = shell->AddComponent<QualityManager>();
    if (Transform* glow = root->Find("Glow")) quality->Effects = glow->gameObject();

    QuitPanel(b, m, a);
    CrossPromotionParts(b, root, m, a);

    // The version, small at the foot of the main menu.
    if (GameObject* panel = m.MainMenu_Panel.Get()) {
        rv::ui::Text* label =
            b.kit.Label("versionNumber", panel->transform(), UiRect::At(UiAnchor::Bottom, {0, 30}, {200, 30}),
                        "", {.size = 20, .color = b.kit.colors().subtitle});
        auto* version = label->gameObject()->AddComponent<KestorApplicationVersion>();
        version->versionNumber = label;
        version->UpdateVersion();
        if (Transform* tagline = panel->transform()->Find("Tagline"))
            shell->AddComponent<test>()->abc = tagline->gameObject();
    }
    ConsentDialog(b, root, a);
}

}  // namespace game
