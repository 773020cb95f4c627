// The cockpit steering wheel's turn follows the steer and stops at its lock; the hands turn
// with it and the forearms reach from the shoulders to the hands at every angle.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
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

TEST(SteeringWheelModel, TheForearmsReachFromTheShouldersToTheHandsOnTheRimAtEveryAngle) {
    rv::Log::SetQuiet(true);
    auto engine = std::make_unique<rv::Engine>(rv::EngineOptions{.memorySettings = true});
    constexpr float kRadius = 0.17f;
    rv::GameObject* hub = rv::GameObject::Create("driverHand");
    hub->transform()->SetPosition({0.3f, 1.0f, 2.0f});
    rv::GameObject* wheel = rv::GameObject::Create("SteeringWheel", hub->transform());
    auto* turn = wheel->AddComponent<SteeringWheelModel>();
    const glm::vec3 shoulders[] = {{-0.2f, -0.04f, -0.38f}, {0.2f, -0.04f, -0.38f}};
    const float holds[] = {-60.0f, 60.0f};  // ten to two
    for (int i = 0; i < 2; ++i) {
        rv::GameObject* arm = rv::GameObject::Create(i ? "RightForearm" : "LeftForearm", hub->transform());
        turn->arms.push_back({arm, shoulders[i], SteeringWheelModel::RimPoint(kRadius, holds[i], -0.012f)});
    }
    for (float degrees = -turn->maxDegrees; degrees <= turn->maxDegrees; degrees += 20.0f) {
        SCOPED_TRACE(degrees);
        turn->Pose(degrees);
        for (int i = 0; i < 2; ++i) {
            const SteeringWheelModel::Arm& arm = turn->arms[static_cast<size_t>(i)];
            // The hand: on the rim, turned as far as the wheel.
            const glm::vec3 hand = wheel->transform()->TransformPoint(arm.grip);
            const glm::vec3 inWheel = wheel->transform()->InverseTransformPoint(hand);
            EXPECT_NEAR(glm::length(glm::vec2(inWheel)), kRadius, 1e-4f);
            const glm::vec3 seen = SteeringWheelModel::Rotation(0.0f, degrees) * arm.grip;
            EXPECT_NEAR(
                glm::distance(seen, SteeringWheelModel::RimPoint(kRadius, holds[i] + degrees, -0.012f)), 0.0f,
                1e-4f);
            // The forearm: from the shoulder, which stays put in the car, to that hand.
            rv::Transform* f = arm.forearm->transform();
            EXPECT_NEAR(glm::distance(f->localPosition(), arm.shoulder), 0.0f, 1e-5f);
            const glm::vec3 end = f->TransformPoint({0.0f, 0.0f, 1.0f});
            EXPECT_NEAR(glm::distance(end, hand), 0.0f, 1e-4f);
        }
    }
}
