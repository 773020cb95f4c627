// Small helpers shared by the two halves of PhysicsWorld: tuning constants, constraint bits
// as per-axis factors, and poses relative to a body.
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace rv::detail {

inline constexpr float kSleepLinear = 0.08f;  // m/s below which a body may fall asleep
inline constexpr float kSleepAngular = 0.1f;  // rad/s
inline constexpr float kPoseEpsilon = 1e-5f;
inline constexpr float kMinHalfExtent = 0.001f;  // Bullet needs some thickness

inline glm::vec3 AxisFactor(bool fx, bool fy, bool fz) {
    return glm::vec3(fx ? 0.f : 1.f, fy ? 0.f : 1.f, fz ? 0.f : 1.f);
}
inline glm::vec3 LinearFactor(int c) {
    using namespace RigidbodyConstraints;
    return AxisFactor(c & FreezePositionX, c & FreezePositionY, c & FreezePositionZ);
}
inline glm::vec3 AngularFactor(int c) {
    using namespace RigidbodyConstraints;
    return AxisFactor(c & FreezeRotationX, c & FreezeRotationY, c & FreezeRotationZ);
}
inline bool Near(const glm::vec3& a, const glm::vec3& b, float eps) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::vec3(eps)));
}

// Pose of a collider relative to an unscaled body frame.
inline void LocalPose(const Transform& body, const Collider& c, glm::vec3& pos, glm::quat& rot) {
    glm::quat inv = glm::inverse(body.rotation());
    glm::vec3 world = c.transform()->TransformPoint(c.Shape().center);
    pos = inv * (world - body.position());
    rot = inv * c.transform()->rotation();
}

}  // namespace rv::detail
