// Plain mesh data on the CPU: what generated content produces and the renderer uploads.
// Low-poly flat-shaded meshes carry a colour per vertex; uvs are optional.
#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace rv {

struct MeshData {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec4> colors;  // linear RGBA 0..1; empty means white
    std::vector<glm::vec2> uvs;     // empty means none
    std::vector<uint32_t> indices;  // triangles, clockwise seen from the front (left-handed)

    size_t VertexCount() const { return positions.size(); }
    size_t TriangleCount() const { return indices.size() / 3; }
};

}  // namespace rv
