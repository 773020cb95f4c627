// A driver for demos and benchmarks: holds the throttle to a cruising speed, keeps a lane and
// changes to a neighbouring free lane to get round the car ahead, braking behind it when no
// lane is free; it writes the car's VehicleControl as the player's input does. On the player
// car; enabled by --autopilot (`enabledByCommandLine`).
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "kits/vehicle/VehicleControl.h"

namespace rv::vehicle {
class CarController;
}

namespace game {

class Autopilot : public rv::Behaviour {
public:
    inline static bool enabledByCommandLine = false;

    float cruiseKmh = 110.0f;       // target speed
    float lookAhead = 45.0f;        // units: a car this close ahead in the lane, plus...
    float lookAheadSeconds = 2.5f;  // ...what we cover in this time, makes us change lane
    int targetLane = 2;             // index into the lane centres
    float headingPerUnit = 0.06f;   // radians of heading wanted per unit of lateral error
    float maxHeading = 0.14f;       // radians: the steepest line taken across the lanes
    float headingGain = 4.0f;       // steering per radian of heading error

    void FixedUpdate() override;
    // Written again after every frame's updates, so on-screen controls that write the
    // struct each frame do not undo the autopilot before the car's next physics step.
    void LateUpdate() override;
    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "Autopilot"; }

    // Distance (units, along z) from `z` to the nearest traffic car whose body reaches into
    // the strip |x - centre| < halfWidth, now or by the time we (at `speed`, m/s) get there,
    // from `behind` units back; a large value when none. A car coming toward us counts as
    // nearer, by how much sooner we meet it.
    static float ClearAhead(float centre, float halfWidth, float z, float behind, float speed);
    // Whether a car coming the other way is in the lane within `range` units ahead.
    static bool OncomingIn(int lane, float z, float range);

private:
    rv::Handle<rv::vehicle::CarController> car_;
    rv::vehicle::VehicleControl last_;
};

}  // namespace game
