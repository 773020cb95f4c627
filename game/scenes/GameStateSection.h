// The "game" section of the runner's dump: the run's flags and score from the driving
// scene's manager, the player car and the traffic cars from the traffic side. Installed
// once by every location scene; reads whatever is in the current scene when a dump is made.
#pragma once
#include <nlohmann/json.hpp>

namespace game {

class GameStateSection {
public:
    // Registers the section with rv::StateDump (replaces an earlier one).
    static void Install();
    // {"totalCoins","isPaused","isFinished","gameStarted","reviveChances","speedKmh",
    //  "player": {"path","name","position"} | null, "traffic": [{"name","active","position",
    //  "immobilized"}], "ads": AdsDumpSection()}
    static nlohmann::json Make();
};

}  // namespace game
