// Where a drawn wheel goes when the car's model has its wheels elsewhere than the physics
// wheels (the garage models differ in wheelbase, track and tyre size from their handling
// tunings). The physics wheel gives the state: how far the suspension has moved, the steer
// angle and how far the wheel has turned; the drawn wheel takes them at the model's own
// axle, with its tyre on the road where the physics tyre is and its spin scaled so its tread
// rolls with the road: a smaller tyre turns faster.
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace rv::vehicle {

class WheelModelPose {
public:
    struct Pose {
        glm::vec3 position{0.0f};        // axle centre in the car frame, metres
        glm::quat rotation{1, 0, 0, 0};  // in the car frame: steer about y, then spin about x
    };
    // `anchor`: the model's axle centre (x, z used) in the car frame. `physicsCentre`: the
    // physics wheel's centre in the car frame now. `steerDegrees`: + turns right. `spinDegrees`:
    // the physics wheel's turn, + rolling forward.
    static Pose Compute(const glm::vec3& anchor, const glm::vec3& physicsCentre, float physicsRadius,
                        float modelRadius, float steerDegrees, float spinDegrees);
    // The model wheel's turn for the physics wheel's: the same distance rolled.
    static float ModelSpin(float physicsSpinDegrees, float physicsRadius, float modelRadius);
};

}  // namespace rv::vehicle
