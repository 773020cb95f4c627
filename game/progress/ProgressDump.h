// The dump's game.progress: the daily calendar, the missions and the ghost, read-only.
#pragma once
#include <nlohmann/json.hpp>

namespace game {

class ProgressDump {
public:
    static nlohmann::json Make();
};

}  // namespace game
