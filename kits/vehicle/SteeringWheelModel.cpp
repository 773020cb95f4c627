// Steering wheel turn and the forearms that follow the hands.
#include "kits/vehicle/SteeringWheelModel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "kits/vehicle/CarController.h"

namespace rv::vehicle {

// With a ratio of 3 and a limit of 120, a steer of 10 degrees turns the wheel 30, while 50 would
// give 150 and is held at 120. A negative limit counts as 0, because std::clamp needs its low
// bound no higher than its high one.
float SteeringWheelModel::WheelDegrees(float steerDegrees, float ratio, float maxDegrees) {
    if (!std::isfinite(steerDegrees)) return 0.0f;
    const float limit = std::max(0.0f, maxDegrees);
    return std::clamp(steerDegrees * ratio, -limit, limit);
}

glm::quat SteeringWheelModel::Rotation(float tiltDegrees, float wheelDegrees) {
    // Clockwise seen looking along +z is a negative turn about +z in this frame.
    return glm::angleAxis(glm::radians(tiltDegrees), glm::vec3(1, 0, 0)) *
           glm::angleAxis(glm::radians(-wheelDegrees), glm::vec3(0, 0, 1));
}

glm::vec3 SteeringWheelModel::RimPoint(float radius, float clockDegrees, float z) {
    const float a = glm::radians(clockDegrees);
    return {radius * std::sin(a), radius * std::cos(a), z};
}

void SteeringWheelModel::Start() {
    if (!car) car = gameObject()->GetComponentInParent<CarController>();
    wheelDegrees_ = 0.0f;
    transform()->SetLocalRotation(Rotation(tiltDegrees, 0.0f));
    PlaceArms();
}

void SteeringWheelModel::LateUpdate() {
    CarController* c = car.Get();
    const float want = c ? WheelDegrees(c->steerAngle(), ratio, maxDegrees) : 0.0f;
    if (want != wheelDegrees_) Pose(want);
}

void SteeringWheelModel::Pose(float wheelDegrees) {
    wheelDegrees_ = std::isfinite(wheelDegrees) ? wheelDegrees : 0.0f;
    transform()->SetLocalRotation(Rotation(tiltDegrees, wheelDegrees_));
    PlaceArms();
}

void SteeringWheelModel::PlaceArms() {
    const glm::vec3 hub = transform()->localPosition();
    const glm::quat turn = transform()->localRotation();
    for (const Arm& arm : arms) {
        GameObject* g = arm.forearm.Get();
        if (!g) continue;
        const glm::vec3 hand = hub + turn * arm.grip;  // the wheel's parent frame
        const glm::vec3 d = hand - arm.shoulder;
        const float length = glm::length(d);
        if (length < 1e-4f) continue;
        // +z along the arm, +y as close to up as the arm allows (the sleeve does not roll).
        const glm::vec3 fwd = d / length;
        const glm::vec3 up = std::abs(fwd.y) > 0.999f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
        const glm::vec3 right = glm::normalize(glm::cross(up, fwd));
        Transform* t = g->transform();
        t->SetLocalPosition(arm.shoulder);
        t->SetLocalRotation(glm::quat_cast(glm::mat3(right, glm::cross(fwd, right), fwd)));
        t->SetLocalScale({1.0f, 1.0f, length});
    }
}

}  // namespace rv::vehicle
