// What a run sounds like, read from the dump's sound events: the music follows "BG", the
// crash sound follows "Sounds".
#include "tests/main/RunnerFixture.h"

namespace {

using SoundRun = rvtest::RunnerFixture;

TEST_F(SoundRun, MusicFollowsBgAndTheCrashFollowsSounds) {
    const std::string crash =
        R"([{"at":4.5,"keydown":"Up"},{"at":7,"call":"PlayerCar.DisableController"},{"at":9,"quit":true}])";
    auto on = Run(crash, "--scene Level1 --set BG=i:0 --set Sounds=i:0");
    auto off = Run(crash, "--scene Level1 --set BG=i:1 --set Sounds=i:1");
    ASSERT_EQ(on.exitCode, 0) << on.stderrText;
    ASSERT_EQ(off.exitCode, 0) << off.stderrText;
    EXPECT_EQ(rvtest::CountEvents(on.dump, "sound", "GamePlayBgMusic"), 1);
    EXPECT_EQ(rvtest::CountEvents(on.dump, "sound", "Crash"), 1);
    EXPECT_EQ(rvtest::CountEvents(off.dump, "sound", "GamePlayBgMusic"), 0);
    EXPECT_EQ(rvtest::CountEvents(off.dump, "sound", "Crash"), 0);
}

}  // namespace
