// The run flow reaches the highway only through the TrafficSide that DrivingRig holds: the
// highway side is registered from the start, and without a side every service is a no-op.
#include <gtest/gtest.h>

#include "game/driving/DrivingRig.h"
#include "game/traffic/HWY_PlayerHandler.h"
#include "game/traffic/HighwayTrafficSide.h"

using namespace game;

namespace {

class HighwayTrafficSideTest : public ::testing::Test {
protected:
    void TearDown() override {
        HighwayTrafficSide::Install();
        HWY_PlayerHandler::shieldIsOn = false;
        HWY_PlayerHandler::OneTimeCollision = false;
    }
};

TEST_F(HighwayTrafficSideTest, TheRunFlowSeesTheHighwayThroughTheRegisteredSide) {
    ASSERT_NE(DrivingRig::trafficSide(), nullptr) << "registered before any scene builds";
    HWY_PlayerHandler::shieldIsOn = true;
    HWY_PlayerHandler::OneTimeCollision = true;
    EXPECT_TRUE(DrivingRig::ShieldOn());
    DrivingRig::ClearOneTimeCollision();
    EXPECT_FALSE(HWY_PlayerHandler::OneTimeCollision);
    // No highway objects in this scene: the lookups find nothing and nothing happens.
    DrivingRig::SetRainLoop(true);
    DrivingRig::ClearScoreFlash();
    DrivingRig::AdvanceRoad();
    DrivingRig::ShowCarParts(1, true);
}

TEST_F(HighwayTrafficSideTest, WithoutASideEveryServiceIsANoOp) {
    DrivingRig::SetTrafficSide(nullptr);
    HWY_PlayerHandler::shieldIsOn = true;
    HWY_PlayerHandler::OneTimeCollision = true;
    EXPECT_FALSE(DrivingRig::ShieldOn());
    DrivingRig::ClearOneTimeCollision();
    EXPECT_TRUE(HWY_PlayerHandler::OneTimeCollision);
    DrivingRig::PlayDeathSound(nullptr);
}

}  // namespace
