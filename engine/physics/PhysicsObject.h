// The physics world's record of one Bullet collision object: a rigid body with its compound
// of colliders, one static collider, or one trigger collider (triggers are always objects of
// their own, moved along with their transform, so that they never push anything).
#pragma once
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

namespace rv {
class Collider;
class Rigidbody;
class Transform;
}  // namespace rv

namespace rv::detail {

struct PhysicsObject {
    enum class Kind { Body, Static, Trigger };
    Kind kind = Kind::Static;
    Rigidbody* body = nullptr;           // Body: the body; Trigger: the body it is attached to, or null
    std::vector<Collider*> parts;        // Body: compound children (null once removed); else one collider
    std::vector<glm::vec3> partScales;   // world scale each part's shape was built with
    std::vector<uint64_t> partVersions;  // transform versions as last seen
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btCollisionObject> object;  // a btRigidBody for bodies
    Transform* transform = nullptr;             // the body's or the collider's transform
    uint64_t transformVersion = 0;
    int layer = 0;
    bool kinematic = false;  // Body: cached isKinematic
    bool dynamic() const { return kind == Kind::Body && !kinematic; }
    bool needsReadd = false;  // layer or matrix changed: pairs must be filtered again
    bool solidless = false;   // a body without solid colliders: collides with nothing

    // Body state.
    glm::vec3 com{0};                 // centre of mass, local to the body transform (unscaled)
    glm::vec3 prevPos{0}, curPos{0};  // transform poses of the last two steps
    glm::quat prevRot{1, 0, 0, 0}, curRot{1, 0, 0, 0};
    glm::vec3 frozenPos{0};                             // held coordinates for frozen position axes
    glm::vec3 stepVelocity{0}, stepAngularVelocity{0};  // at the start of the last step
    glm::vec3 stepCom{0};                               // world centre of mass then

    btRigidBody* rigid() const {
        return kind == Kind::Body ? static_cast<btRigidBody*>(object.get()) : nullptr;
    }
    // The collider behind a contact or ray hit on child `index` of this object.
    Collider* PartAt(int index) const {
        if (parts.empty()) return nullptr;
        if (index < 0 || index >= static_cast<int>(parts.size()))
            return parts.size() == 1 ? parts[0] : nullptr;
        return parts[static_cast<size_t>(index)];
    }
    // Velocity of a world point at the start of the last step (m/s).
    glm::vec3 StepPointVelocity(const glm::vec3& p) const {
        if (kind != Kind::Body) return glm::vec3(0);
        return stepVelocity + glm::cross(stepAngularVelocity, p - stepCom);
    }
};

}  // namespace rv::detail
