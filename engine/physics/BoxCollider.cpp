// Box collider geometry: world bounds and nearest points, computed from the transform alone
// so they work with or without a physics world.
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace rv {

void BoxCollider::SetSize(const glm::vec3& s) {
    if (!(s.x >= 0 && s.y >= 0 && s.z >= 0) || !std::isfinite(s.x + s.y + s.z)) {
        Log::Warn("BoxCollider '{}': size ({}, {}, {}) is not finite and >= 0; keeping the old size", name(),
                  s.x, s.y, s.z);
        return;
    }
    size_ = s;
    ShapeChanged();
}

void BoxCollider::SetCenter(const glm::vec3& c) {
    if (!std::isfinite(c.x + c.y + c.z)) {
        Log::Warn("BoxCollider '{}': centre is not finite; keeping the old centre", name());
        return;
    }
    center_ = c;
    ShapeChanged();
}

Bounds BoxCollider::bounds() const {
    const Transform* t = transform();
    glm::vec3 c = t->TransformPoint(center_);
    glm::vec3 half = size_ * 0.5f * glm::abs(t->lossyScale());
    glm::mat3 r = glm::mat3_cast(t->rotation());
    // Half size of the rotated box along each world axis.
    glm::vec3 ext = glm::abs(r[0]) * half.x + glm::abs(r[1]) * half.y + glm::abs(r[2]) * half.z;
    return Bounds(c, ext * 2.0f);
}

glm::vec3 BoxCollider::ClosestPoint(const glm::vec3& p) const {
    const Transform* t = transform();
    glm::quat rot = t->rotation();
    glm::vec3 c = t->TransformPoint(center_);
    glm::vec3 half = size_ * 0.5f * glm::abs(t->lossyScale());
    glm::vec3 local = glm::inverse(rot) * (p - c);
    glm::vec3 clamped = glm::clamp(local, -half, half);
    if (clamped == local) return p;
    return c + rot * clamped;
}

ColliderShape BoxCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = center_;
    s.halfExtents = size_ * 0.5f;
    return s;
}

}  // namespace rv
