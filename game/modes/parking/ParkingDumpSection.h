// The parking side of the runner dump's "game" section, under "parking":
// {"currentLevel" (player level, 1-based as the HUD shows it), "levelIndex" (database
//  index), "levelName", "bossLevel", "movesLeft" (null off boss levels), "startStage",
//  "won", "lost", "coins" (the parking coins kept), "interstitials" (asked since start),
//  "cars": [{"name", "cell": [column, row] of the car's top-left cell, "angle", "length",
//  "state": idle|moving|bumping|waiting|leaving, "position", "screen": [x, y] pixels from the
//  bottom left or null}]}.
#pragma once
#include <nlohmann/json.hpp>

namespace game {

class ParkingDumpSection {
public:
    static nlohmann::json Make();
    // The "game" section of the parking scene: the driving manager's keys plus "parking".
    static void Install();
};

}  // namespace game
