/*
 * Follows player input from injected keys or tilt, through the on-screen buttons and the mobile
 * button manager, to the values in the car's control. The stored control type decides which
 * buttons are visible and which of them are read, so it is set before the scene loads. Tests that
 * drive wait 4.2 s first, to get past the countdown.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "game/driving/MobileButtons.h"
#include "kits/vehicle/controls/TouchButton.h"
#include "tests/game/driving/DrivingFixture.h"

using namespace game;

using rv::vehicle::VehicleSettings;

namespace {
class MobileButtonsTest : public gametest::DrivingFixture {
protected:
};
}  // namespace

TEST_F(MobileButtonsTest, ControlTypeShowsItsButtonsAndFeedsTheCar) {
    struct Case {
        int type;
        bool wheelShown, arrowsShown, brakeShown, tiltBrakeShown;
    };
    // Type 0 shows arrows, type 1 the wheel, and type 2 neither, with its own brake button in
    // place of the common one.
    for (const Case& c : {Case{0, false, true, true, false}, Case{1, true, false, true, false},
                          Case{2, false, false, false, true}}) {
        rv::Settings::SetInt("ControllerType", c.type);
        Load();
        EXPECT_EQ(scene.controls.Steeringbtn->activeSelf(), c.wheelShown) << c.type;
        EXPECT_EQ(scene.controls.leftButton->gameObject()->activeSelf(), c.arrowsShown) << c.type;
        EXPECT_EQ(scene.controls.brakeButton->gameObject()->activeSelf(), c.brakeShown) << c.type;
        EXPECT_EQ(scene.controls.TiltBrakeButton->gameObject()->activeSelf(), c.tiltBrakeShown) << c.type;
    }
}

TEST_F(MobileButtonsTest, ArrowsSteerAndTheReleasedBoostReadsOne) {
    Load();
    Seconds(4.2);
    auto& mb = *scene.managers.mobileButtons;
    rv::Input::InjectKey("Right", true);  // desktop keys hold the on-screen buttons
    rv::Input::InjectKey("Up", true);
    // A third of a second lets the held buttons reach their full value before the exact
    // comparisons.
    Frames(20);
    EXPECT_FLOAT_EQ(car->control.steering, 1.0f);
    EXPECT_FLOAT_EQ(car->control.throttle, 1.0f);
    // The boost input rests at 1, not 0, and rises to 2.5 while the key is held; control.boost is
    // what tells the two apart.
    EXPECT_FLOAT_EQ(mb.NOSInput, 1.0f);
    EXPECT_FALSE(car->control.boost);
    rv::Input::InjectKey("LeftShift", true);
    Frames(20);
    EXPECT_FLOAT_EQ(mb.NOSInput, 2.5f);
    EXPECT_TRUE(car->control.boost);
}

TEST_F(MobileButtonsTest, TiltSteersAndBrakesWithTheTiltBrakeButton) {
    rv::Settings::SetInt("ControllerType", 2);
    Load();
    Seconds(4.2);
    rv::Input::InjectAcceleration({0.1f, 0, -1});
    rv::Input::InjectKey("Down", true);  // holds both brakes; only the tilt one is read
    Frames(20);
    // A tilt of 0.1 along x times 3.0 gives 0.3.
    EXPECT_NEAR(scene.managers.mobileButtons->gyroInput, 0.3f, 1e-4f);  // x 3.0 on the phone
    EXPECT_FLOAT_EQ(scene.managers.mobileButtons->brakeInput, 1.0f);
    rv::Input::InjectAcceleration({0, 0, -1});
}

TEST_F(MobileButtonsTest, InputsStayFrozenWhilePaused) {
    Load();
    Seconds(4.2);
    rv::Input::InjectKey("Up", true);
    Frames(20);
    gm().Pause();
    // The button itself notices the release and drops to 0, but the manager and the car keep the
    // 1.0 read before the pause.
    rv::Input::InjectKey("Up", false);
    Frames(20);
    EXPECT_FLOAT_EQ(scene.controls.gasButton->pressed, 0.0f);
    EXPECT_FLOAT_EQ(scene.managers.mobileButtons->gasInput, 1.0f);
    EXPECT_FLOAT_EQ(car->control.throttle, 1.0f);
}

// With no gamepad, VR needs no gas button: the throttle input is held at 1 and steering switches
// to the accelerometer with a sensitivity of 4.
TEST_F(MobileButtonsTest, VrWithoutGamepadDrivesAtFullThrottle) {
    rv::Settings::SetInt("VrMode", 1);
    Load();
    Frames(1);
    EXPECT_FLOAT_EQ(scene.managers.mobileButtons->gasInput, 1.0f);
    EXPECT_FLOAT_EQ(VehicleSettings::gyroSensitivity, 4.0f);
    EXPECT_TRUE(VehicleSettings::useAccelerometerForSteering);
}
