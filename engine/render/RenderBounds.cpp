// Box transforms for culling: the world box of a moved local box (Arvo's method).
#include "engine/render/RenderBounds.h"

#include <cmath>

namespace rv {

RenderBounds RenderBounds::Transformed(const glm::mat4& m) const {
    const glm::vec3 c = center(), e = extents();
    glm::vec3 wc = glm::vec3(m * glm::vec4(c, 1.0f));
    glm::vec3 we{0.0f};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) we[i] += std::fabs(m[j][i]) * e[j];
    return RenderBounds{wc - we, wc + we};
}

}  // namespace rv
