// The highway driving aids that run inside the player's vehicle (the vehicle kit's start
// and per-frame hooks): the traffic start the first time the car passes a set speed, the
// straightening at low speed, a minimum rolling speed along the road (RunTuning.json) and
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

namespace game {

class DrivingAids {
public:
    // The speeds (traffic start, straightening, rolling) are RunTuning's.
    // Views onto the run state (RunState.h).
    inline static bool& aidsEnabled = RunState::current.aidsEnabled;          // the scene has a road pool
    inline static bool& headingAssistOn = RunState::current.headingAssistOn;  // phone run with the assist on

    static void Install(rv::vehicle::CarController& car);
    static void OnVehicleStart(rv::vehicle::CarController& car);
    static void OnVehicleUpdate(rv::vehicle::CarController& car);

private:
    static void AssistHeading(rv::vehicle::CarController& car, rv::Rigidbody& rb, float speedKmh);
};

}  // namespace game
