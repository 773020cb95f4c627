// A plain launch of the game: the start-up chain to the menu, and the first phone run from
// the menu in the chase view.
#include "tests/main/RunnerFixture.h"

namespace {

using FirstRun = rvtest::RunnerFixture;

// Play, a mode, the garage's choice, the city, phone play: the loading overlay then
// starts the city.
constexpr const char* kPlayFromMenu =
    R"([{"at":1.0,"click":"Btn_Next"},{"at":1.2,"click":"ModeCard0"},{"at":1.4,"click":"CarCard0"},)"
    R"({"at":1.6,"click":"LocationCard0"},{"at":1.8,"click":"Btn_PhonePlay"},{"at":4,"quit":true}])";

TEST_F(FirstRun, PlainLaunchPlaysTheCityFromTheMenuInTheChaseViewOnce) {
    auto first = Run(kPlayFromMenu, "");
    ASSERT_EQ(first.exitCode, 0) << first.stderrText;
    EXPECT_EQ(first.dump["scene"], "Level1");
    EXPECT_EQ(first.dump["settings"]["firstTimeThirdPerson"]["value"], 1);
    EXPECT_EQ(first.dump["settings"]["CameraStatus"]["value"], 1);
    // The player switches to the cockpit; the next launch keeps that choice.
    ASSERT_EQ(Run(kPlayFromMenu, "--set CameraStatus=i:0").exitCode, 0);
    auto third = Run(kPlayFromMenu, "");
    EXPECT_EQ(third.dump["scene"], "Level1");
    EXPECT_EQ(third.dump["settings"]["CameraStatus"]["value"], 0);
}

}  // namespace
