// Reads the stored progress without writing: a dump never starts the missions or claims.
#include "game/progress/ProgressDump.h"

#include "engine/core/Settings.h"
#include "game/progress/DailyReward.h"
#include "game/progress/MissionCatalog.h"
#include "game/progress/Missions.h"
#include "game/progress/ProgressKeys.h"

namespace game {

nlohmann::json ProgressDump::Make() {
    nlohmann::json p;
    const DailyClaim last = DailyReward::Stored();
    const DailyOffer offer = DailyReward::Current();
    p["daily"] = {{"status", DailyStatusName(offer.status)},
                  {"day", offer.day},
                  {"reward", offer.reward},
                  {"streakKept", offer.streakKept},
                  {"lastStreakDay", last.streakDay},
                  {"lastUtcMinute", last.utcMinute}};
    nlohmann::json slots = nlohmann::json::array();
    for (const MissionSlot& s : Missions::Slots()) {
        const MissionDef& d = Missions::Def(s.index);
        slots.push_back({{"id", d.id},
                         {"kind", MissionKindName(d.kind)},
                         {"progress", s.progress},
                         {"goal", d.goal},
                         {"reward", d.reward}});
    }
    p["missions"] = {{"active", std::move(slots)},
                     {"next", rv::Settings::GetInt(ProgressKeys::MissionNext, Missions::kSlots)},
                     {"done", rv::Settings::GetInt(ProgressKeys::MissionsDone)}};
    p["ghost"] = nullptr;
    return p;
}

}  // namespace game
