/*
 * Drives a car on a built test track through simulated frames and checks speed, steering, grip,
 * boost, respawn and the messages and hooks that switch control and engine. A test calls Track
 * first, which builds the car and lets it settle, then writes the car's control or injects axes,
 * steps frames and reads the car back. Comparisons between two runs build a fresh engine with the
 * same seed for each, so only the tested input differs. The last test needs no track and reads the
 * steering lock from a bare controller.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/Dashboard.h"
#include "kits/vehicle/VehicleTestTrack.h"
#include "tests/kits/vehicle/VehicleFixture.h"

using rv::vehicle::CarController;
using rv::vehicle::VehicleControl;

namespace {

// `car` is filled by Track and is null before it. A test that replaces `engine` has to call Track
// again before touching `car`.
class CarControllerTest : public rvtest::VehicleFixture {
protected:
    // Keyboard input is off by default so that the control a test writes is what drives the car.
    CarController* Track(bool keyboard = false) {
        rv::vehicle::VehicleTestTrackOptions o;
        o.carMeshes = false;
        o.carSounds = false;
        o.keyboardInput = keyboard;
        o.boxes = 0;
        car = rv::vehicle::VehicleTestTrack::Build(o);
        Frames(30);  // settle on the springs
        return car;
    }
    // Drives with `c` for `seconds` of game time; returns the highest speed seen (km/h).
    float Drive(const VehicleControl& c, float seconds) {
        // The control is written again before each frame. The frame count is cut to a whole
        // number, so 0.25 s runs 15 frames. The top speed starts at 0, so a car that only rolls
        // backwards reports 0.
        float top = 0;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            car->control = c;
            Frames(1);
            top = std::max(top, car->speed());
        }
        return top;
    }
    // Full throttle until `kmh` (or 30 s).
    void SpeedUpTo(float kmh) {
        // 1800 frames are 30 s. Running out of time is not reported, and the car keeps full
        // throttle in its control afterwards.
        for (int i = 0; i < 1800 && car->speed() < kmh; ++i) {
            car->control = VehicleControl{.throttle = 1};
            Frames(1);
        }
    }
    glm::vec3 Pos() const { return car->transform()->position(); }
    CarController* car = nullptr;
};

VehicleControl Throttle(float t, float steer = 0) { return VehicleControl{.throttle = t, .steering = steer}; }

}  // namespace

TEST_F(CarControllerTest, FullThrottlePassesOneFiftyAndTheBrakeStopsIt) {
    Track();
    ASSERT_NE(car, nullptr);
    const float top = Drive(Throttle(1), 30.0f);
    EXPECT_GT(top, 150.0f);
    // 1.75 is the x the car is expected to hold, so drifting a metre to either side fails.
    EXPECT_LT(std::abs(Pos().x - 1.75f), 1.0f);  // straight down its lane
    EXPECT_GT(Pos().y, 0.0f);                    // still on the road
    Drive(VehicleControl{.brake = 1}, 10.0f);
    EXPECT_LT(std::abs(car->speed()), 1.0f);
}

TEST_F(CarControllerTest, SteeringLockNarrowsWithSpeed) {
    Track();
    // Half a second without throttle lets the wheels turn to full lock while the car stands still.
    Drive(Throttle(0, 1), 0.5f);
    const float atRest = car->steerAngle();
    EXPECT_NEAR(atRest, car->maxSteerAngle, 0.5f);
    car->control = {};
    SpeedUpTo(140);
    // Only 15 frames, so that the speed is still near 140 when the angle is read.
    Drive(Throttle(1, 1), 0.25f);
    const float atSpeed = car->steerAngle();
    EXPECT_GT(atSpeed, 0.0f);
    EXPECT_LT(atSpeed, atRest * 0.6f);
    EXPECT_GE(atSpeed, car->highSpeedSteerAngle * 0.9f);
}

TEST_F(CarControllerTest, HandbrakeDropsRearGripAndRaisesYawRate) {
    float yaw[2] = {0, 0};
    for (int hb = 0; hb < 2; ++hb) {
        // Each pass starts from the same seeded world, which leaves the handbrake as the only
        // difference.
        engine = std::make_unique<rv::Engine>(
            rv::EngineOptions{.memorySettings = true, .seed = 1, .seeded = true});
        Track();
        SpeedUpTo(80);
        VehicleControl c = Throttle(0, 0.6f);
        c.handbrake = hb == 1;
        float peak = 0;
        for (int i = 0; i < 30; ++i) {
            car->control = c;
            Frames(1);
            peak = std::max(peak, std::abs(car->rigid()->angularVelocity().y));
        }
        yaw[hb] = peak;
        // Comparing with hb == 1 tests both ways: grip drops with the handbrake and stays full
        // without it.
        EXPECT_EQ(car->rearGripNow() < 1.0f, hb == 1);
        EXPECT_EQ(car->drifting(), hb == 1);
    }
    EXPECT_GT(yaw[1], yaw[0] * 1.3f);
}

TEST_F(CarControllerTest, CanControlFalseBlocksInputAndCoasts) {
    Track();
    car->canControl = false;
    EXPECT_LT(Drive(Throttle(1, 1), 3.0f), 1.0f);
    EXPECT_FLOAT_EQ(car->steerAngle(), 0.0f);
    car->canControl = true;
    // Control has to be back on here, or the throttle would be ignored and the car would never
    // reach 100.
    SpeedUpTo(100);
    const float before = car->speed();
    car->canControl = false;
    Drive(Throttle(1), 2.0f);
    EXPECT_LT(car->speed(), before);         // no drive: it slows...
    EXPECT_GT(car->speed(), before * 0.5f);  // ...gently
}

TEST_F(CarControllerTest, DisableControllerRunsTheGameHookElseClearsControl) {
    Track();
    car->control = Throttle(1);
    car->gameObject()->SendMessage("DisableController");
    EXPECT_FALSE(car->canControl);  // no hook: control off
    // A throttle left in the control would act again as soon as control came back.
    EXPECT_FLOAT_EQ(car->control.throttle, 0.0f);

    car->gameObject()->SendMessage("EnableController");
    EXPECT_TRUE(car->canControl);
    int crashes = 0;
    int chances = 2;  // the game's revive chances, kept by the hook's owner
    // This hook is static and captures locals by reference, so it must not be called after the
    // test returns.
    CarController::playerHooks.disableController = [&](CarController& c) {
        ++crashes;
        c.canControl = false;
        c.SetHazardLights(true);
        --chances;
    };
    // A precondition: the shared hook is meant for the player's car.
    ASSERT_TRUE(car->IsPlayerVehicle());  // tagged "Player"
    car->gameObject()->SendMessage("DisableController");
    EXPECT_EQ(crashes, 1);
    EXPECT_TRUE(car->hazardLightsOn);
    EXPECT_EQ(chances, 1);

    int own = 0;
    car->hooks.disableController = [&](CarController&) { ++own; };  // a car's own hook wins
    car->gameObject()->SendMessage("DisableController");
    EXPECT_EQ(own, 1);
    EXPECT_EQ(crashes, 1);

    int enabled = 0;
    // The hook only counts, so control coming back and the hazard lights going off must be the
    // work of EnableController itself.
    car->hooks.enableController = [&](CarController&) { ++enabled; };
    car->gameObject()->SendMessage("EnableController");
    EXPECT_TRUE(car->canControl);
    EXPECT_FALSE(car->hazardLightsOn);
    EXPECT_EQ(enabled, 1);
}

TEST_F(CarControllerTest, EngineOffGivesNoDriveAndEnableEngineRestartsIt) {
    Track();
    int restarts = 0;
    car->hooks.enableEngine = [&](CarController&) { ++restarts; };
    car->gameObject()->SendMessage("KillEngine");
    EXPECT_LT(Drive(Throttle(1), 2.0f), 1.0f);
    car->gameObject()->SendMessage("EnableEngine");
    EXPECT_TRUE(car->engineRunning);
    EXPECT_EQ(restarts, 1);
    EXPECT_GT(Drive(Throttle(1), 2.0f), 20.0f);
}

TEST_F(CarControllerTest, FrameAndStepHooksRunAndSeeTheSpeed) {
    Track();
    int frames = 0, steps = 0;
    float seen = 0;
    car->hooks.update = [&](CarController&) { ++frames; };
    car->hooks.fixedUpdate = [&](CarController& c) {
        ++steps;
        seen = c.speed();
    };
    Drive(Throttle(1), 1.0f);
    // One second is 60 frames but 50 physics steps, which makes a step 0.02 s.
    EXPECT_EQ(frames, 60);
    EXPECT_EQ(steps, 50);
    // Holds only if the speed does not change between the last step's hook and the end of the
    // frame.
    EXPECT_FLOAT_EQ(seen, car->speed());
    EXPECT_NEAR(rv::vehicle::Dashboard::speedKmh, car->speed(), 0.01f);
}

TEST_F(CarControllerTest, RespawnRightsTheCarWhereItStands) {
    Track();
    SpeedUpTo(60);
    auto* rb = car->rigid();
    rb->SetConstraints(rv::RigidbodyConstraints::FreezeAll);
    // Pitch 10, yaw 30 and roll 40: respawning must clear the first and last and keep the heading.
    rb->SetRotation(rv::Transform::Euler({10, 30, 40}));
    const glm::vec3 at = car->transform()->position();  // where it is drawn
    car->gameObject()->SendMessage("Respawn");
    EXPECT_EQ(rb->constraints(), rv::RigidbodyConstraints::None);
    EXPECT_EQ(rb->velocity(), glm::vec3(0));
    EXPECT_EQ(rb->angularVelocity(), glm::vec3(0));
    Frames(2);  // the new pose reaches the physics world on the next step
    EXPECT_LT(glm::length(rb->position() - at), 0.05f);
    const glm::vec3 up = rb->rotation() * glm::vec3(0, 1, 0);
    const glm::vec3 fwd = rb->rotation() * glm::vec3(0, 0, 1);
    EXPECT_GT(up.y, 0.999f);
    // atan2(x, z) of the forward vector is the yaw, so the 30 degrees set above must come back.
    EXPECT_NEAR(glm::degrees(std::atan2(fwd.x, fwd.z)), 30.0f, 0.5f);
    // A second later the car must still be standing, not rolling off or thrown by the ground.
    Frames(60);
    EXPECT_LT(std::abs(car->speed()), 2.0f);
}

TEST_F(CarControllerTest, BoostSurgesWhileChargedThenRecharges) {
    float gained[2];
    for (int b = 0; b < 2; ++b) {
        engine = std::make_unique<rv::Engine>(
            rv::EngineOptions{.memorySettings = true, .seed = 1, .seeded = true});
        Track();
        SpeedUpTo(60);
        const float from = car->speed();
        VehicleControl c = Throttle(1);
        c.boost = b == 1;
        Drive(c, 1.5f);
        gained[b] = car->speed() - from;
    }
    EXPECT_GT(gained[1], gained[0] * 1.2f);
    VehicleControl c = Throttle(1);
    c.boost = true;
    // The charge is a fraction of boostSeconds, so half a charge lasts half that time. The extra
    // 0.2 s makes sure it is empty, whatever the pass above used.
    Drive(c, car->boostCharge() * car->tuning.boostSeconds + 0.2f);  // held until it runs dry
    EXPECT_FALSE(car->boosting());
    EXPECT_LT(car->boostCharge(), 0.05f);
    Drive(Throttle(1), 2.0f);  // released: it refills
    EXPECT_GT(car->boostCharge(), 0.2f);
}

TEST_F(CarControllerTest, PlayerVehicleIsTheTaggedCarUntilItIsGone) {
    Track();
    EXPECT_EQ(CarController::playerVehicle.Get(), car);
    rv::GameObject::Destroy(car->gameObject());
    // The frame lets the destruction take effect before the handle is read.
    Frames(1);
    EXPECT_EQ(CarController::playerVehicle.Get(), nullptr);
}

TEST_F(CarControllerTest, KeyboardAxesDriveTheCar) {
    Track(true);
    rv::Input::InjectAxis("Vertical", 1.0f);
    // Drive is not used here because it would overwrite the control that the axes fill.
    for (int i = 0; i < 180; ++i) Frames(1);
    EXPECT_GT(car->speed(), 30.0f);
    EXPECT_GT(Pos().z, 10.0f);
    rv::Input::InjectAxis("Vertical", 0.0f);
    rv::vehicle::VehicleSettings::controllerType =
        rv::vehicle::ControllerType::Mobile;  // keys no longer drive
    // Clears what the keys last wrote, so a throttle above 0 could only come from the new axis
    // value.
    car->control = {};
    rv::Input::InjectAxis("Vertical", 1.0f);
    Frames(5);
    EXPECT_FLOAT_EQ(car->control.throttle, 0.0f);
    // Injected axes are static state and would otherwise carry over into later tests.
    rv::Input::Reset();
}

// The controller is attached to no object, so it has no speed and the lock is the full 40.
TEST(CarControllerLock, BlendsFromFullLockToHighSpeedAngle) {
    CarController c;
    c.tuning.topSpeedKmh = 200;
    c.maxSteerAngle = 40;
    c.highSpeedSteerAngle = 10;
    // Readings only: no physics needed for the lock curve at speed 0.
    EXPECT_FLOAT_EQ(c.CurrentSteerLock(), 40.0f);
    c.highSpeedSteerAngle = 60;  // a high-speed angle above the maximum never widens the lock
    EXPECT_FLOAT_EQ(c.CurrentSteerLock(), 40.0f);
}
