// The boost's exhaust flames: one cone per tail pipe pointing back along -z, hot white-yellow
// at the pipe and fading to orange-red at the tip. The glow is vertex colour alone (drawn
// unlit), so a boost costs one small mesh and no per-pixel work on software GL.
#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/MeshData.h"

namespace game {

namespace content {

struct BoostFlameMeshes {
    static constexpr int kSegments = 8;  // round each cone

    // Cones of `radius` and `length` (metres) from each pipe (car frame) backwards; an outer
    // orange one and a shorter yellow core inside it.
    static rv::MeshData Flames(const std::vector<glm::vec3>& pipes, float radius, float length);
};

}  // namespace content

}  // namespace game
