// The ray-cast car: it stands on its wheels, accelerates, brakes, steers and resets.
#include "PhysicsFixture.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WheelVehicle.h"

using namespace rvtest;

namespace {

// Builds a four-wheeled car on a road, lets it settle, and gives the tests Drive to hold the same
// controls for a number of physics steps. The ground has to exist before MakeCar, which already
// runs 60 steps; the derived fixture reuses MakeCar over a different ground. Wheel indices follow
// the order of the AddWheel calls, and both Drive and the tests count on it: 0 and 1 are in front,
// 2 and 3 behind.
class CarFixture : public PhysicsFixture {
public:
    void SetUp() override {
        PhysicsFixture::SetUp();
        // Tiles 40 long centred at z = -20, 20, up to 180 make a road from -40 to 200 with its top
        // at y = 0. The car starts over the seam at z = 0, front wheels on one tile and rear
        // wheels on the other.
        for (int i = 0; i < 6; ++i)
            Box("Road" + std::to_string(i), {0, -0.5f, -20.0f + 40.0f * i}, {40, 1, 40});
        MakeCar();
    }
    void MakeCar() {
        car = Body("Car", {0, 0.9f, 0}, {1.8f, 0.6f, 4.0f}, 1200);
        car->SetCenterOfMass({0, -0.2f, 0});
        vehicle = car->gameObject()->AddComponent<rv::WheelVehicle>();
        for (int i = 0; i < 4; ++i) {
            rv::WheelSettings w;
            // Even wheels are on the left (-x), odd ones on the right.
            w.connectionPoint = {i % 2 ? 0.8f : -0.8f, -0.2f, i < 2 ? 1.4f : -1.4f};
            w.isFront = i < 2;
            vehicle->AddWheel(w);
        }
        Steps(60);  // settle on the springs
    }
    // Drives the rear wheels, steers the front ones and brakes all four. The engine parameter
    // hides the fixture's engine member, so time has to advance through Steps.
    void Drive(float engine, float brake, float steer, int steps) {
        for (int s = 0; s < steps; ++s) {
            for (int i = 0; i < 4; ++i) {
                vehicle->ApplyEngineForce(i, i >= 2 ? engine : 0);
                vehicle->SetBrake(i, brake);
                vehicle->SetSteering(i, i < 2 ? steer : 0);
            }
            Steps(1);
        }
    }
    rv::Rigidbody* car = nullptr;
    rv::WheelVehicle* vehicle = nullptr;
};

}  // namespace

TEST_F(CarFixture, WheelVehicleStandsOnItsWheels) {
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(vehicle->IsGrounded(i)) << i;
        ASSERT_NE(vehicle->GroundCollider(i), nullptr);
        // rfind with position 0 tests for a prefix, so either tile is accepted.
        EXPECT_EQ(vehicle->GroundCollider(i)->gameObject()->name().rfind("Road", 0), 0u);
        glm::vec3 p;
        glm::quat q;
        vehicle->GetWheelPose(i, p, q);
        EXPECT_NEAR(p.y, 0.35f, 0.05f) << "wheel centre one radius above the road";
    }
    // The chassis is 0.6 high and would have its centre at 0.3 if it lay on the road; above 0.5
    // the wheels are carrying it.
    EXPECT_GT(car->transform()->position().y, 0.5f);
    EXPECT_NEAR(vehicle->CurrentSpeedKmh(), 0.0f, 0.5f);
}

// Wheel rays used to miss one huge ground box and the car fell through it.
class HugeGroundCarFixture : public CarFixture {
public:
    void SetUp() override {
        // Calls the base SetUp directly, skipping CarFixture's, so the tiles are not built and the
        // car stands on the single box.
        PhysicsFixture::SetUp();
        Box("Road0", {0, -0.5f, 0}, {10000, 1, 10000});
        MakeCar();
    }
};

TEST_F(HugeGroundCarFixture, WheelVehicleStandsAndDrivesOnAHugeGroundBox) {
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(vehicle->IsGrounded(i)) << i;
    rv::RaycastHit hit;
    ASSERT_TRUE(rv::Physics::Raycast({30, 5, 30}, {0, -1, 0}, hit, 10));
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
    Drive(2500, 0, 0, 100);
    EXPECT_GT(vehicle->CurrentSpeedKmh(), 10.0f);
    EXPECT_GT(car->transform()->position().y, 0.5f);
}

TEST_F(CarFixture, WheelVehicleAcceleratesWithEngineForceAndStopsWithBrakes) {
    Drive(2500, 0, 0, 150);  // 3 s
    float fast = vehicle->CurrentSpeedKmh();
    EXPECT_GT(fast, 15.0f);
    EXPECT_GT(car->transform()->position().z, 5.0f);
    EXPECT_NEAR(car->transform()->position().x, 0.0f, 0.3f) << "drives straight";
    EXPECT_GT(vehicle->WheelSpinSpeed(2), 0.0f) << "wheels roll forwards";
    Drive(0, 4000, 0, 150);
    EXPECT_LT(std::abs(vehicle->CurrentSpeedKmh()), 0.5f);
    Drive(-2500, 0, 0, 100);
    EXPECT_LT(vehicle->CurrentSpeedKmh(), -5.0f) << "negative force reverses";
}

TEST_F(CarFixture, WheelVehiclePositiveSteeringTurnsRight) {
    // Gets the car rolling first, since turned front wheels don't change the heading of a car at
    // rest.
    Drive(2500, 0, 0, 50);
    Drive(1500, 0, 20, 100);
    EXPECT_GT(car->transform()->position().x, 1.0f);
    EXPECT_GT(car->transform()->eulerAngles().y, 5.0f);
}

TEST_F(CarFixture, WheelVehicleResetClearsControlsAndBadInputIsRefused) {
    Drive(2500, 0, 10, 20);
    vehicle->Reset();
    // Checks a rear wheel for force and a front one for steering, because those are where Drive
    // had set non-zero values.
    EXPECT_EQ(vehicle->engineForce(2), 0.0f);
    EXPECT_EQ(vehicle->steering(0), 0.0f);
    EXPECT_EQ(vehicle->WheelRotation(2), 0.0f);
    vehicle->SetBrake(0, -5);
    EXPECT_EQ(vehicle->brake(0), 0.0f);
    vehicle->ApplyEngineForce(7, 100);  // no such wheel: logged, ignored
    EXPECT_FALSE(vehicle->IsGrounded(7));
    Steps(5);
    EXPECT_TRUE(vehicle->IsGrounded(0));
}
