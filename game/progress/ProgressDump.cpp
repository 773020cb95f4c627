// What the player has built up, as the runner's dump shows it. Reads the stored progress
// without writing: a dump never starts the missions or claims.
#include "game/progress/ProgressDump.h"

#include <fmt/format.h>

#include "engine/core/Settings.h"
#include "game/catalog/MenuCatalog.h"
#include "game/catalog/PlayerCars.h"
#include "game/core/GameKeys.h"
#include "game/core/GameMode.h"
#include "game/core/GamePrefs.h"
#include "game/progress/DailyReward.h"
#include "game/progress/GhostRecording.h"
#include "game/progress/MissionCatalog.h"
#include "game/progress/Missions.h"
#include "game/progress/ProgressKeys.h"

namespace game {

namespace {
// Gathers the player's progress into one JSON object. Stored values are read through the classes
// that own them, while the last run comes from this class's static fields, which the run's end has
// to fill and flag. Bests and last run both pass through the helper below, so their figures carry
// the same names. The last run and the ghost become null when there is nothing to tell, so the
// top-level keys are the same in each dump.
nlohmann::json Figures(const RunSummary& s) {
    nlohmann::json j;
    for (int i = 0; i < kRunStatCount; ++i)
        j[RunRecords::StatName(RunStat(i))] = s.values[static_cast<size_t>(i)];
    return j;
}
}  // namespace

nlohmann::json ProgressDump::Make() {
    const int car = GamePrefs::CurrentCar();
    nlohmann::json levels;
    for (int p = 0; p < kUpgradePartCount; ++p)
        levels[Economy::PartName(UpgradePart(p))] = PlayerCars::Level(car, UpgradePart(p));
    // Made an array at once, so a save without bests shows [] and not null.
    nlohmann::json records = nlohmann::json::array();
    const int locations = static_cast<int>(MenuCatalog::Locations().size());
    // Both ends are included: kLast is itself a mode.
    for (int mode = game_mode::kFirst; mode <= game_mode::kLast; ++mode)
        for (int loc = 0; loc < locations; ++loc) {
            const RunSummary best = RunRecords::Best(mode, loc);
            // Best returns 0 for a figure with no record, so one value above 0 shows that some run
            // counted here. A distance of 1200 with three zeros is listed; four zeros are skipped.
            bool any = false;
            for (int v : best.values) any = any || v > 0;
            if (!any) continue;
            nlohmann::json r = Figures(best);
            // The same numbers that make up the settings key, so an entry can be traced to
            // "Best_<mode>_<location>_<stat>".
            r["mode"] = mode;
            r["location"] = loc;
            records.push_back(std::move(r));
        }
    nlohmann::json last = nullptr;
    if (hasLastRun) {
        last = Figures(lastRun);
        // Stays an empty list when the run beat nothing, which differs from lastRun being null
        // when no run has ended.
        nlohmann::json fresh = nlohmann::json::array();
        for (int i = 0; i < kRunStatCount; ++i)
            if (lastNewBest[static_cast<size_t>(i)]) fresh.push_back(RunRecords::StatName(RunStat(i)));
        last["newBest"] = std::move(fresh);
    }
    // levels, records and last are moved into the object and must not be used after this. The
    // colour is padded to six hex digits, so 255 prints as "#0000FF".
    nlohmann::json p = {{"car", car},
                        {"levels", std::move(levels)},
                        {"paint", PlayerCars::PaintIndex(car)},
                        {"paintColor", fmt::format("#{:06X}", PlayerCars::Look(car).paint)},
                        {"rim", PlayerCars::RimIndex(car)},
                        {"records", std::move(records)},
                        {"lastRun", std::move(last)}};
    // Two separate reads: the "last..." fields tell of the claim in the store, the others of what
    // is on offer now.
    const DailyClaim lastClaim = DailyReward::Stored();
    const DailyOffer offer = DailyReward::Current();
    p["daily"] = {{"status", DailyStatusName(offer.status)},
                  {"day", offer.day},
                  {"reward", offer.reward},
                  {"streakKept", offer.streakKept},
                  {"lastStreakDay", lastClaim.streakDay},
                  {"lastUtcMinute", lastClaim.utcMinute}};
    nlohmann::json slots = nlohmann::json::array();
    // On a save without missions this yields entries 0, 1 and 2 with no progress, so the list is
    // filled before the first Record.
    for (const MissionSlot& s : Missions::Slots()) {
        // Progress and goal are given in the mission's own unit: a distance goal shows 5000, not
        // the 5 that GoalShown returns.
        const MissionDef& d = Missions::Def(s.index);
        slots.push_back({{"id", d.id},
                         {"kind", MissionKindName(d.kind)},
                         {"progress", s.progress},
                         {"goal", d.goal},
                         {"reward", d.reward}});
    }
    // The fallback for "next" equals what the first Record would store, so a fresh save shows 3
    // without being written to.
    p["missions"] = {{"active", std::move(slots)},
                     {"next", rv::Settings::GetInt(ProgressKeys::MissionNext, Missions::kSlots)},
                     {"done", rv::Settings::GetInt(ProgressKeys::MissionsDone)}};
    const GhostStatus& g = GhostStatus::Current();
    if (g.active)
        p["ghost"] = {{"recording", g.recording}, {"frames", g.frames}, {"bytes", g.bytes},
                      {"racing", g.racing},       {"ahead", g.ahead},   {"ghostDistance", g.ghostDistance},
                      {"saved", g.saved}};
    else p["ghost"] = nullptr;
    return p;
}

}  // namespace game
