// A mesh the renderer can draw: CPU data (MeshData) plus its bounds, uploaded to the GPU
// lazily the first time it is drawn under a live context (and again after the context
// was lost or the data changed). Meshes are shared between renderers by shared_ptr.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/RenderBounds.h"
#include "engine/render/MeshData.h"

namespace rv {

class Mesh {
public:
    Mesh() = default;
    explicit Mesh(MeshData data, std::string name = {});
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    static std::shared_ptr<Mesh> Create(MeshData data, std::string name = {});

    std::string name;
    const MeshData& data() const { return data_; }
    // Replaces the data; bounds are recomputed and the GPU copy refreshed on next draw.
    void SetData(MeshData data);
    const RenderBounds& bounds() const { return bounds_; }
    size_t vertexCount() const { return data_.VertexCount(); }
    size_t triangleCount() const { return data_.TriangleCount(); }
    uint64_t version() const { return version_; }

    // Renderer side: GL object names and the context generation they belong to.
    struct Gpu {
        uint32_t vao = 0, vbo = 0, ibo = 0;
        uint32_t indexCount = 0;
        uint64_t contextGeneration = 0;
        uint64_t uploadedVersion = 0;
    };
    Gpu& gpu() { return gpu_; }

private:
    void Validate();
    MeshData data_;
    RenderBounds bounds_;
    uint64_t version_ = 1;
    Gpu gpu_;
};

}  // namespace rv
