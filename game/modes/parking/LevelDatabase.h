// The parking level database: the levels of <assets>/parking/levels.json, in order. A level
// that breaks a rule (size, angle, footprint outside the lot, overlap, ...) is skipped with a
// log line naming it; a file that is not JSON at all gives an empty database.
#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/modes/parking/GameConfigurations.h"
#include "game/modes/parking/Level.h"

namespace game {

class LevelDatabase {
public:
    std::vector<Level> levels;
    GameConfigurations configuration = GameConfigurations::Default();

    // Level i, or none outside the array.
    const Level* Get(int index) const;
    int Count() const { return static_cast<int>(levels.size()); }

    static LevelDatabase FromText(const std::string& text);
    static LevelDatabase FromJson(const nlohmann::json& j);
    static LevelDatabase LoadFile(const std::string& path);
    // The game's database, read from the assets folder on first use.
    static const LevelDatabase& Get();
    static void ResetForTests();

    // Why the level breaks the rules, or none when it is good.
    static std::optional<std::string> Check(const Level& level);
    static constexpr int kMaxLotSide = 16;   // cells
    static constexpr int kMaxFootprint = 4;  // cells
};

}  // namespace game
