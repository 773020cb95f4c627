// Turns a cockpit steering wheel with the car's steering: its object's local rotation is the
// wheel's tilt followed by a turn about its column (+z) of the front wheels' angle times the
// steering ratio, clockwise as the driver sees it when steering right.
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace rv::vehicle {

class CarController;

class SteeringWheelModel : public Behaviour {
public:
    Handle<CarController> car;  // whose steering it follows (null: the nearest one above)
    float tiltDegrees = 25.0f;  // the wheel's top leans forward this far
    float ratio = 3.0f;         // wheel degrees per degree of road-wheel steer
    float maxDegrees = 120.0f;  // the wheel's turn either way, degrees

    // The wheel's turn for a road-wheel steer angle (degrees, + right).
    static float WheelDegrees(float steerDegrees, float ratio, float maxDegrees);
    // The local rotation for a turn of `wheelDegrees` (+ clockwise seen from behind the wheel).
    static glm::quat Rotation(float tiltDegrees, float wheelDegrees);

    float wheelDegrees() const { return wheelDegrees_; }

    void Start() override;
    void LateUpdate() override;
    const char* TypeName() const override { return "SteeringWheelModel"; }

private:
    float wheelDegrees_ = 0.0f;
};

}  // namespace rv::vehicle
