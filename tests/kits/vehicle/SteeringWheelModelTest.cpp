// The cockpit steering wheel's turn follows the steer and stops at its lock.
#include <gtest/gtest.h>

#include <cmath>

#include "kits/vehicle/SteeringWheelModel.h"

using rv::vehicle::SteeringWheelModel;

TEST(SteeringWheelModel, TurnsWithTheSteerClockwiseToTheRightAndStopsAtItsLock) {
    struct Case {
        float steer, want;
    } cases[] = {{0, 0}, {10, 30}, {-10, -30}, {35, 105}, {60, 120}, {-90, -120}, {NAN, 0}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(SteeringWheelModel::WheelDegrees(c.steer, 3.0f, 120.0f), c.want) << c.steer;
    // Turned right, the wheel's top (its local +y) moves to the driver's right (+x).
    const glm::vec3 top = SteeringWheelModel::Rotation(0.0f, 30.0f) * glm::vec3(0, 1, 0);
    EXPECT_GT(top.x, 0.4f);
    // The tilt leans the top forward, away from the driver.
    const glm::vec3 tilted = SteeringWheelModel::Rotation(25.0f, 0.0f) * glm::vec3(0, 1, 0);
    EXPECT_NEAR(tilted.z, std::sin(glm::radians(25.0f)), 1e-5f);
}
