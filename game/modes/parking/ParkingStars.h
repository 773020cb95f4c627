// Stars of a cleared parking level: three at the solver's fewest swipes, two a little above
// (the rule is data, <assets>/parking/stars.json), one otherwise. The best of each level
// number is kept in the settings store ("settings_Stars" plus the 1-based level number).
#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/StoreTransaction.h"

namespace game {

struct StarRule {
    int twoStarsExtra = 2;     // swipes above the fewest that still earn two stars
    int twoStarsPercent = 25;  // the same as a share of the fewest, per cent (the larger counts)

    static StarRule FromJson(const nlohmann::json& j);
    // The game's rule, read from the assets folder on first use (defaults when it is missing).
    static const StarRule& Get();
};

class ParkingStars {
public:
    static constexpr int kMax = 3;
    // Stars for `swipes` on a level whose fewest is `fewest` (fewer swipes than the fewest,
    // which only a stale fewest allows, still earn three).
    static int For(int swipes, int fewest, const StarRule& rule = StarRule::Get());
    static std::string Key(int levelNumber);  // 1-based level number
    static int Best(int levelNumber);         // 0: never cleared with stars
    // Keeps `stars` for the level when it beats the stored best, in one transaction whose
    // condition is checked against the stored value (two games on one save keep the better).
    static rv::StoreResult Keep(int levelNumber, int stars);
};

}  // namespace game
