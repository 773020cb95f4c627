// The frame pacer on a fake clock: the wait advances the clock by what it is asked (or
// less, when it is woken by input), and each frame "costs" a fixed amount of time.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/FramePacer.h"

namespace {

struct FakeTime {
    double now = 100;
    double wakeAfter = -1;  // >= 0: the next input-woken wait ends after this long
    std::vector<double> waits;
    rv::FramePacer Pacer(rv::FramePacerOptions o = {}) {
        return rv::FramePacer([this] { return now; },
                              [this](double s, bool wakeOnInput) {
                                  waits.push_back(s);
                                  if (wakeOnInput && wakeAfter >= 0 && wakeAfter < s) {
                                      now += wakeAfter;
                                      wakeAfter = -1;
                                      return true;
                                  }
                                  now += s;
                                  return false;
                              },
                              o);
    }
};

TEST(FramePacer, KeepsTheTargetRateWhateverEachFrameCosts) {
    FakeTime t;
    rv::FramePacer p = t.Pacer();
    EXPECT_NEAR(p.Next({}).delta, 1.0 / 60, 1e-12);  // the first frame starts at once
    const double start = t.now;
    for (double cost : {0.004, 0.010, 0.001, 0.015}) {
        t.now += cost;
        const rv::PacedFrame f = p.Next({});
        EXPECT_NEAR(f.delta, 1.0 / 60, 1e-9) << cost;
        EXPECT_TRUE(f.draw);
    }
    EXPECT_NEAR(t.now - start, 4.0 / 60, 1e-9);  // four frames in four intervals
}

TEST(FramePacer, ALateFrameStartsAFreshCadenceWithoutCatchUpBursts) {
    FakeTime t;
    rv::FramePacer p = t.Pacer();
    p.Next({});
    t.now += 0.05;  // a long frame: three intervals
    const rv::PacedFrame late = p.Next({});
    EXPECT_NEAR(late.delta, 0.05, 1e-9);
    EXPECT_TRUE(t.waits.empty());
    // The next frame waits a whole interval again instead of following straight away.
    p.Next({});
    ASSERT_EQ(t.waits.size(), 1u);
    EXPECT_NEAR(t.waits[0], 1.0 / 60, 1e-9);
    // A stall longer than the cap is handed on capped.
    t.now += 3;
    EXPECT_NEAR(p.Next({}).delta, p.options().maxDelta, 1e-12);
}

TEST(FramePacer, TargetRateFollowsTheGameOrTheDisplayAndFallsBackTo60) {
    FakeTime t;
    rv::FramePacer p = t.Pacer();
    for (auto [asked, used] :
         std::vector<std::pair<double, double>>{{30, 30}, {144, 144}, {0, 60}, {-1, 60}}) {
        p.SetTargetFps(asked);
        EXPECT_EQ(p.targetFps(), used) << asked;
    }
    p.SetTargetFps(30);
    p.Next({});
    p.Next({});
    EXPECT_NEAR(t.waits.back(), 1.0 / 30, 1e-9);
}

TEST(FramePacer, IdleFramesTickSlowlyAndDrawOnlyAfterActivity) {
    FakeTime t;
    rv::FramePacerOptions o;
    rv::FramePacer p = t.Pacer(o);
    p.Next({});
    rv::FramePacerState idle{true, false, false};
    // Entering idle draws for the hold (the pause panel's own tweens), then stops.
    int drawn = 0, frames = 0;
    const double enter = t.now;
    while (t.now - enter < 3) {
        drawn += p.Next(idle).draw ? 1 : 0;
        ++frames;
    }
    EXPECT_NEAR(frames, 3 * o.idleFps, 2);
    EXPECT_NEAR(drawn, o.drawHoldSeconds * o.idleFps, 2);
    EXPECT_FALSE(p.Next(idle).draw);
    // Input draws again, and is answered at the active rate, not after the idle interval.
    t.wakeAfter = 0.001;
    const double before = t.now;
    rv::FramePacerState touched = idle;
    touched.activity = true;
    EXPECT_TRUE(p.Next(touched).draw);
    EXPECT_NEAR(t.now - before, 1.0 / 60, 1e-9);
    // Back to play: every frame drawn at the full rate.
    p.Next({});
    const rv::PacedFrame f = p.Next({});
    EXPECT_TRUE(f.draw);
    EXPECT_NEAR(f.delta, 1.0 / 60, 1e-9);
}

TEST(FramePacer, HiddenFramesAreNeverDrawnAndShowingAgainDraws) {
    FakeTime t;
    rv::FramePacer p = t.Pacer();
    rv::FramePacerState hidden{false, true, true};
    EXPECT_FALSE(p.Next(hidden).draw);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(p.Next(hidden).draw);
    EXPECT_NEAR(t.waits.back(), 1.0 / p.options().hiddenFps, 1e-9);
    // Shown again while paused: the picture is redrawn for the hold.
    EXPECT_TRUE(p.Next({true, false, false}).draw);
}

}  // namespace
