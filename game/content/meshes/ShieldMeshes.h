// The shield mode's bubble round the player's car: a dome of light over the car, open at
// the road. Its glow is vertex colour and vertex alpha (strong at the rim on the road, thin
// over the roof), so the pixels only blend an interpolated colour: cheap on software GL.
#pragma once
#include <glm/glm.hpp>

#include "engine/render/MeshData.h"

namespace game {

namespace content {

struct ShieldMeshes {
    static constexpr int kRings = 7;             // latitude bands from the rim to the crown
    static constexpr int kSegments = 24;         // points round each ring
    static constexpr float kRimAlpha = 0.85f;    // at the road, before the bubble's own fading
    static constexpr float kCrownAlpha = 0.14f;  // over the roof, so the car shows through

    // A dome whose rim (on y 0) is an ellipse of the footprint `size`.xz (metres, centred on
    // the origin) and whose crown is `size`.y above it; normals point out.
    static rv::MeshData Bubble(const glm::vec3& size);
};

}  // namespace content

}  // namespace game
