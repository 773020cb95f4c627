// Axis-aligned box helpers.
#include "engine/physics/Bounds.h"

namespace rv {

bool Bounds::Contains(const glm::vec3& p) const {
    glm::vec3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

// Ranges must meet on all three axes; boxes that only share a face count as intersecting.
bool Bounds::Intersects(const Bounds& o) const {
    glm::vec3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

glm::vec3 Bounds::ClosestPoint(const glm::vec3& p) const { return glm::clamp(p, min(), max()); }

void Bounds::Encapsulate(const glm::vec3& p) {
    // Grows from the current box, even a zero-sized one: x from -1 to 1 with p.x = 3 gives centre
    // 1, size 4.
    glm::vec3 lo = glm::min(min(), p), hi = glm::max(max(), p);
    center = (lo + hi) * 0.5f;
    size = hi - lo;
}

void Bounds::Encapsulate(const Bounds& b) {
    // Two opposite corners are enough to cover an axis-aligned box.
    Encapsulate(b.min());
    Encapsulate(b.max());
}

}  // namespace rv
