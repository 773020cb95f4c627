// The geometric description a collider hands to the physics world, in the collider's own
// object space before scale. Kept free of the physics library's types.
#pragma once
#include <glm/glm.hpp>

namespace rv {

struct ColliderShape {
    enum class Kind { Box, Sphere };
    Kind kind = Kind::Box;
    glm::vec3 center{0};          // local offset of the shape
    glm::vec3 halfExtents{0.5f};  // box half sizes (local units)
    float radius = 0.5f;          // sphere radius (local units)
};

}  // namespace rv
