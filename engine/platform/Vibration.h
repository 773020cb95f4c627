// A short buzz. A phone buzzes itself through SDL's haptic device (its vibrator), or an open
// gamepad when it has none; a desktop rumbles the gamepads in the player's hands, or a haptic
// device when no pad takes it. With nothing to buzz (a headless run, a desktop without pads)
// nothing happens, with one log line the first time. Callers keep their own on/off switch.
#pragma once

namespace rv {

class Vibration {
public:
    // `milliseconds` is clamped to 0..5000 (0 does nothing). True when a device took it.
    static bool Vibrate(int milliseconds = 400);
    // Lets the haptic device go (the platform pump, when it closes); the next Vibrate opens
    // it again.
    static void Close();
};

}  // namespace rv
