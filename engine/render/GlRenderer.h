// The GL ES 3 back end of the render system: frame targets, the built-in programs and the
// per-camera passes. Exists only while a context is current. Internal to engine/render.
#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Draw2DStore.h"
#include "engine/render/Gl2DPass.h"
#include "engine/render/GlProgram.h"
#include "engine/render/Image.h"
#include "engine/render/Mesh.h"

namespace rv {

class Camera;
struct RenderStats;

class GlRenderer {
public:
    // Needs a current GL ES 3 context; null with a reason when the shaders do not build.
    static std::unique_ptr<GlRenderer> Create(std::string& error);
    ~GlRenderer();

    // Non-zero while a renderer (and so its context) is alive; GPU objects remember it.
    static uint64_t LiveGeneration();
    static void ReleaseMesh(Mesh::Gpu& gpu);

    // Draws every camera, then the 2D commands laid out for `screen`, into the frame
    // target of `size` pixels.
    void DrawFrame(glm::ivec2 size, glm::ivec2 screen, const std::vector<Draw2DCommand>& commands,
                   RenderStats& stats);
    // Copies the frame target to the default framebuffer of `windowSize`.
    void Present(glm::ivec2 windowSize);
    // The frame target's pixels, row 0 at the top.
    bool ReadFrame(Image& out);
    void Finish();  // waits for the GPU

private:
    struct Target {
        uint32_t fbo = 0, color = 0, depth = 0;
        glm::ivec2 size{0};
    };
    struct Instance {
        glm::mat4 model;
        glm::vec4 color;
        glm::vec4 albedo;
        glm::vec4 params;
    };
    GlRenderer() = default;
    bool Init(std::string& error);
    void EnsureTarget(Target& t, glm::ivec2 size);
    void FreeTarget(Target& t);
    void DrawCamera(Camera& cam, glm::ivec2 size, RenderStats& stats);
    void DrawSky(const glm::mat4& viewProj);
    void DrawMeshes(Camera& cam, const glm::mat4& viewProj, RenderStats& stats, bool sky);
    void DrawParticles(Camera& cam, RenderStats& stats);
    void DrawInstances(Mesh& mesh, size_t first, size_t count, RenderStats& stats);
    void Upload(Mesh& mesh);
    void DrawEffect(Camera& cam, glm::ivec2 size, RenderStats& stats);

    GlProgram lit_, particle_, sky_, copy_, lens_;
    Gl2DPass pass2D_;
    Target frame_, scratch_;
    uint32_t frameUbo_ = 0, instanceVbo_ = 0, particleVao_ = 0, particleVbo_ = 0, emptyVao_ = 0;
    size_t instanceCapacity_ = 0;
    std::vector<Instance> instances_;
    std::vector<float> particleVerts_;
};

}  // namespace rv
