// The rate-us dialog's stars and buttons.
#include "game/scenes/RateUsBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/RateUsManager.h"
#include "game/core/AppAddresses.h"
#include "game/ui/UiDialogs.h"

namespace game {

using rv::GameObject;
using rv::Transform;

// Builds the rating dialog and fills in the RateUsManager that runs it. The manager goes on the
// dialog root first, because the later steps store widgets in it and bind the button clicks to it.
// A star tap passes the manager a fraction of the full row, and the other buttons call its rate,
// feedback and close methods. The caller gets the hidden root and the manager back.
RateUsDialog RateUsBuilder::Build(const UiKit& kit, Transform* root) {
    const UiStyle::Colors& c = kit.colors();
    RateUsDialog r;
    UiDialogParts d = UiDialogs::Dialog(kit, "RateUsDialouge", root, {720, 480}, "ENJOYING ROADVANE?");
    r.RateUsDialouge = d.root;
    r.rateUsManager = d.root->AddComponent<RateUsManager>();
    // The click handlers capture this reference. It names the component itself, not the local
    // result struct, so they stay valid after Build returns, for as long as the component lives.
    RateUsManager& ru = *r.rateUsManager;
    ru.feedbackAddress = AppAddresses::Get().feedbackAddress;
    ru.storeHost = AppAddresses::Get().storeHost;
    Transform* up = d.body();
    // Five star icons; the gold row over the empty one is filled to the chosen star.
    const UiRect stars = UiRect::Centered({0, 55}, {500, 125});
    // Neither star picture takes touches; those belong to the clear buttons laid over them.
    kit.ImageBox("StarBack", up, stars, c.white, "UI_StarsOff")->raycastTarget = false;
    rv::ui::Image* fill = kit.ImageBox("starFillingValue", up, stars, c.white, "UI_StarsOn");
    fill->raycastTarget = false;
    fill->type = rv::ui::Image::Type::Filled;
    fill->fillMethod = rv::ui::Image::FillMethod::Horizontal;
    // Starts with no gold showing, so no rating looks chosen beforehand.
    fill->SetFillAmount(0);
    ru.starFillingValue = fill;
    for (int i = 1; i <= 5; ++i) {
        // A clear touch area over each star.
        const UiRect at = UiRect::Centered({-200.0f + 100.0f * static_cast<float>(i - 1), 55}, {100, 125});
        // The value matches the horizontal fill: the third star gives 3 / 5 = 0.6. Its button
        // spans x -50 to 50, the third fifth of the 500-wide row.
        const float value = static_cast<float>(i) / 5.0f;
        UiButtons::OnClick(UiButtons::Button(kit, "Btn_Star" + std::to_string(i), up, at, "",
                                             glm::vec4(1, 1, 1, 0), {.sprite = "UI_Round"})
                               .button,
                           [&ru, value] { ru.starBtnClick(value); });
    }
    ru.statusText = kit.Label("statusText", up, UiRect::Centered({0, -40}, {660, 70}),
                              "How many stars would you give us?", {.size = kit.style().fonts.caption});
    // Rate and feedback share a place: the chosen stars say which one shows.
    const UiRect left = UiRect::Centered({-150, -150}, {260, 80});
    UiButtonParts rate = UiButtons::Button(kit, "Btn_RateNow", up, left, "RATE US", c.green);
    UiButtons::OnClick(rate.button, [&ru] { ru.rateNowBtnClick(); });
    // Both buttons start inactive because they occupy the same rectangle; showing the two together
    // would stack them.
    rate.root->SetActive(false);
    ru.rateUsBtn = rate.root;
    UiButtonParts feedback = UiButtons::Button(kit, "Btn_Feedback", up, left, "FEEDBACK", c.blue);
    UiButtons::OnClick(feedback.button, [&ru] { ru.SendEmail(); });
    feedback.root->SetActive(false);
    ru.feedBackBtn = feedback.root;
    UiButtons::OnClick(
        UiButtons::Button(kit, "Btn_Close", up, UiRect::Centered({150, -150}, {260, 80}), "LATER", c.grey)
            .button,
        [&ru] { ru.rateUsCloseBtnClick(); });
    r.RateUsDialouge->SetActive(false);
    return r;
}

}  // namespace game
