/*
 * Steps the start countdown through game time and checks that its text, the static isCountdownPlay
 * flag, the on-screen controls and the car's canControl change together. The normal run takes four
 * seconds from load to control, while a VR run skips the countdown altogether and shows its own
 * controller object.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/driving/CountdownGraphical.h"
#include "tests/game/driving/DrivingFixture.h"

using namespace game;

namespace {
class CountdownGraphicalTest : public gametest::DrivingFixture {};
}  // namespace

TEST_F(CountdownGraphicalTest, ShowsThreeTwoOneGoOneSecondApartAndGivesControlASecondAfterGo) {
    Load();
    car->canControl = false;
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        if (i > 0) Seconds(1.0);
        seen.push_back(scene.hud.countdown->text);
        EXPECT_TRUE(CountdownGraphical::isCountdownPlay);
        EXPECT_FALSE(Shown(scene.controls.gameControllerGO));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"3", "2", "1", "GO!"}));
    // About 3.9 s after loading; the 0.2 s that follow cross the 4 s mark at which control is
    // given.
    Seconds(0.9);  // still "GO!", no control yet
    EXPECT_FALSE(car->canControl);
    EXPECT_EQ(scene.hud.countdown->text, "GO!");
    Seconds(0.2);
    EXPECT_FALSE(CountdownGraphical::isCountdownPlay);
    EXPECT_TRUE(car->canControl);
    EXPECT_TRUE(Shown(scene.controls.gameControllerGO));
    EXPECT_FALSE(Shown(scene.hud.countdown->gameObject()));
    // The hidden text is already back at its first value, ready for a replay.
    EXPECT_EQ(scene.hud.countdown->text, "3");
}

TEST_F(CountdownGraphicalTest, VrRunsHaveNoCountdown) {
    rv::Settings::SetInt("VrMode", 1);
    Load();
    EXPECT_FALSE(CountdownGraphical::isCountdownPlay);
    EXPECT_FALSE(Shown(scene.hud.countdown->gameObject()));
    EXPECT_TRUE(Shown(scene.vrScores.controller));
    EXPECT_FALSE(Shown(scene.controls.gameControllerGO));
}
