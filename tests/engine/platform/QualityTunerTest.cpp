// The automatic quality level fed with made-up frame times, and the levels' looks.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "engine/platform/QualitySettings.h"
#include "engine/platform/QualityTuner.h"

namespace {

// Feeds frames whose time depends on the level in use until the tuner stops (or 60 s pass).
int Tune(int start, const std::function<float(int level)>& frameMs, rv::QualityTuner::Options options = {}) {
    rv::QualityTuner tuner;
    tuner.Start(start, options);
    for (float t = 0; tuner.running() && t < 60.0f;) {
        const float ms = frameMs(tuner.level());
        tuner.AddFrame(ms);
        t += ms / 1000.0f;
    }
    EXPECT_FALSE(tuner.running());
    return tuner.level();
}

TEST(QualityTuner, StepsDownWhileFramesMissTheBudgetAndKeepsTheFirstLevelThatMeetsIt) {
    struct Case {
        const char* what;
        int start;
        std::function<float(int)> frameMs;
        int expected;
    } cases[] = {
        {"fast from the start", 4, [](int) { return 12.0f; }, 4},
        {"just inside the slack", 4, [](int) { return 17.5f; }, 4},
        {"slow at every level stops at the floor", 4, [](int) { return 30.0f; }, 0},
        {"meets the budget from level 2 down", 4, [](int l) { return l > 2 ? 22.0f : 15.0f; }, 2},
        {"starting at the floor there is nothing to measure", 0, [](int) { return 40.0f; }, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Tune(c.start, c.frameMs), c.expected) << c.what;
    rv::QualityTuner::Options floor1;
    floor1.floorLevel = 1;
    EXPECT_EQ(Tune(
                  5, [](int) { return 30.0f; }, floor1),
              1);
}

TEST(QualityTuner, LevelsThatDrawTheSameAreSteppedPastInOneStep) {
    rv::QualityTuner::Options o;
    o.sameLook = [](int a, int b) { return a >= 2 && b >= 2 && a <= 4 && b <= 4; };  // 2..4 alike
    rv::QualityTuner tuner;
    tuner.Start(4, o);
    while (tuner.running() && tuner.steps() == 0) tuner.AddFrame(30.0f);
    EXPECT_EQ(tuner.level(), 1);  // not 3: levels 3 and 2 would be measured for nothing
    EXPECT_EQ(Tune(
                  4, [](int l) { return l > 0 ? 30.0f : 12.0f; }, o),
              0);
    EXPECT_EQ(Tune(
                  4, [](int l) { return l > 1 ? 30.0f : 12.0f; }, o),
              1);
}

TEST(QualityTuner, HeadroomAtTheStartTriesTheLevelAboveAndKeepsItOnlyIfItHolds) {
    rv::QualityTuner::Options o;
    o.ceilingLevel = 5;
    struct Case {
        const char* what;
        float at4, at5;  // ms a frame at level 4 and at level 5 (smooth edges)
        int expected;
    } cases[] = {
        {"plenty of headroom: level 5 holds", 6.0f, 13.0f, 5},
        {"headroom, but level 5 misses: back to 4", 7.0f, 20.0f, 4},
        {"under the budget but not under half of it: no try", 10.0f, 13.0f, 4},
        {"slow at 4: steps down, never up", 30.0f, 5.0f, 3},
    };
    for (const Case& c : cases) {
        const auto frame = [&](int l) { return l >= 5 ? c.at5 : l == 4 ? c.at4 : 12.0f; };
        EXPECT_EQ(Tune(4, frame, o), c.expected) << c.what;
    }
    // Once it had to step down it does not climb back, however fast the lower level is.
    EXPECT_EQ(Tune(
                  4, [](int l) { return l >= 4 ? 30.0f : 4.0f; }, o),
              3);
    // Without a ceiling the tuner only ever steps down.
    EXPECT_EQ(Tune(4, [](int) { return 5.0f; }), 4);
}

TEST(QualityTuner, FramesWhileSettlingAndBadTimesAreNotCounted) {
    rv::QualityTuner tuner;
    tuner.Start(4);
    // Slow first frames (shaders built, targets made) within the settling second.
    for (int i = 0; i < 9; ++i) EXPECT_FALSE(tuner.AddFrame(100.0f));
    for (float bad :
         {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
        EXPECT_FALSE(tuner.AddFrame(bad));
    int changes = 0;
    for (int i = 0; i < 600 && tuner.running(); ++i) changes += tuner.AddFrame(14.0f) ? 1 : 0;
    EXPECT_EQ(tuner.level(), 4);
    EXPECT_EQ(tuner.steps(), 0);
    EXPECT_EQ(changes, 1);  // only the finish
    EXPECT_FALSE(tuner.running());
    EXPECT_FALSE(tuner.AddFrame(50.0f));  // done: later frames change nothing
}

TEST(QualityTuner, LowerLevelsNeverDrawMoreThanHigherOnes) {
    const auto& names = rv::QualitySettings::names();
    for (int l = 1; l < static_cast<int>(names.size()); ++l) {
        const rv::QualityLook lo = rv::QualitySettings::look(l - 1), hi = rv::QualitySettings::look(l);
        EXPECT_LE(lo.renderScale, hi.renderScale) << l;
        EXPECT_LE(lo.msaaSamples, hi.msaaSamples) << l;
    }
    EXPECT_EQ(rv::QualitySettings::look(0).renderScale, 0.5f);
    EXPECT_GT(rv::QualitySettings::look(5).msaaSamples, 1);  // only the top level pays for smooth edges
    EXPECT_EQ(rv::QualitySettings::look(4).msaaSamples, 0);
    EXPECT_EQ(rv::QualitySettings::look(99).msaaSamples,
              rv::QualitySettings::look(5).msaaSamples);  // clamped
}

}  // namespace
