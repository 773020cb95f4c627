// The roadside strips' near/far choice: by distance along the road, with a band around the
// line so a strip sitting on it keeps its version.
#include <gtest/gtest.h>

#include <limits>

#include "game/scenery/RoadsideLod.h"

using namespace game;

TEST(RoadsideLod, NearAndFarByDistanceWithABandAgainstFlicker) {
    RoadsideLod lod;  // far from 80 m, band of 12 m
    struct Case {
        float distance;
        int current;  // -1: nothing drawn yet
        int want;
    };
    const Case cases[] = {
        {0.0f, -1, 0},
        {79.0f, -1, 0},
        {81.0f, -1, 1},  // first choice: the plain line
        {85.0f, 0, 0},
        {86.5f, 0, 1},  // near stays near until past the band
        {75.0f, 1, 1},
        {73.5f, 1, 0},  // far stays far until well inside it
        {1e9f, 0, 1},
        {0.0f, 1, 0},
        {std::numeric_limits<float>::quiet_NaN(), 0, 1},  // a broken distance draws the cheap one
    };
    for (const Case& c : cases)
        EXPECT_EQ(lod.Choose(c.distance, c.current), c.want) << c.distance << " " << c.current;
    lod.hysteresis = -5.0f;  // a negative band is no band
    EXPECT_EQ(lod.Choose(80.5f, 0), 1);
    EXPECT_EQ(lod.Choose(79.5f, 1), 0);
}

TEST(RoadsideLod, StripDistanceIsZeroOnTheStripAndGrowsBothWays) {
    struct Case {
        float stripZ, referenceZ, want;
    };
    const Case cases[] = {{0, 0, 0}, {0, 59, 0}, {0, 60, 0}, {100, 0, 100}, {0, 100, 40}, {-120, 0, 60}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(RoadsideLod::StripDistance(c.stripZ, 60.0f, c.referenceZ), c.want)
            << c.stripZ << " " << c.referenceZ;
}
