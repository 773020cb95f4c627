// A mesh the renderer can draw: CPU data (MeshData) plus its bounds, uploaded to the GPU
// lazily the first time it is drawn under a live context (and again after the context
// was lost or the data changed). Meshes are shared between renderers by shared_ptr.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/MeshData.h"
#include "engine/render/RenderBounds.h"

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
    // The CPU copy: empty once released (see ReleaseCpuData).
    const MeshData& data() const { return data_; }
    // Replaces the data; bounds are recomputed and the GPU copy refreshed on next draw.
    void SetData(MeshData data);
    const RenderBounds& bounds() const { return bounds_; }
    // Of the data last set, kept when the CPU copy is released.
    size_t vertexCount() const { return vertexCount_; }
    size_t triangleCount() const { return triangleCount_; }
    // Frees the CPU copy once the GPU holds the mesh: a window's context lives as long as
    // the game, so the copy would only take memory. Bounds and counts stay. A mesh whose
    // copy is gone and that must be uploaded again (a new context) draws nothing.
    void ReleaseCpuData();
    bool cpuDataReleased() const { return cpuDataReleased_; }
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
    size_t vertexCount_ = 0, triangleCount_ = 0;
    bool cpuDataReleased_ = false;
    Gpu gpu_;
};

}  // namespace rv
