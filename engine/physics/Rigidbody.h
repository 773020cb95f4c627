// A body moved by the physics world. Its shape is every enabled collider on its object and on
// child objects that have no Rigidbody of their own. The physics pose is authoritative: after
// each step it is written to the transform (drawn interpolated between the last two steps);
// moving the transform from game code teleports the body. Forces added between steps are
// applied once, on the next physics step.
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace rv {

namespace detail {
struct PhysicsObject;
}

// Bit mask values for Rigidbody::constraints (FreezePositionY | FreezeRotationX | FreezeRotationZ == 84).
namespace RigidbodyConstraints {
enum : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
}

enum class ForceMode {
    Force,           // N, scaled by the step time and the mass
    Acceleration,    // m/s², scaled by the step time
    Impulse,         // N·s, scaled by the mass
    VelocityChange,  // m/s, applied as is
};

class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }  // kg, > 0 (default 1)
    void SetMass(float kg);
    float drag() const { return drag_; }  // linear damping, 1/s, >= 0 (default 0)
    void SetDrag(float d);
    float angularDrag() const { return angularDrag_; }  // 1/s, >= 0 (default 0.05)
    void SetAngularDrag(float d);
    float maxAngularVelocity() const { return maxAngularVelocity_; }  // rad/s, > 0 (default 7)
    void SetMaxAngularVelocity(float radPerSec);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool on);
    // A kinematic body is not moved by forces or contacts; it follows its transform (or
    // MovePosition/MoveRotation) and pushes dynamic bodies out of its way.
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool on);
    int constraints() const { return constraints_; }  // RigidbodyConstraints bits
    void SetConstraints(int bits);
    // Draw the body interpolated between the last two physics steps (default on).
    bool interpolation() const { return interpolation_; }
    void SetInterpolation(bool on);

    glm::vec3 velocity() const;  // m/s, world space
    void SetVelocity(const glm::vec3& v);
    glm::vec3 angularVelocity() const;  // rad/s, world space
    void SetAngularVelocity(const glm::vec3& w);
    // Velocity of the body at a world point, including its spin (m/s).
    glm::vec3 GetPointVelocity(const glm::vec3& worldPoint) const;

    // Centre of mass in the body's local space; computed from the colliders until set.
    glm::vec3 centerOfMass() const;
    void SetCenterOfMass(const glm::vec3& local);
    void ResetCenterOfMass();
    glm::vec3 worldCenterOfMass() const;

    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const glm::vec3& localForce, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const glm::vec3& localTorque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPosition,
                            ForceMode mode = ForceMode::Force);
    // A push away from `position` fading linearly to nothing at `radius` (radius 0: full
    // force at any distance). `upwardsModifier` moves the centre down by that much, so the
    // push also lifts the body.
    void AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    // The body's pose in the physics world (not the interpolated drawing pose).
    glm::vec3 position() const;
    glm::quat rotation() const;
    // Teleport the body (keeps its velocity).
    void SetPosition(const glm::vec3& p);
    void SetRotation(const glm::quat& q);
    // Move to this pose on the next step: a kinematic body sweeps there (pushing others),
    // a dynamic one is placed there.
    void MovePosition(const glm::vec3& p);
    void MoveRotation(const glm::quat& q);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "Rigidbody"; }
    void Describe(nlohmann::json& out) const override;

    // Engine side: the physics world's record of this body and the forces waiting for the next step.
    uint64_t id() const { return id_; }
    detail::PhysicsObject* physicsObject() const { return object_; }
    void SetPhysicsObject(detail::PhysicsObject* object) { object_ = object; }
    struct Pending {
        glm::vec3 force{0}, torque{0};            // N, N·m: applied over the next step
        glm::vec3 impulse{0}, angularImpulse{0};  // N·s, N·m·s: applied at the start of the next step
        glm::vec3 velocityChange{0}, angularVelocityChange{0};  // m/s, rad/s: added as they are
        bool hasMovePosition = false, hasMoveRotation = false;
        glm::vec3 movePosition{0};
        glm::quat moveRotation{1, 0, 0, 0};
    };
    Pending& pending() { return pending_; }
    bool hasCustomCenterOfMass() const { return customCenterOfMass_; }

private:
    void Refresh();  // push changed settings to the physics world

    float mass_ = 1, drag_ = 0, angularDrag_ = 0.05f, maxAngularVelocity_ = 7;
    bool useGravity_ = true, isKinematic_ = false, interpolation_ = true;
    int constraints_ = 0;
    glm::vec3 velocity_{0}, angularVelocity_{0};  // kept while the body is not in a world
    glm::vec3 centerOfMass_{0};
    bool customCenterOfMass_ = false;
    Pending pending_;
    uint64_t id_;
    detail::PhysicsObject* object_ = nullptr;  // owned by the physics world
};

}  // namespace rv
