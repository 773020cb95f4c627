// A ray in world space (camera picks, physics queries).
#pragma once
#include <glm/glm.hpp>

namespace rv {

struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};  // unit length
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace rv
