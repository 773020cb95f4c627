// Bests per mode and location in the settings store.
#include "game/progress/RunRecords.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/StoreTransaction.h"
#include "game/core/RunState.h"

namespace game {

// Keeps the highest distance, speed, near-miss count and time for each mode and location, each
// under its own settings key. FromRun makes whole numbers of the run state, Record stores those
// above what Best reads, and Format makes the display text. The names returned here are part of
// the keys, so changing one would leave the bests stored under it unread.
const char* RunRecords::StatName(RunStat s) {
    switch (s) {
        case RunStat::Distance: return "distance";
        case RunStat::TopSpeed: return "topSpeed";
        case RunStat::NearMisses: return "nearMisses";
        case RunStat::Time: break;
    }
    return "time";
}

std::string RunRecords::Key(int mode, int location, RunStat s) {
    return fmt::format("Best_{}_{}_{}", mode, location, StatName(s));
}

RunSummary RunRecords::FromRun() {
    const RunState& r = RunState::current;
    auto whole = [](float v) {
        // NaN, infinite and negative figures become 0, and the cap keeps the cast within int.
        // 187.9 gives 187.
        return std::isfinite(v) && v > 0 ? static_cast<int>(std::min(v, 1.0e9f)) : 0;
    };
    RunSummary s;
    s.values = {whole(r.distanceMetres), whole(r.topSpeedKmh), r.nearMisses, whole(r.drivenSeconds)};
    return s;
}

RunSummary RunRecords::Best(int mode, int location) {
    RunSummary s;
    // A negative stored value is read as 0.
    for (int i = 0; i < kRunStatCount; ++i)
        s.values[static_cast<size_t>(i)] = std::max(0, rv::Settings::GetInt(Key(mode, location, RunStat(i))));
    return s;
}

std::array<bool, kRunStatCount> RunRecords::Record(int mode, int location, const RunSummary& run) {
    std::array<bool, kRunStatCount> fresh{};
    const RunSummary best = Best(mode, location);
    rv::StoreTransaction t;
    for (int i = 0; i < kRunStatCount; ++i) {
        const auto at = static_cast<size_t>(i);
        // Equalling a best is not a new one.
        if (run.values[at] <= 0 || run.values[at] <= best.values[at]) continue;
        // Only over the best this run saw: a best set meanwhile by another game on the save stays.
        const std::string key = Key(mode, location, RunStat(i));
        // Requires the raw stored value, not the one from Best: a stored -5 compares as 0 above,
        // but the condition has to name -5 to hold.
        t.RequireEquals(key, rv::Settings::GetInt(key)).SetInt(key, run.values[at]);
        fresh[at] = true;
    }
    // Nothing was beaten, so the store is left alone.
    if (t.ops().empty()) return fresh;
    const rv::StoreResult r = rv::Settings::Apply(t);
    if (r == rv::StoreResult::Refused || r == rv::StoreResult::Failed) {
        rv::Log::Warn("RunRecords: the bests of mode {} at location {} were not stored ({})", mode, location,
                      rv::StoreResultName(r));
        // All false: a figure that was not stored must not be announced as a new best.
        return {};
    }
    return fresh;
}

std::string RunRecords::Format(RunStat s, int value) {
    switch (s) {
        case RunStat::Distance: return fmt::format("{} m", value);
        case RunStat::TopSpeed: return fmt::format("{} km/h", value);
        case RunStat::NearMisses: return std::to_string(value);
        case RunStat::Time: break;
    }
    // 65 s gives "1:05"; minutes run on past the hour, so 3725 s gives "62:05".
    return fmt::format("{}:{:02}", value / 60, value % 60);
}

}  // namespace game
