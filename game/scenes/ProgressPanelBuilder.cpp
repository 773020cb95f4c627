// The progress panel: a row of seven day cells, the day's status and its CLAIM button, then
// one row per active mission (its text and its progress).
#include "game/scenes/ProgressPanelBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/MenuBuildKit.h"
#include "game/progress/ProgressPanel.h"
#include "game/ui/UiDialogs.h"
#include "kits/localization/LocalizedText.h"

namespace game {

// Lays out the progress dialog and hands its changeable widgets to a ProgressPanel component on
// the dialog root. The day cells, status, claim button and mission rows are built once with
// starting content and stored in the panel's fields, so later updates need no lookup by name.
// Clicks go the other way: the buttons call Claim, Open and Close through a captured raw pointer,
// so the panel must outlive them.
void ProgressPanelBuilder::Build(MenuBuildKit& b, rv::Transform* root, rv::Transform* mainPanel) {
    const auto& c = b.kit.colors();
    UiDialogParts d = b.Dialog("ProgressPanel", root, {1100, 680}, "Progress/Title", "ProgressPanelTween");
    auto* panel = d.root->AddComponent<ProgressPanel>();
    rv::Transform* body = d.body();
    for (int i = 0; i < 7; ++i) {
        // Centres run from -450 to 450 in steps of 150, so the 130-wide cells leave gaps of 20.
        rv::ui::Image* cell =
            b.kit.PanelBox("Day" + std::to_string(i + 1), body,
                           UiRect::Centered({-450.0f + 150.0f * i, 170}, {130, 110}), c.slot, 18);
        b.Label("Text", cell->transform(), UiRect::Fill(), "Progress/Day", {.size = 26},
                std::to_string(i + 1));
        panel->dayCells[i] = cell;
    }
    rv::ui::Text* status = b.Label("Status", body, UiRect::Centered({-120, 70}, {700, 50}), "Progress/Ready",
                                   {.size = 30, .color = c.gold});
    // The panel keeps the localisation component rather than the Text, so the message can change
    // by key.
    panel->status = status->gameObject()->GetComponent<rv::loc::LocalizedText>();
    UiButtonParts claim =
        b.Button("Btn_ClaimDaily", body, UiRect::Centered({360, 70}, {260, 80}), "Progress/Claim", c.green);
    UiButtons::OnClick(claim.button, [panel] { panel->Claim(); });
    panel->claimButton = claim.root;
    for (int s = 0; s < 3; ++s) {
        // Rows sit at y -40, -120 and -200, above the close button at -290.
        const float y = -40.0f - 80.0f * s;
        rv::ui::Text* text =
            b.Label("Mission" + std::to_string(s), body, UiRect::Centered({-150, y}, {700, 44}),
                    "Missions/DriveTwoWay", {.size = 28, .align = rv::ui::TextAnchor::MiddleLeft});
        panel->missionTexts[s] = text->gameObject()->GetComponent<rv::loc::LocalizedText>();
        // Made with the plain kit label, without a localisation key, unlike the mission text
        // beside it.
        panel->missionProgress[s] = b.kit.Label("Progress" + std::to_string(s), body,
                                                UiRect::Centered({370, y}, {300, 44}), "", {.size = 28});
    }
    UiButtonParts close = b.Button("Btn_CloseProgress", body, UiRect::Centered({0, -290}, {260, 70}),
                                   "Common/Button_Close", c.grey);
    UiButtons::OnClick(close.button, [panel] { panel->Close(); });
    UiButtonParts open =
        b.Button("Btn_Progress", mainPanel, UiRect::At(UiAnchor::TopLeft, {170, -150}, {300, 64}),
                 "Progress/Button_Open", c.gold);
    UiButtons::OnClick(open.button, [panel] { panel->Open(); });
    // The dialog starts hidden; its open button hangs under mainPanel, so it stays clickable.
    d.root->SetActive(false);
}

}  // namespace game
