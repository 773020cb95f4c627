// Revive offer and run-over dialog.
#include "game/scenes/RunDialogsBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/driving/GamePlayManager.h"
#include "game/ui/UiDialogs.h"
#include "game/ui/UiHud.h"
#include "kits/localization/LocalizedText.h"

namespace game {

using rv::Transform;

// Builds the two dialogs that can follow a crash or the end of a run, and returns the widgets that
// change later in plain structs. Both start hidden, and neither builder fills in real figures:
// texts hold starting values until something writes through the returned pointers. Button clicks
// go straight to the GamePlayManager, which is captured by reference and so must outlive the
// dialogs.
ReviveDialog RunDialogsBuilder::Revive(const UiKit& kit, Transform* root, GamePlayManager& gm) {
    ReviveDialog r;
    UiDialogParts d = UiDialogs::Dialog(kit, "RevieDialouge", root, {640, 420}, "CONTINUE?");
    r.RevieDialouge = d.root;
    Transform* rp = d.body();
    kit.Label("Text", rp, UiRect::Centered({0, 55}, {560, 50}), "Watch a video to keep driving",
              {.size = 28});
    // Only the bar's fill image is kept, as that is the part that changes while the offer is up.
    r.LifeChance =
        UiHud::Bar(kit, "LifeChanceBack", "LifeChance", rp, UiRect::Centered({0, -15}, {500, 34}), 4).fill;
    UiButtons::OnClick(UiButtons::Button(kit, "Btn_Revive", rp, UiRect::Centered({0, -120}, {360, 90}),
                                         "REVIVE", kit.colors().green, {.icon = "UI_Video"})
                           .button,
                       [&gm] { gm.LifeRewardVideoCall(); });
    r.RevieDialouge->SetActive(false);
    return r;
}

// Stacks the coin totals, the run's figures, the missions and two buttons from top to bottom. The
// rows are placed by fixed offsets, so adding one means checking the room left below it.
EndDialog RunDialogsBuilder::End(const UiKit& kit, Transform* root, GamePlayManager& gm) {
    const UiStyle::Colors& c = kit.colors();
    EndDialog e;
    UiDialogParts d = UiDialogs::Dialog(kit, "endDialog", root, {680, 800}, "RUN OVER");
    e.endDialog = d.root;
    const auto values = UiHud::ValueRows(kit, d.body(),
                                         {{"EarnedRow", "EarnedLabel", "score2Text", "EARNED", "0"},
                                          {"TotalRow", "TotalLabel", "score1Text", "TOTAL COINS", "0"}},
                                         {200, 130});
    // The results follow the order of the rows above, and the field names run against it:
    // score2Text is the earned amount and score1Text the total.
    e.score2Text = values[0];
    e.score1Text = values[1];
    // The run's figures, each with its mark when it beat the best of this mode and location.
    // Written in English: the scene's translator shows them in the player's language. The
    // value's box ends short of the mark's, so a mark filling its box in a long language
    // stays off the figure.
    static constexpr const char* kStats[][2] = {{"DistanceRow", "DISTANCE"},
                                                {"TopSpeedRow", "TOP SPEED"},
                                                {"NearMissesRow", "NEAR MISSES"},
                                                {"TimeRow", "TIME"}};
    // The loop is driven by the size of summary, which must not exceed the four entries of kStats,
    // and newBest needs a slot for each. Rows of height 42 step down by 46, at y 60, 14, -32 and
    // -78.
    for (size_t i = 0; i < e.summary.size(); ++i) {
        const float y = 60.0f - 46.0f * static_cast<float>(i);
        rv::GameObject* row = kit.Box(kStats[i][0], d.body(), UiRect::Centered({0, y}, {600, 42}));
        kit.Label("Label", row->transform(), UiRect::Centered({-170, 0}, {260, 40}), kStats[i][1],
                  {.size = 24, .color = c.subtitle, .align = rv::ui::TextAnchor::MiddleLeft});
        // The box spans x -40 to 140 and the mark's starts at 145, leaving a gap of 5. It also
        // begins exactly where the label's box ends, so widening any of the three makes them
        // overlap.
        e.summary[i] = kit.Label("Value", row->transform(), UiRect::Centered({50, 0}, {180, 40}), "0",
                                 {.size = 26, .align = rv::ui::TextAnchor::MiddleRight});
        rv::ui::Text* best = kit.Label("NewBest", row->transform(), UiRect::Centered({230, 0}, {170, 40}),
                                       "NEW BEST", {.size = 20, .color = c.gold});
        // The object is stored rather than its text, because the mark is switched on or off as a
        // whole.
        e.newBest[i] = best->gameObject();
        e.newBest[i]->SetActive(false);
    }
    // The missions after this run, so a run that moved one on shows it at once.
    for (size_t i = 0; i < e.missionTexts.size(); ++i) {
        // Rows of height 32 step down by 34, at y -125, -159 and -193. A fourth would reach down
        // to -243, close to the button row placed at -260.
        const float y = -125.0f - 34.0f * static_cast<float>(i);
        rv::GameObject* row =
            kit.Box("MissionRow" + std::to_string(i), d.body(), UiRect::Centered({0, y}, {600, 32}));
        rv::ui::Text* text =
            kit.Label("Mission", row->transform(), UiRect::Centered({-90, 0}, {420, 32}), "",
                      {.size = 20, .color = c.subtitle, .align = rv::ui::TextAnchor::MiddleLeft});
        // The label is created empty and gets its wording through this key, which is a starting
        // value; keeping the component lets each row be given another mission's key.
        auto* tag = text->gameObject()->AddComponent<rv::loc::LocalizedText>();
        tag->key = "Missions/DriveTwoWay";
        e.missionTexts[i] = tag;
        e.missionProgress[i] = kit.Label("Progress", row->transform(), UiRect::Centered({210, 0}, {180, 32}),
                                         "", {.size = 20, .align = rv::ui::TextAnchor::MiddleRight});
    }
    const auto row = UiDialogs::ButtonRow(
        kit, d.body(), -260, {260, 84}, 300,
        {{"Btn_Retry", "RETRY", c.green, "UI_Retry"}, {"Btn_Menu", "MENU", c.grey, "UI_Home"}});
    // Indices follow the order of the list above, so reordering the buttons there means swapping
    // these handlers too.
    UiButtons::OnClick(row[0].button, [&gm] { gm.Retry(); });
    UiButtons::OnClick(row[1].button, [&gm] { gm.MenuMethod(); });
    e.endDialog->SetActive(false);
    return e;
}

}  // namespace game
