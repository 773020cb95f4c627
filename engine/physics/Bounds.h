// An axis-aligned box in world space: what a collider covers, for quick overlap tests.
#pragma once
#include <glm/glm.hpp>

namespace rv {

struct Bounds {
    glm::vec3 center{0};  // world units
    glm::vec3 size{0};    // full edge lengths, >= 0

    Bounds() = default;
    Bounds(const glm::vec3& c, const glm::vec3& s) : center(c), size(s) {}

    glm::vec3 extents() const { return size * 0.5f; }
    glm::vec3 min() const { return center - extents(); }
    glm::vec3 max() const { return center + extents(); }
    // Points on the faces count as inside.
    bool Contains(const glm::vec3& p) const;
    bool Intersects(const Bounds& other) const;
    glm::vec3 ClosestPoint(const glm::vec3& p) const;
    void Encapsulate(const glm::vec3& p);
    void Encapsulate(const Bounds& b);
};

}  // namespace rv
