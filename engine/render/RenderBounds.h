// An axis-aligned box in some space (mesh local space, world space), metres.
#pragma once
#include <glm/glm.hpp>

namespace rv {

struct RenderBounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }
    glm::vec3 extents() const { return (max - min) * 0.5f; }
    void Encapsulate(const glm::vec3& p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    // The world box around this local box moved by `m` (affine).
    RenderBounds Transformed(const glm::mat4& m) const;
};

}  // namespace rv
