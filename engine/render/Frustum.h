// View frustum planes for culling renderers by their world bounds. Internal.
#pragma once
#include <glm/glm.hpp>

#include "engine/render/RenderBounds.h"

namespace rv {

struct Frustum {
    glm::vec4 planes[6];  // ax + by + cz + d >= 0 inside

    // Planes of a GL clip-space matrix (Gribb and Hartmann).
    static Frustum FromMatrix(const glm::mat4& m) {
        Frustum f;
        const glm::vec4 r0{m[0][0], m[1][0], m[2][0], m[3][0]}, r1{m[0][1], m[1][1], m[2][1], m[3][1]},
            r2{m[0][2], m[1][2], m[2][2], m[3][2]}, r3{m[0][3], m[1][3], m[2][3], m[3][3]};
        f.planes[0] = r3 + r0;
        f.planes[1] = r3 - r0;
        f.planes[2] = r3 + r1;
        f.planes[3] = r3 - r1;
        f.planes[4] = r3 + r2;
        f.planes[5] = r3 - r2;
        return f;
    }
    // False only when the box lies wholly outside one plane.
    bool Intersects(const RenderBounds& b) const {
        for (const glm::vec4& p : planes) {
            const glm::vec3 n{p};
            const glm::vec3 corner{n.x >= 0 ? b.max.x : b.min.x, n.y >= 0 ? b.max.y : b.min.y,
                                   n.z >= 0 ? b.max.z : b.min.z};
            if (glm::dot(n, corner) + p.w < 0) return false;
        }
        return true;
    }
};

}  // namespace rv
