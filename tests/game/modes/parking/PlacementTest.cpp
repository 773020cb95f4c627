#include <gtest/gtest.h>

#include <cmath>

#include "game/modes/parking/Placement.h"

using namespace game;

namespace {

struct PlacementCase {
    int angle;
    glm::vec3 position;  // footprint 1x2 at cell (3, 4) on a lot 10 high
    glm::vec3 forward;
};

bool Whole(float v) { return std::fabs(v - std::round(v)) < 1e-6f; }

}  // namespace

TEST(Placement, EveryAngleStandsOnTheGridAndCoversItsAnchorCell) {
    const PlacementCase cases[] = {
        {0, {3.5f, 0, 5.0f}, {0, 0, 1}},     {90, {3.0f, 0, 5.5f}, {1, 0, 0}},
        {-270, {3.0f, 0, 5.5f}, {1, 0, 0}},  {180, {3.5f, 0, 6.0f}, {0, 0, -1}},
        {-180, {3.5f, 0, 6.0f}, {0, 0, -1}}, {270, {4.0f, 0, 5.5f}, {-1, 0, 0}},
        {-90, {4.0f, 0, 5.5f}, {-1, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        const Placement p = Placement::Of({1, 2}, {3, 4}, c.angle, 10);
        EXPECT_NEAR(p.position.x, c.position.x, 1e-5f);
        EXPECT_NEAR(p.position.z, c.position.z, 1e-5f);
        EXPECT_NEAR(p.position.y, 0.0f, 1e-6f);
        // Position minus offset is a whole-number point: the bump snaps back to such points.
        EXPECT_TRUE(Whole(p.position.x - p.offset.x));
        EXPECT_TRUE(Whole(p.position.z - p.offset.z));
        // The anchor cell (3, 4) is x 3..4, z 5..6 on a lot 10 high.
        EXPECT_LE(p.position.x - p.half.x, 3.0f + 1e-5f);
        EXPECT_GE(p.position.x + p.half.x, 4.0f - 1e-5f);
        EXPECT_LE(p.position.z - p.half.y, 5.0f + 1e-5f);
        EXPECT_GE(p.position.z + p.half.y, 6.0f - 1e-5f);
        EXPECT_NEAR(glm::length(p.forward - c.forward), 0.0f, 1e-6f);
    }
}

TEST(Placement, OnlyQuarterTurnsAreValidAngles) {
    for (int a : {0, 90, 180, 270, -90, -180, -270}) EXPECT_TRUE(Placement::ValidAngle(a)) << a;
    for (int a : {45, 360, -360, 91, 1000}) EXPECT_FALSE(Placement::ValidAngle(a)) << a;
}
