// Mesh data checks and bounds. GPU objects are made by the GL renderer; the mesh only
// frees them when they belong to the context that is still alive.
#include "engine/render/Mesh.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/GlRenderer.h"

namespace rv {

Mesh::Mesh(MeshData data, std::string n) : name(std::move(n)) { SetData(std::move(data)); }

Mesh::~Mesh() { GlRenderer::ReleaseMesh(gpu_); }

std::shared_ptr<Mesh> Mesh::Create(MeshData data, std::string name) {
    return std::make_shared<Mesh>(std::move(data), std::move(name));
}

void Mesh::SetData(MeshData data) {
    data_ = std::move(data);
    Validate();
    bounds_ = {};
    bool first = true;
    for (const auto& p : data_.positions) {
        if (first) bounds_ = {p, p}, first = false;
        else bounds_.Encapsulate(p);
    }
    vertexCount_ = data_.VertexCount();
    triangleCount_ = data_.TriangleCount();
    cpuDataReleased_ = false;
    ++version_;
}

void Mesh::ReleaseCpuData() {
    if (cpuDataReleased_) return;
    data_ = {};  // a new, empty MeshData: the vectors' memory goes back
    cpuDataReleased_ = true;
}

// Generated content is trusted but not blindly: an index past the vertices or a mismatched
// attribute array would read out of bounds on the GPU, so such data is mended here.
void Mesh::Validate() {
    const size_t n = data_.positions.size();
    if (!data_.normals.empty() && data_.normals.size() != n) {
        Log::Warn("mesh '{}': {} normals for {} vertices; normals dropped", name, data_.normals.size(), n);
        data_.normals.clear();
    }
    if (!data_.colors.empty() && data_.colors.size() != n) {
        Log::Warn("mesh '{}': {} colours for {} vertices; drawn white", name, data_.colors.size(), n);
        data_.colors.clear();
    }
    if (!data_.uvs.empty() && data_.uvs.size() != n) {
        Log::Warn("mesh '{}': {} uvs for {} vertices; uvs dropped", name, data_.uvs.size(), n);
        data_.uvs.clear();
    }
    for (auto& p : data_.positions)
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) p = glm::vec3(0.0f);
    if (data_.indices.size() % 3 != 0) {
        Log::Warn("mesh '{}': {} indices is not whole triangles; the tail is dropped", name,
                  data_.indices.size());
        data_.indices.resize(data_.indices.size() / 3 * 3);
    }
    size_t bad = 0;
    for (size_t t = 0; t + 2 < data_.indices.size(); t += 3) {
        if (data_.indices[t] >= n || data_.indices[t + 1] >= n || data_.indices[t + 2] >= n) {
            data_.indices[t] = data_.indices[t + 1] = data_.indices[t + 2] = 0;
            ++bad;
        }
    }
    if (bad) Log::Warn("mesh '{}': {} triangles index past the {} vertices; they are dropped", name, bad, n);
}

}  // namespace rv
