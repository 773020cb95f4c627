// The dump's "game.progress": the current car's upgrade levels and paint, the bests of every
// mode and location that has one, the last run's figures with its new bests, the daily
// calendar, the missions and the ghost; read-only.
#pragma once
#include <array>
#include <nlohmann/json.hpp>

#include "game/progress/RunRecords.h"

namespace game {

class ProgressDump {
public:
    static nlohmann::json Make();
    // The run end's summary, kept for the dump (set by the run end, cleared by a new run).
    inline static bool hasLastRun = false;
    inline static RunSummary lastRun;
    inline static std::array<bool, kRunStatCount> lastNewBest{};
};

}  // namespace game
