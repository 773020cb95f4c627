// Each cone is a fan of triangles from its base ring to its tip, with its own vertices so the
// colours do not blend across cones.
#include "game/content/meshes/BoostFlameMeshes.h"

#include <cmath>

#include "engine/core/MathConstants.h"

namespace game {

namespace content {
namespace {
void AddCone(rv::MeshData& m, const glm::vec3& base, float radius, float length, const glm::vec4& hot,
             const glm::vec4& tip) {
    const auto first = static_cast<uint32_t>(m.positions.size());
    const glm::vec3 apex = base + glm::vec3(0.0f, 0.0f, -length);
    m.positions.push_back(apex);
    m.normals.push_back({0.0f, 0.0f, -1.0f});
    m.colors.push_back(tip);
    for (int i = 0; i < BoostFlameMeshes::kSegments; ++i) {
        const float a = 2.0f * rv::kPi * static_cast<float>(i) / BoostFlameMeshes::kSegments;
        const glm::vec3 out{std::cos(a), std::sin(a), 0.0f};
        m.positions.push_back(base + out * radius);
        m.normals.push_back(out);
        m.colors.push_back(hot);
    }
    for (uint32_t i = 0; i < BoostFlameMeshes::kSegments; ++i) {
        const uint32_t a = first + 1 + i, b = first + 1 + (i + 1) % BoostFlameMeshes::kSegments;
        m.indices.insert(m.indices.end(), {first, b, a});
    }
}
}  // namespace

rv::MeshData BoostFlameMeshes::Flames(const std::vector<glm::vec3>& pipes, float radius, float length) {
    rv::MeshData m;
    const glm::vec4 orange{1.0f, 0.45f, 0.08f, 1.0f}, red{0.85f, 0.12f, 0.05f, 1.0f};
    const glm::vec4 white{1.0f, 0.97f, 0.8f, 1.0f}, yellow{1.0f, 0.8f, 0.2f, 1.0f};
    for (const glm::vec3& p : pipes) {
        AddCone(m, p, radius, length, orange, red);
        // The core starts a little behind the outer cone's base so the two never fight.
        AddCone(m, p + glm::vec3(0.0f, 0.0f, -0.01f), radius * 0.55f, length * 0.6f, white, yellow);
    }
    return m;
}

}  // namespace content

}  // namespace game
