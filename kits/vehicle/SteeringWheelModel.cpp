// Steering wheel turn.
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

void SteeringWheelModel::Start() {
    if (!car) car = gameObject()->GetComponentInParent<CarController>();
    transform()->SetLocalRotation(Rotation(tiltDegrees, 0.0f));
}

void SteeringWheelModel::LateUpdate() {
    CarController* c = car.Get();
    const float want = c ? WheelDegrees(c->steerAngle(), ratio, maxDegrees) : 0.0f;
    // Skipping an unchanged turn works from the first frame because Start has already written the
    // pose for 0, the value wheelDegrees_ starts with. A null car also asks for 0, so the wheel
    // then returns to centre.
    if (want == wheelDegrees_) return;
    wheelDegrees_ = want;
    transform()->SetLocalRotation(Rotation(tiltDegrees, wheelDegrees_));
}

}  // namespace rv::vehicle
