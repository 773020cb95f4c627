// Sphere collider geometry, from the transform alone.
#include "engine/physics/SphereCollider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace rv {
namespace {
// Taking magnitudes first keeps the radius positive under mirrored scale: (1, -3, 2) gives 3.
float MaxAbs(const glm::vec3& v) {
    glm::vec3 a = glm::abs(v);
    return std::max(a.x, std::max(a.y, a.z));
}
}  // namespace

void SphereCollider::SetRadius(float r) {
    // Negating the comparison also rejects NaN, for which r >= 0 is false; infinity passes that
    // test and needs isfinite.
    if (!(r >= 0) || !std::isfinite(r)) {
        Log::Warn("SphereCollider '{}': radius {} is not finite and >= 0; keeping {}", name(), r, radius_);
        return;
    }
    radius_ = r;
    ShapeChanged();
}

void SphereCollider::SetCenter(const glm::vec3& c) {
    // One sum checks all three components, because a NaN or infinity in any of them leaves the sum
    // non-finite.
    if (!std::isfinite(c.x + c.y + c.z)) {
        Log::Warn("SphereCollider '{}': centre is not finite; keeping the old centre", name());
        return;
    }
    center_ = c;
    ShapeChanged();
}

Bounds SphereCollider::bounds() const {
    const Transform* t = transform();
    float r = radius_ * MaxAbs(t->lossyScale());
    return Bounds(t->TransformPoint(center_), glm::vec3(2 * r));
}

glm::vec3 SphereCollider::ClosestPoint(const glm::vec3& p) const {
    const Transform* t = transform();
    glm::vec3 c = t->TransformPoint(center_);
    float r = radius_ * MaxAbs(t->lossyScale());
    glm::vec3 d = p - c;
    float len = glm::length(d);
    // Points inside or on the sphere come back unchanged. This also keeps the division below off a
    // zero length. With r = 2 and len = 8, d shrinks to a quarter.
    if (len <= r) return p;
    return c + d * (r / len);
}

ColliderShape SphereCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.center = center_;
    s.radius = radius_;
    return s;
}

}  // namespace rv
