// A plain launch of the game: the start-up chain to the menu, and the first phone run from
// the menu in the chase view.
#include "tests/main/RunnerFixture.h"

namespace {

using FirstRun = rvtest::RunnerFixture;

constexpr const char* kPlayFromMenu = R"([{"at":1.5,"click":"Btn_Play"},{"at":3,"quit":true}])";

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
