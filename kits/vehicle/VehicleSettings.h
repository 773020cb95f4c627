// The vehicle kit's shared settings: who feeds the cars (keyboard, the on-screen controls or
// a custom driver) and how the phone steers (on-screen wheel, tilt). One set per process.
#pragma once

namespace rv::vehicle {

enum class ControllerType : int { Keyboard = 0, Mobile = 1, Custom = 2 };

class VehicleSettings {
public:
    // Keyboard: KeyboardCarInput drives the player car; Mobile: the on-screen controls do;
    // Custom: neither (a script or autopilot writes the control struct itself).
    inline static ControllerType controllerType = ControllerType::Keyboard;
    inline static bool useAccelerometerForSteering = false;  // tilt steering
    inline static bool useSteeringWheelForSteering = false;  // on-screen wheel
    inline static float gyroSensitivity = 3.0f;              // tilt gain, 0.1..10

    // 0 keyboard, 1 mobile, 2 custom; any other value logs and selects keyboard.
    static void SetControllerType(int type);
    // The phone's steering choice: 0 arrows (wheel and tilt off), 1 wheel on and tilt off,
    // 2 tilt on and wheel off; any other value logs and selects arrows.
    static void SetSteeringMode(int mode);
    // Tilt gain, clamped to 0.1..10 (NaN keeps the current value, with a log line).
    static void SetGyroSensitivity(float sensitivity);
    static void Reset();  // back to the defaults above
};

}  // namespace rv::vehicle
