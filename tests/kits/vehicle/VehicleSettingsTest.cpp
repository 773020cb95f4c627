/*
 * Checks that the static vehicle settings turn unknown or out-of-range input into usable values.
 * There is no fixture here, so each test calls Reset() first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "kits/vehicle/VehicleSettings.h"

using rv::vehicle::ControllerType;
using rv::vehicle::VehicleSettings;

TEST(VehicleSettings, SteeringModesSwitchWheelAndTilt) {
    rv::Log::SetQuiet(true);
    VehicleSettings::Reset();
    struct Case {
        int mode;
        bool wheel, tilt;
    } cases[] = {
        {1, true, false}, {2, false, true}, {0, false, false}, {7, false, false}, {-1, false, false}};
    for (const Case& c : cases) {
        // The settings carry over between cases, so each mode must also clear the flag set before
        // it: 2 after 1 turns the wheel off, and 0 after 2 turns tilt off.
        VehicleSettings::SetSteeringMode(c.mode);
        EXPECT_EQ(VehicleSettings::useSteeringWheelForSteering, c.wheel) << c.mode;
        EXPECT_EQ(VehicleSettings::useAccelerometerForSteering, c.tilt) << c.mode;
    }
}

TEST(VehicleSettings, ControllerTypeAndSensitivityAreMended) {
    rv::Log::SetQuiet(true);
    VehicleSettings::Reset();
    EXPECT_EQ(VehicleSettings::controllerType, ControllerType::Keyboard);
    VehicleSettings::SetControllerType(1);
    EXPECT_EQ(VehicleSettings::controllerType, ControllerType::Mobile);
    // Set from Mobile, so the result shows that an unknown type falls back to Keyboard instead of
    // being ignored.
    VehicleSettings::SetControllerType(9);
    EXPECT_EQ(VehicleSettings::controllerType, ControllerType::Keyboard);
    VehicleSettings::SetGyroSensitivity(4.0f);
    EXPECT_FLOAT_EQ(VehicleSettings::gyroSensitivity, 4.0f);
    // NaN is ignored and 4 stays, while a huge value is cut to 10.
    VehicleSettings::SetGyroSensitivity(NAN);
    EXPECT_FLOAT_EQ(VehicleSettings::gyroSensitivity, 4.0f);
    VehicleSettings::SetGyroSensitivity(1e6f);
    EXPECT_FLOAT_EQ(VehicleSettings::gyroSensitivity, 10.0f);
    VehicleSettings::Reset();
    EXPECT_FLOAT_EQ(VehicleSettings::gyroSensitivity, 3.0f);
}
