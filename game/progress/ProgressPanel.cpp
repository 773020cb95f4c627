// The progress panel's behaviour; ProgressPanelBuilder (game/scenes) makes its objects.
#include "game/progress/ProgressPanel.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progress/DailyReward.h"
#include "game/progress/DailyTuning.h"
#include "game/progress/MissionCatalog.h"
#include "game/progress/Missions.h"
#include "kits/localization/LocalizedText.h"

namespace game {

// Copies the daily offer and the active missions into the panel's widgets. Refresh does all the
// drawing, and since OnEnable calls it, opening the panel only has to activate its object. Widgets
// are reached through handles, and one that resolves to null is skipped.
void ProgressPanel::Open() { gameObject()->SetActive(true); }
void ProgressPanel::Close() { gameObject()->SetActive(false); }

void ProgressPanel::Claim() {
    DailyReward::Claim();
    // Reads the state after the claim, so the button and the status text follow what was really
    // stored.
    Refresh();
}

void ProgressPanel::Refresh() {
    const DailyOffer o = DailyReward::Current();
    // Cells count from 0 and days from 1: day 3 lights dayCells[2].
    for (int i = 0; i < DailyTuning::kDays; ++i)
        if (rv::ui::Image* cell = dayCells[i].Get())
            cell->color =
                i + 1 == o.day ? glm::vec4{1.0f, 0.82f, 0.25f, 1} : glm::vec4{0.02f, 0.03f, 0.07f, 0.75f};
    // Any status besides Ready and ClaimedToday gets the clock text.
    const char* key = o.status == DailyStatus::Ready          ? "Progress/Ready"
                      : o.status == DailyStatus::ClaimedToday ? "Progress/Claimed"
                                                              : "Progress/ClockBehind";
    if (auto* s = status.Get()) s->SetKey(key, std::to_string(o.reward));
    if (auto* b = claimButton.Get()) b->SetActive(o.status == DailyStatus::Ready);
    const auto slots = Missions::Slots();
    for (int s = 0; s < Missions::kSlots; ++s) {
        const MissionDef& d = Missions::Def(slots[s].index);
        // The sentence shows a distance goal in km, the line below in metres: 5 in the one,
        // "1200/5000  +300" in the other.
        if (auto* t = missionTexts[s].Get()) t->SetKey(d.text, std::to_string(d.GoalShown()));
        if (auto* t = missionProgress[s].Get())
            t->SetText(fmt::format("{}/{}  +{}", slots[s].progress, d.goal, d.reward));
    }
}

}  // namespace game
