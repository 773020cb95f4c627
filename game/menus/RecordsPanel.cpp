// The records panel: a table of the bests per mode at the location picked with the arrows.
#include "game/menus/RecordsPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalog/MenuCatalog.h"
#include "game/core/GameKeys.h"
#include "game/core/GamePrefs.h"
#include "game/menus/MenuBuildKit.h"
#include "game/menus/MenuButtons.h"
#include "kits/localization/Localization.h"

namespace game {

namespace {
// Row titles, paired with kModes by position: index 2 is "Modes/Shield" and belongs to mode 4. A
// change to the order or length of one list needs the same change in the other.
constexpr const char* kModeKeys[] = {"Modes/OneWay", "Modes/TwoWay", "Modes/Shield", "Modes/Zombie",
                                     "Modes/Parking"};
// Indexed by the number of a RunStat, as is kStatX, so both must follow the order of that enum.
constexpr const char* kStatKeys[kRunStatCount] = {"Records/Distance", "Records/TopSpeed",
                                                  "Records/NearMisses", "Records/Time"};
constexpr float kStatX[kRunStatCount] = {-130, 80, 290, 480};  // column centres, canvas units
}  // namespace

// Lays out the fixed parts and keeps handles to the texts that change. The location name starts
// blank and the cells as "-"; Show fills them when OnEnable runs.
rv::GameObject* RecordsPanel::Build(MenuBuildKit& b, rv::Transform* root, const std::string& tweenName) {
    const auto& c = b.kit.colors();
    rv::GameObject* panel =
        b.Panel("RecordsPanel", root, "Records/Title", MenuButtons::kBackFromRecords, tweenName);
    auto* records = panel->AddComponent<RecordsPanel>();
    rv::Transform* body = panel->transform()->Find("Body");
    b.Round(MenuButtons::kPreviousRecords, body, UiAnchor::Center, {-330, 200}, "UI_ArrowLeft");
    b.Round(MenuButtons::kNextRecords, body, UiAnchor::Center, {330, 200}, "UI_ArrowRight");
    records->locationName = b.kit.Label("Location", body, UiRect::Centered({0, 200}, {520, 60}), "",
                                        {.size = 38, .color = c.gold});
    for (int s = 0; s < kRunStatCount; ++s)
        b.Label(std::string("Head_") + RunRecords::StatName(RunStat(s)), body,
                UiRect::Centered({kStatX[s], 125}, {200, 36}), kStatKeys[s],
                {.size = 22, .color = c.subtitle});
    for (size_t i = 0; i < kModes.size(); ++i) {
        // Rows step down by 64 from 60 to -196. At 56 high they leave gaps of 8, and the last one
        // ends at -224, clear of the "None" label whose top is at -245.
        const float y = 60.0f - 64.0f * static_cast<float>(i);
        rv::GameObject* row =
            b.kit.Box("Mode" + std::to_string(kModes[i]), body, UiRect::Centered({0, y}, {1200, 56}));
        b.kit.AddPanel(row, c.slot, 12)->raycastTarget = false;
        b.Label("Name", row->transform(), UiRect::Centered({-440, 0}, {260, 44}), kModeKeys[i], {.size = 26});
        ModeRow r{.mode = kModes[i], .values = {}};
        for (int s = 0; s < kRunStatCount; ++s)
            r.values[static_cast<size_t>(s)] =
                b.kit.Label(RunRecords::StatName(RunStat(s)), row->transform(),
                            UiRect::Centered({kStatX[s], 0}, {200, 44}), "-", {.size = 28});
        records->rows.push_back(r);
    }
    records->none = b.Label("None", body, UiRect::Centered({0, -265}, {700, 40}), "Records/None",
                            {.size = 26, .color = c.subtitle})
                        ->gameObject();
    return panel;
}

// Refills the whole table for one location: name, every cell and the note for an empty table.
void RecordsPanel::Show(int at) {
    const auto& locations = MenuCatalog::Locations();
    const int count = static_cast<int>(locations.size());
    // An empty catalogue would make the modulo below divide by zero; the panel keeps what it
    // showed.
    if (count <= 0) return;
    // C++ keeps the sign of the left operand in %, hence the second step. With 4 locations, -1
    // gives -1, then 3; 4 gives 0.
    location = ((at % count) + count) % count;
    if (auto* t = locationName.Get())
        t->SetText(rv::loc::Localization::Get(locations[static_cast<size_t>(location)].name));
    bool any = false;
    for (ModeRow& row : rows) {
        const RunSummary best = RunRecords::Best(row.mode, location);
        for (int s = 0; s < kRunStatCount; ++s) {
            const int v = best.values[static_cast<size_t>(s)];
            // Zero or less counts as no record and shows a dash. One positive value in any mode is
            // enough to hide the note.
            any = any || v > 0;
            if (auto* t = row.values[static_cast<size_t>(s)].Get())
                t->SetText(v > 0 ? RunRecords::Format(RunStat(s), v) : "-");
        }
    }
    if (auto* g = none.Get()) g->SetActive(!any);
}

void RecordsPanel::OnEnable() {
    Nox::OnEnable();
    const int count = static_cast<int>(MenuCatalog::Locations().size());
    // With no locations the count is not passed on for a lookup; Show then returns at once on the
    // 0.
    Show(count > 0 ? GamePrefs::NearestIndex(GameKeys::CurrentLocation, count) : 0);
}

void RecordsPanel::OnButtonClick(const std::string& sender) {
    // The neighbour may be -1 or one past the end, which Show wraps. Other button names are
    // ignored here.
    if (sender == MenuButtons::kPreviousRecords) Show(location - 1);
    else if (sender == MenuButtons::kNextRecords) Show(location + 1);
}

}  // namespace game
