// Drawn wheel pose from the physics wheel's state.
#include "kits/vehicle/WheelModelPose.h"

#include <cmath>

namespace rv::vehicle {

float WheelModelPose::ModelSpin(float physicsSpinDegrees, float physicsRadius, float modelRadius) {
    if (!(modelRadius > 0.0f) || !(physicsRadius > 0.0f)) return physicsSpinDegrees;
    return std::fmod(physicsSpinDegrees * physicsRadius / modelRadius, 360.0f);
}

WheelModelPose::Pose WheelModelPose::Compute(const glm::vec3& anchor, const glm::vec3& physicsCentre,
                                             float physicsRadius, float modelRadius, float steerDegrees,
                                             float spinDegrees) {
    Pose p;
    const float r = modelRadius > 0.0f ? modelRadius : physicsRadius;
    // Tyre bottoms level: the model's centre sits its own radius above the physics tyre's bottom.
    p.position = {anchor.x, physicsCentre.y - physicsRadius + r, anchor.z};
    p.rotation = glm::angleAxis(glm::radians(steerDegrees), glm::vec3(0, 1, 0)) *
                 glm::angleAxis(glm::radians(ModelSpin(spinDegrees, physicsRadius, r)), glm::vec3(1, 0, 0));
    return p;
}

}  // namespace rv::vehicle
