// The base of every collider component. A collider on an object with no rigid body in its
// parents is static scenery (it still follows its transform if game code moves it); one on
// an object that has a Rigidbody on itself or a parent becomes part of that body's shape.
// Triggers report overlaps (OnTriggerEnter/Stay/Exit) instead of pushing back.
#pragma once
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/ColliderShape.h"

namespace rv {

class Rigidbody;
class PhysicsSystem;
namespace detail {
struct PhysicsObject;
}

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);

    // Surface: friction 0..1 (default 0.6), bounciness 0..1 (default 0).
    float friction() const { return friction_; }
    void SetFriction(float f);
    float bounciness() const { return bounciness_; }
    void SetBounciness(float b);

    // The enabled Rigidbody on this object or the nearest parent that has one, else null.
    Rigidbody* attachedRigidbody() const;

    // World-space axis-aligned box around the collider.
    virtual Bounds bounds() const = 0;
    // The point of the collider nearest to `p` (world space); `p` itself when inside.
    virtual glm::vec3 ClosestPoint(const glm::vec3& p) const = 0;
    // Local shape description (before the object's scale).
    virtual ColliderShape Shape() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "Collider"; }

    // Engine side: a stable creation number (orders contacts deterministically) and the
    // physics world's record of this collider.
    uint64_t id() const { return id_; }
    detail::PhysicsObject* physicsObject() const { return object_; }
    int physicsPart() const { return part_; }
    void SetPhysicsObject(detail::PhysicsObject* object, int part) {
        object_ = object;
        part_ = part;
    }

protected:
    // Subclasses call this when their geometry changes so the world rebuilds the shape.
    void ShapeChanged();

private:
    bool isTrigger_ = false;
    float friction_ = 0.6f;
    float bounciness_ = 0.0f;
    uint64_t id_;
    detail::PhysicsObject* object_ = nullptr;  // owned by the physics world
    int part_ = -1;                            // index in the object's compound, or -1
};

}  // namespace rv
