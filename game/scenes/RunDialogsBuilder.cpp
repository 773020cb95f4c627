// Revive offer and run-over dialog.
#include "game/scenes/RunDialogsBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/driving/GamePlayManager.h"
#include "game/ui/UiDialogs.h"
#include "game/ui/UiHud.h"

namespace game {

using rv::Transform;

ReviveDialog RunDialogsBuilder::Revive(const UiKit& kit, Transform* root, GamePlayManager& gm) {
    ReviveDialog r;
    UiDialogParts d = UiDialogs::Dialog(kit, "RevieDialouge", root, {640, 420}, "CONTINUE?");
    r.RevieDialouge = d.root;
    Transform* rp = d.body();
    kit.Label("Text", rp, UiRect::Centered({0, 55}, {560, 50}), "Watch a video to keep driving",
              {.size = 28});
    r.LifeChance =
        UiHud::Bar(kit, "LifeChanceBack", "LifeChance", rp, UiRect::Centered({0, -15}, {500, 34}), 4).fill;
    UiButtons::OnClick(UiButtons::Button(kit, "Btn_Revive", rp, UiRect::Centered({0, -120}, {360, 90}),
                                         "REVIVE", kit.colors().green, {.icon = "UI_Video"})
                           .button,
                       [&gm] { gm.LifeRewardVideoCall(); });
    r.RevieDialouge->SetActive(false);
    return r;
}

EndDialog RunDialogsBuilder::End(const UiKit& kit, Transform* root, GamePlayManager& gm) {
    const UiStyle::Colors& c = kit.colors();
    EndDialog e;
    UiDialogParts d = UiDialogs::Dialog(kit, "endDialog", root, {680, 480}, "RUN OVER");
    e.endDialog = d.root;
    const auto values = UiHud::ValueRows(kit, d.body(),
                                         {{"EarnedRow", "EarnedLabel", "score2Text", "EARNED", "0"},
                                          {"TotalRow", "TotalLabel", "score1Text", "TOTAL COINS", "0"}},
                                         {70, 0});
    e.score2Text = values[0];
    e.score1Text = values[1];
    const auto row = UiDialogs::ButtonRow(
        kit, d.body(), -140, {260, 84}, 300,
        {{"Btn_Retry", "RETRY", c.green, "UI_Retry"}, {"Btn_Menu", "MENU", c.grey, "UI_Home"}});
    UiButtons::OnClick(row[0].button, [&gm] { gm.Retry(); });
    UiButtons::OnClick(row[1].button, [&gm] { gm.MenuMethod(); });
    e.endDialog->SetActive(false);
    return e;
}

}  // namespace game
