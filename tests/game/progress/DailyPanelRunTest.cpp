// The daily panel through the runner with the clock set by ROADVANE_CLOCK: a claim pays
// once (its button goes away), the next day's launch pays day 2, a clock set back pays nothing.
#include "tests/main/RunnerFixture.h"

namespace {

class DailyPanelRun : public rvtest::RunnerFixture {};

const char* kClaimTwice = R"([
  {"at": 1, "click": "Btn_Progress"}, {"at": 2, "click": "Btn_ClaimDaily"},
  {"at": 3, "click": "Btn_ClaimDaily"}, {"at": 4, "quit": true}
])";

TEST_F(DailyPanelRun, ClaimsOncePerDayAndNothingWithTheClockSetBack) {
    struct Step {
        const char* clock;
        int coins;  // the balance after the launch
        const char* status;
        int streakDay;
    } steps[] = {
        {"2025-03-01T10:00+01:00", 500 + 100, "claimed", 1},  // the welcome bonus and day 1
        {"2025-03-02T09:00+01:00", 600 + 150, "claimed", 2},
        {"2025-02-27T09:00+01:00", 750, "clock behind", 2},
    };
    for (const Step& s : steps) {
        auto r = Run(kClaimTwice, "--scene MainMenu", std::string("ROADVANE_CLOCK=") + s.clock);
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        EXPECT_EQ(r.dump["settings"]["TotalCurrency"]["value"], s.coins) << s.clock;
        EXPECT_EQ(r.dump["game"]["progress"]["daily"]["status"], s.status) << s.clock;
        EXPECT_EQ(r.dump["game"]["progress"]["daily"]["lastStreakDay"], s.streakDay) << s.clock;
    }
}

}  // namespace
