// The highway driving aids that run inside the player's vehicle (the vehicle kit's start
// and per-frame hooks): the traffic start the first time the car passes 70 km/h, the
// straightening below 20 km/h, the minimum rolling speed of 8 units/s along the road and
// the pause freeze, and the heading assist of phone-screen play (HeadingAssist.json).
// Install() sets them as a car's own hooks.
#pragma once
#include "game/core/RunState.h"

namespace rv {
class Rigidbody;
namespace vehicle {
class CarController;
}
}  // namespace rv

class HWY_DrivingAids {
public:
    static constexpr float kTrafficStartKmh = 70.0f;  // traffic starts strictly above this
    static constexpr float kStraightenKmh = 20.0f;    // below: rotation held straight
    static constexpr float kAutoRunKmh = 27.0f;       // below: pushed to the rolling speed
    static constexpr float kAutoRunSpeed = 8.0f;      // units/s along z
    // Views onto the run state (RunState.h).
    inline static bool& aidsEnabled = RunState::current.aidsEnabled;          // the scene has a road pool
    inline static bool& headingAssistOn = RunState::current.headingAssistOn;  // phone run with the assist on

    static void Install(rv::vehicle::CarController& car);
    static void OnVehicleStart(rv::vehicle::CarController& car);
    static void OnVehicleUpdate(rv::vehicle::CarController& car);

private:
    static void AssistHeading(rv::vehicle::CarController& car, rv::Rigidbody& rb, float speedKmh);
};
