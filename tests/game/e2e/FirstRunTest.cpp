// A plain launch of the game: the first location of the build order, and the first phone
// run in the chase view.
#include "tests/main/RunnerFixture.h"

namespace {

using FirstRun = rvtest::RunnerFixture;

TEST_F(FirstRun, PlainLaunchOpensTheCityInTheChaseViewOnce) {
    auto first = Run(R"([{"at":1,"quit":true}])", "");
    ASSERT_EQ(first.exitCode, 0) << first.stderrText;
    EXPECT_EQ(first.dump["scene"], "Level1");
    EXPECT_EQ(first.dump["settings"]["firstTimeThirdPerson"]["value"], 1);
    EXPECT_EQ(first.dump["settings"]["CameraStatus"]["value"], 1);
    // The player switches to the cockpit; the next launch keeps that choice.
    ASSERT_EQ(Run(R"([{"at":1,"quit":true}])", "--set CameraStatus=i:0").exitCode, 0);
    auto third = Run(R"([{"at":1,"quit":true}])", "");
    EXPECT_EQ(third.dump["settings"]["CameraStatus"]["value"], 0);
}

}  // namespace
