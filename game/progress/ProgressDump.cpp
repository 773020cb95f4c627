// What the player has built up, as the runner's dump shows it.
#include "game/progress/ProgressDump.h"

#include <fmt/format.h>

#include "game/catalog/MenuCatalog.h"
#include "game/catalog/PlayerCars.h"
#include "game/core/GameKeys.h"
#include "game/core/GameMode.h"
#include "game/core/GamePrefs.h"

namespace game {

namespace {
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
    nlohmann::json records = nlohmann::json::array();
    const int locations = static_cast<int>(MenuCatalog::Locations().size());
    for (int mode = game_mode::kFirst; mode <= game_mode::kLast; ++mode)
        for (int loc = 0; loc < locations; ++loc) {
            const RunSummary best = RunRecords::Best(mode, loc);
            bool any = false;
            for (int v : best.values) any = any || v > 0;
            if (!any) continue;
            nlohmann::json r = Figures(best);
            r["mode"] = mode;
            r["location"] = loc;
            records.push_back(std::move(r));
        }
    nlohmann::json last = nullptr;
    if (hasLastRun) {
        last = Figures(lastRun);
        nlohmann::json fresh = nlohmann::json::array();
        for (int i = 0; i < kRunStatCount; ++i)
            if (lastNewBest[static_cast<size_t>(i)]) fresh.push_back(RunRecords::StatName(RunStat(i)));
        last["newBest"] = std::move(fresh);
    }
    return {{"car", car},
            {"levels", std::move(levels)},
            {"paint", PlayerCars::PaintIndex(car)},
            {"paintColor", fmt::format("#{:06X}", PlayerCars::Look(car).paint)},
            {"records", std::move(records)},
            {"lastRun", std::move(last)}};
}

}  // namespace game
