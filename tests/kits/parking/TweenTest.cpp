/*
 * Checks that easing indexes select the expected curves, by comparing sampled values with their
 * formulas, and that indexes 0 to 24 all start at 0 and end at 1.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "kits/parking/Tween.h"

using rv::parking::Ease;
using rv::parking::Tween;

TEST(Tween, TheNamedEasingIndexesFollowTheirCurves) {
    const float pi = 3.14159265f;
    struct Case {
        int index;
        float t, value;
    };
    // Quad-out at 0.5 is 1 - 0.5 * 0.5 = 0.75; sine-in-out at 0.25 is about 0.146.
    const Case cases[] = {
        {2, 0.5f, 0.75f},                         // quad-out
        {13, 0.5f, 1 - std::cos(pi / 4)},         // sine-in
        {14, 0.5f, std::sin(pi / 4)},             // sine-out
        {15, 0.25f, (1 - std::cos(pi / 4)) / 2},  // sine-in-out
        {0, 0.3f, 0.3f},                          // linear
        {99, 0.3f, 0.3f},                         // unknown: linear
    };
    for (const Case& c : cases) EXPECT_NEAR(Tween::Evaluate(c.index, c.t), c.value, 1e-5f) << c.index;
    // The enum values must equal the raw indexes used above.
    EXPECT_EQ(static_cast<int>(Ease::QuadOut), 2);
    EXPECT_EQ(static_cast<int>(Ease::SineIn), 13);
    EXPECT_EQ(static_cast<int>(Ease::SineOut), 14);
    EXPECT_EQ(static_cast<int>(Ease::SineInOut), 15);
    // Every curve runs from 0 to 1.
    for (int i = 0; i <= 24; ++i) {
        EXPECT_NEAR(Tween::Evaluate(i, 0), 0.0f, 1e-3f) << i;
        EXPECT_NEAR(Tween::Evaluate(i, 1), 1.0f, 1e-3f) << i;
    }
}
