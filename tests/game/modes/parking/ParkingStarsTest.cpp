/*
 * Pins the star rating, the reading of its rule and the keeping of the best result by worked
 * numbers. The rating takes swipes, fewest swipes and a rule, and is called without an engine,
 * while the kept stars are checked with one alive for the whole test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "game/modes/parking/ParkingStars.h"

using namespace game;

TEST(ParkingStars, StarsGoByTheSwipesAboveTheFewest) {
    const StarRule rule{2, 25};
    struct Case {
        int swipes, fewest, stars;
    };
    // Up to the fewest gives 3 stars. Beyond it, 2 stars last while the extra swipes stay within
    // the larger of 2 and 25 % of the fewest, rounded up: 23 against 21 is 2 extra, within 6.
    for (Case c : {Case{5, 5, 3}, Case{4, 5, 3}, Case{6, 5, 2}, Case{7, 5, 2}, Case{8, 5, 1},
                   // 25 % of 20 is 5, more than the 2 extra swipes.
                   Case{25, 20, 2}, Case{26, 20, 1}, Case{23, 21, 2},
                   // 25 % of 9 rounds up to 3.
                   Case{12, 9, 2}, Case{13, 9, 1}, Case{0, 0, 3}, Case{3, 0, 1}})
        EXPECT_EQ(ParkingStars::For(c.swipes, c.fewest, rule), c.stars) << c.swipes << " of " << c.fewest;
}

TEST(ParkingStars, TheRuleIsReadFromDataAndABadOneKeepsTheDefault) {
    rv::Log::SetQuiet(true);
    const StarRule r = StarRule::FromJson(nlohmann::json{{"twoStarsExtra", 4}, {"twoStarsPercent", 0}});
    EXPECT_EQ(r.twoStarsExtra, 4);
    EXPECT_EQ(r.twoStarsPercent, 0);
    // Exactly 4 extra swipes still earn 2 stars, and with 0 % the flat allowance alone decides.
    EXPECT_EQ(ParkingStars::For(9, 5, r), 2);
    for (const nlohmann::json& bad : {nlohmann::json{{"twoStarsExtra", -1}},
                                      nlohmann::json{{"twoStarsPercent", "x"}}, nlohmann::json::array()}) {
        const StarRule d = StarRule::FromJson(bad);
        EXPECT_EQ(d.twoStarsExtra, 2) << bad.dump();
        EXPECT_EQ(d.twoStarsPercent, 25) << bad.dump();
    }
}

TEST(ParkingStars, OnlyTheBestIsKeptPerLevel) {
    rv::Log::SetQuiet(true);
    auto engine = std::make_unique<rv::Engine>(rv::EngineOptions{.memorySettings = true});
    EXPECT_EQ(ParkingStars::Best(7), 0);
    EXPECT_EQ(ParkingStars::Keep(7, 2), rv::StoreResult::Applied);
    EXPECT_EQ(ParkingStars::Best(7), 2);
    EXPECT_EQ(ParkingStars::Keep(7, 1), rv::StoreResult::Refused);
    // A tie is refused just like a lower result, so Applied means that the stored value rose.
    EXPECT_EQ(ParkingStars::Keep(7, 2), rv::StoreResult::Refused);
    EXPECT_EQ(ParkingStars::Best(7), 2);
    EXPECT_EQ(ParkingStars::Keep(7, 3), rv::StoreResult::Applied);
    EXPECT_EQ(ParkingStars::Best(7), 3);
    EXPECT_EQ(ParkingStars::Best(8), 0) << "each level keeps its own";
    EXPECT_EQ(rv::Settings::GetInt("settings_Stars7"), 3);
    EXPECT_EQ(ParkingStars::Keep(8, 0), rv::StoreResult::Refused) << "a skip keeps nothing";
    EXPECT_FALSE(rv::Settings::HasKey("settings_Stars8"));
}
