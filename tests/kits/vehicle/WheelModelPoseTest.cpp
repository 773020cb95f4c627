// Drawn wheels: the pose maths (tyre on the road, steer about y, spin scaled to the model's
// tyre) and the car putting its wheel models there while it rolls and steers.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/WheelVehicle.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/VehicleTestTrack.h"
#include "kits/vehicle/WheelModelPose.h"
#include "tests/kits/vehicle/VehicleFixture.h"

using rv::vehicle::WheelModelPose;

namespace {

// Where the top of a wheel of radius r posed by `q` points, in the car frame.
glm::vec3 Top(const glm::quat& q, float r) { return q * glm::vec3(0, r, 0); }

TEST(WheelModelPose, TyreStaysOnTheRoadSteersAboutUpAndSpinsForTheDistanceRolled) {
    struct Case {
        float physicsR, modelR, steer, spin;
        float wantSpin;  // degrees the model wheel has turned
    } cases[] = {
        {0.3f, 0.3f, 0.0f, 90.0f, 90.0f},    // same tyre: same turn
        {0.3f, 0.4f, 0.0f, 120.0f, 90.0f},   // bigger tyre turns less for the same road
        {0.4f, 0.2f, 0.0f, 100.0f, 200.0f},  // smaller tyre turns more
        {0.3f, 0.0f, 20.0f, 45.0f, 45.0f},   // no model radius: the physics one
        {0.3f, 0.3f, -30.0f, 0.0f, 0.0f},
    };
    const glm::vec3 anchor{-0.8f, 9.0f, 1.4f}, physics{-0.7f, -0.5f, 1.2f};
    for (const Case& c : cases) {
        const WheelModelPose::Pose p =
            WheelModelPose::Compute(anchor, physics, c.physicsR, c.modelR, c.steer, c.spin);
        const float r = c.modelR > 0 ? c.modelR : c.physicsR;
        EXPECT_FLOAT_EQ(p.position.x, anchor.x);
        EXPECT_FLOAT_EQ(p.position.z, anchor.z);
        EXPECT_NEAR(p.position.y - r, physics.y - c.physicsR, 1e-5f) << "tyre bottoms level";
        EXPECT_NEAR(WheelModelPose::ModelSpin(c.spin, c.physicsR, r), c.wantSpin, 1e-3f);
        // The axle (x) is turned by the steer about y only.
        const glm::vec3 axle = p.rotation * glm::vec3(1, 0, 0);
        EXPECT_NEAR(axle.y, 0.0f, 1e-5f);
        EXPECT_NEAR(glm::degrees(std::atan2(-axle.z, axle.x)), c.steer, 1e-3f);
        // Spinning forward (unsteered view): the top of the tyre moves towards +z.
        const glm::quat unsteered = glm::angleAxis(glm::radians(-c.steer), glm::vec3(0, 1, 0)) * p.rotation;
        const glm::vec3 top = Top(unsteered, 1.0f);
        EXPECT_NEAR(std::atan2(top.z, top.y), glm::radians(c.wantSpin > 180 ? c.wantSpin - 360 : c.wantSpin),
                    1e-3f);
    }
}

class WheelModels : public rvtest::VehicleFixture {};

TEST_F(WheelModels, ModelsSitAtTheirAnchorsTurnWithTheSteerAndRollForwardWithTheCar) {
    rv::vehicle::VehicleTestTrackOptions o;
    o.carMeshes = false;
    o.carSounds = false;
    o.boxes = 0;
    rv::vehicle::CarController* car = rv::vehicle::VehicleTestTrack::Build(o);
    ASSERT_NE(car, nullptr);
    ASSERT_EQ(car->wheelModels.size(), 4u);
    car->wheelModelAnchors = {{-0.9f, 0, 1.5f}, {0.9f, 0, 1.5f}, {-0.9f, 0, -1.4f}, {0.9f, 0, -1.4f}};
    car->wheelModelRadius = 0.4f;
    Frames(30);
    const rv::Transform* body = car->transform();
    auto local = [&](int i) {
        return glm::inverse(body->rotation()) * car->wheelModels[size_t(i)]->transform()->rotation();
    };
    auto at = [&](int i) {
        return glm::inverse(body->rotation()) *
               (car->wheelModels[size_t(i)]->transform()->position() - body->position());
    };
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(at(i).x, car->wheelModelAnchors[size_t(i)].x, 1e-3f) << i;
        EXPECT_NEAR(at(i).z, car->wheelModelAnchors[size_t(i)].z, 1e-3f) << i;
        // The model tyre's bottom is where the physics tyre meets the road.
        const auto& r = car->wheelVehicle()->readings()[size_t(i)];
        EXPECT_NEAR(at(i).y - 0.4f, r.localPosition.y - car->wheelVehicle()->wheel(i).radius, 1e-3f) << i;
    }

    // Rolling forward: the tyre's top moves forward (the turn accumulates with +x spin).
    auto spinOf = [&](int i) {
        const glm::vec3 top = local(i) * glm::vec3(0, 1, 0);
        return std::atan2(top.z, top.y);
    };
    auto drive = [&](rv::vehicle::VehicleControl c, int frames) {
        for (int f = 0; f < frames; ++f) {
            car->control = c;  // whoever drives writes the control every frame
            Frames(1);
        }
    };
    drive({.throttle = 0.3f}, 30);
    const float before = spinOf(2);
    // Frames are 60 a second and physics steps 50: one frame in six has no step, so a few.
    drive({.throttle = 0.3f}, 3);
    float moved = spinOf(2) - before;
    if (moved < -glm::pi<float>()) moved += 2 * glm::pi<float>();
    EXPECT_GT(moved, 0.0f) << "rear wheel rolls forward";

    // Steering right: the front models' axles turn with the steer angle, the rear ones do not.
    drive({.steering = 1}, 20);
    ASSERT_GT(car->steerAngle(), 5.0f);
    for (int i = 0; i < 4; ++i) {
        const glm::vec3 axle = local(i) * glm::vec3(1, 0, 0);
        const float yaw = glm::degrees(std::atan2(-axle.z, axle.x));
        EXPECT_NEAR(yaw, i < 2 ? car->wheelVehicle()->steering(i) : 0.0f, 0.5f) << i;
        if (i < 2) {
            EXPECT_GT(yaw, 5.0f) << i;
        }
    }
}

}  // namespace
