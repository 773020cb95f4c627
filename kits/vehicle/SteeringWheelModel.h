// Turns a cockpit steering wheel with the car's steering: its object's local rotation is the
// wheel's tilt followed by a turn about its column (+z) of the front wheels' angle times the
// steering ratio, clockwise as the driver sees it when steering right. The driver's hands are
// part of the wheel and turn with it; each forearm runs from its shoulder, which stays put in
// the car, to its hand on the rim, so the arms follow the hands at every angle instead of
// swinging round the hub with the wheel.
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace rv::vehicle {

class CarController;

class SteeringWheelModel : public Behaviour {
public:
    // A forearm whose mesh is a sleeve one metre long along its own +z from its origin: it is
    // placed at the shoulder, aimed at the hand and stretched to reach it.
    struct Arm {
        Handle<GameObject> forearm;
        glm::vec3 shoulder{0.0f};  // in the wheel's parent frame, metres
        glm::vec3 grip{0.0f};      // where the hand holds the rim, in the wheel's own frame, metres
    };

    Handle<CarController> car;  // whose steering it follows (null: the nearest one above)
    float tiltDegrees = 25.0f;  // the wheel's top leans forward this far
    float ratio = 3.0f;         // wheel degrees per degree of road-wheel steer
    float maxDegrees = 120.0f;  // the wheel's turn either way, degrees
    std::vector<Arm> arms;      // siblings of the wheel (children of its parent), not children

    // The wheel's turn for a road-wheel steer angle (degrees, + right).
    static float WheelDegrees(float steerDegrees, float ratio, float maxDegrees);
    // The local rotation for a turn of `wheelDegrees` (+ clockwise seen from behind the wheel).
    static glm::quat Rotation(float tiltDegrees, float wheelDegrees);
    // A point of the rim `clockDegrees` clockwise from its top (12 o'clock), wheel frame.
    static glm::vec3 RimPoint(float radius, float clockDegrees, float z = 0.0f);

    // Turns the wheel to `wheelDegrees` and brings the forearms to the hands.
    void Pose(float wheelDegrees);
    float wheelDegrees() const { return wheelDegrees_; }

    void Start() override;
    void LateUpdate() override;
    const char* TypeName() const override { return "SteeringWheelModel"; }

private:
    void PlaceArms();
    float wheelDegrees_ = 0.0f;
};

}  // namespace rv::vehicle
