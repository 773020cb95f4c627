// The mode predicates against the cards' meanings.
#include <gtest/gtest.h>

#include "game/core/GameMode.h"

using namespace game;

using namespace game_mode;

TEST(GameMode, PredicatesFollowTheCards) {
    struct Row {
        GameMode mode;
        bool oneWay, twoWay, shield, zombie, parking, traffic;
    };
    // Shield counts as one-way too, so a row can have several flags set. Traffic is true exactly
    // where one-way or two-way is, which leaves out Zombie and ParkingJam.
    const Row rows[] = {
        {GameMode::OneWay, true, false, false, false, false, true},
        {GameMode::TwoWay, false, true, false, false, false, true},
        {GameMode::OneWayB, true, false, false, false, false, true},
        {GameMode::OneWayC, true, false, false, false, false, true},
        {GameMode::Shield, true, false, true, false, false, true},
        {GameMode::Zombie, false, false, false, true, false, false},
        {GameMode::ParkingJam, false, false, false, false, true, false},
    };
    for (const Row& r : rows) {
        // Names the mode by its number when a row fails, since the expectations are shared by all
        // rows.
        SCOPED_TRACE(ToInt(r.mode));
        EXPECT_EQ(IsOneWay(r.mode), r.oneWay);
        EXPECT_EQ(IsTwoWay(r.mode), r.twoWay);
        EXPECT_EQ(IsShield(r.mode), r.shield);
        EXPECT_EQ(IsZombie(r.mode), r.zombie);
        EXPECT_EQ(IsParking(r.mode), r.parking);
        EXPECT_EQ(IsTraffic(r.mode), r.traffic);
    }
    // Probes both sides of the valid range: 0 and 6 are the ends, -1 and 7 the first values
    // outside.
    EXPECT_TRUE(IsValid(0) && IsValid(6));
    EXPECT_FALSE(IsValid(-1) || IsValid(7) || IsValid(99));
}
