// A box-shaped collider: `size` edge lengths around `center`, both in the object's local
// space (scaled by the object's world scale).
#pragma once
#include "engine/physics/Collider.h"

namespace rv {

class BoxCollider : public Collider {
public:
    glm::vec3 size() const { return size_; }      // local units, each > 0
    glm::vec3 center() const { return center_; }  // local units
    void SetSize(const glm::vec3& s);
    void SetCenter(const glm::vec3& c);

    Bounds bounds() const override;
    glm::vec3 ClosestPoint(const glm::vec3& p) const override;
    ColliderShape Shape() const override;
    const char* TypeName() const override { return "BoxCollider"; }

private:
    glm::vec3 size_{1};
    glm::vec3 center_{0};
};

}  // namespace rv
