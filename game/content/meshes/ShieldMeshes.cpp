// The rings get denser towards the rim, where the dome turns down to the road and the eye
// reads its outline; the crown is left nearly clear.
#include "game/content/meshes/ShieldMeshes.h"

#include <cmath>
#include <utility>

#include "engine/core/MathConstants.h"

namespace game {

namespace content {

rv::MeshData ShieldMeshes::Bubble(const glm::vec3& size) {
    rv::MeshData d;
    const glm::vec3 r = glm::max(size * glm::vec3(0.5f, 1.0f, 0.5f), glm::vec3(0.05f));
    // Near white: the bubble's material gives the hue (it changes with the shield's state).
    const glm::vec3 glow(0.82f, 0.92f, 1.0f), rim(1.0f, 1.0f, 1.0f);
    // Ring k at latitude lat(k): 0 on the road, 90 degrees at the crown point.
    for (int k = 0; k <= kRings; ++k) {
        const float t = static_cast<float>(k) / kRings;
        const float lat = 0.5f * rv::kPi * t * t;
        const float c = std::cos(lat), s = std::sin(lat);
        const float alpha = kCrownAlpha + (kRimAlpha - kCrownAlpha) * std::pow(1.0f - t, 2.2f);
        const glm::vec3 colour = k == 0 ? rim : glow;
        const int points = k == kRings ? 1 : kSegments;
        for (int i = 0; i < points; ++i) {
            const float a = 2.0f * rv::kPi * static_cast<float>(i) / kSegments;
            const glm::vec3 unit =
                k == kRings ? glm::vec3(0, 1, 0) : glm::vec3(c * std::sin(a), s, c * std::cos(a));
            d.positions.push_back(unit * r);
            // The ellipsoid's normal: the unit sphere's stretched by the inverse radii.
            d.normals.push_back(glm::normalize(unit / r));
            d.colors.push_back(glm::vec4(colour, alpha));
        }
    }
    auto tri = [&](uint32_t a, uint32_t b, uint32_t c) {
        const glm::vec3 n = glm::cross(d.positions[b] - d.positions[a], d.positions[c] - d.positions[a]);
        // Front faces wind so that this cross points out of the dome (the renderer's rule).
        if (glm::dot(n, d.normals[a] + d.normals[b] + d.normals[c]) < 0.0f) std::swap(b, c);
        d.indices.insert(d.indices.end(), {a, b, c});
    };
    for (int k = 0; k + 1 < kRings; ++k)
        for (int i = 0; i < kSegments; ++i) {
            const auto j = (i + 1) % kSegments;
            const auto a = static_cast<uint32_t>(k * kSegments + i),
                       b = static_cast<uint32_t>(k * kSegments + j);
            const auto c = a + kSegments, e = b + kSegments;
            tri(a, c, b);
            tri(b, c, e);
        }
    const auto crown = static_cast<uint32_t>(kRings * kSegments);
    for (int i = 0; i < kSegments; ++i) {
        const auto a = static_cast<uint32_t>((kRings - 1) * kSegments + i);
        const auto b = static_cast<uint32_t>((kRings - 1) * kSegments + (i + 1) % kSegments);
        tri(a, crown, b);
    }
    return d;
}

}  // namespace content

}  // namespace game
