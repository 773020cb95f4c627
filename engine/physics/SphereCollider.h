// A sphere-shaped collider of `radius` around `center` (local space; scaled by the largest
// axis of the object's world scale).
#pragma once
#include "engine/physics/Collider.h"

namespace rv {

class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }      // local units, > 0
    glm::vec3 center() const { return center_; }  // local units
    void SetRadius(float r);
    void SetCenter(const glm::vec3& c);

    Bounds bounds() const override;
    glm::vec3 ClosestPoint(const glm::vec3& p) const override;
    ColliderShape Shape() const override;
    const char* TypeName() const override { return "SphereCollider"; }

private:
    float radius_ = 0.5f;
    glm::vec3 center_{0};
};

}  // namespace rv
