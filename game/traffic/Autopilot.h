// A driver for demos and benchmarks: holds the throttle to a cruising speed and changes
// lanes to get round the car ahead, writing the car's VehicleControl as the player's input
// does. On the player car; enabled by --autopilot (`enabledByCommandLine`).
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

    float cruiseKmh = 110.0f;  // target speed
    float lookAhead = 45.0f;   // units ahead a car in the lane makes us change lane
    int targetLane = 2;        // index into the lane centres
    float steerGain = 0.15f;   // steering per unit of lateral error
    float headingGain = 1.5f;  // steering per radian of heading error

    void FixedUpdate() override;
    // Written again after every frame's updates, so on-screen controls that write the
    // struct each frame do not undo the autopilot before the car's next physics step.
    void LateUpdate() override;
    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "Autopilot"; }

private:
    bool LaneBlocked(int lane, float z, float range) const;
    rv::Handle<rv::vehicle::CarController> car_;
    rv::vehicle::VehicleControl last_;
};

}  // namespace game
