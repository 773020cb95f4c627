// The one set of driving inputs every driver of a car writes: the player's keys or touches,
// an autopilot, a replay. The car reads it each physics step and never knows who drives.
#pragma once
#include <algorithm>
#include <cmath>

namespace rv::vehicle {

struct VehicleControl {
    float throttle = 0.0f;   // 0..1, forward drive
    float brake = 0.0f;      // 0..1, service brake on all wheels
    float steering = 0.0f;   // -1 (full left) .. 1 (full right), of the current steering lock
    bool handbrake = false;  // rear wheels locked and rear grip dropped: a drift
    bool boost = false;      // a surge of extra drive while the boost has charge

    void Clear() { *this = VehicleControl{}; }

    // The same inputs held to their ranges; NaN or infinity reads as 0.
    VehicleControl Clamped() const {
        auto fix = [](float v, float lo, float hi) {
            return std::isfinite(v) ? std::clamp(v, lo, hi) : 0.0f;
        };
        VehicleControl c = *this;
        c.throttle = fix(throttle, 0.0f, 1.0f);
        c.brake = fix(brake, 0.0f, 1.0f);
        c.steering = fix(steering, -1.0f, 1.0f);
        return c;
    }
};

}  // namespace rv::vehicle
