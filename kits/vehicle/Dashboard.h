// The speed readout of the current player car, for the HUD and for anything that reacts to
// how fast the player goes. Written by the player's CarController every physics step.
#pragma once

namespace rv::vehicle {

class Dashboard {
public:
    inline static float speedKmh = 0.0f;  // current player speed, km/h, >= 0
    inline static float rpm = 0.0f;       // engine revs shown on the gauge, 0..maxRpm
    inline static int gear = 1;           // 1.. the gear the revs are drawn for
    inline static float boostCharge = 1;  // 0..1, the player car's boost left

    static float Speed() { return speedKmh; }
    static void Reset() { speedKmh = 0.0f, rpm = 0.0f, gear = 1, boostCharge = 1.0f; }
};

}  // namespace rv::vehicle
