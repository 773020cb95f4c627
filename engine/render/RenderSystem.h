// The renderer as an engine service. Render() draws every enabled camera in depth order:
// clear (sky / colour / depth), opaque meshes (instanced by mesh and shader kind, culled
// by bounds), transparent meshes back to front, particles, then the camera's CameraEffect
// pass into its viewport; after all cameras the 2D quads submitted through Draw2D during
// the frame (the UI system's Render runs before this one), then screenshots, then the
// window is presented. Without a context (headless) Render() does no GL work at all and
// only drops the frame's 2D quads.
#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/System.h"
#include "engine/render/Image.h"

namespace rv {

class Window;
class OffscreenContext;
class GlRenderer;

struct RenderStats {
    int cameras = 0;
    int drawCalls = 0;         // GL draw calls in the last frame
    int visibleRenderers = 0;  // after culling, summed over cameras
    int culledRenderers = 0;
    int particles = 0;
    int quads2D = 0;
    long long triangles = 0;
    long long frames = 0;      // frames drawn by Render() since the system started
    long long skippedFrames = 0;  // window frames not drawn: a flat picture that had not changed
};

class RenderSystem : public System {
public:
    RenderSystem();  // headless: no context until one is asked for
    explicit RenderSystem(Window* window);  // draws into the window (not owned)
    ~RenderSystem() override;
    const char* Name() const override { return "Render"; }

    void BeginFrame() override;
    void Render() override;

    // Brings up the offscreen EGL context for a headless run (no-op with a window or when
    // one is up). `size` is the target in pixels. False when no context can be made.
    bool EnsureOffscreen(glm::ivec2 size = {1280, 720});
    bool hasContext() const;
    const std::string& contextError() const { return contextError_; }
    // The size frames are drawn at: the game's picture in the window's drawable (or in the
    // headless size), letterboxed when that is portrait.
    glm::ivec2 targetSize() const;
    void SetHeadlessSize(glm::ivec2 size);

    // Draws the current scene into `out` at targetSize() x superSize (no present).
    bool RenderToImage(Image& out, int superSize = 1);
    // The last frame drawn by Render(), read back (bottom-left origin converted: row 0 top).
    bool ReadFrame(Image& out);
    // Waits until the GPU has finished the frame (benchmarks).
    void Finish();

    // Screenshots waiting for the end of this frame's drawing (see ScreenCapture).
    void QueueCapture(const std::string& path, int superSize);
    size_t pendingCaptures() const { return captures_.size(); }
    // Writes the queued captures now, drawing the current scene; false if any failed.
    bool FlushCaptures();

    const RenderStats& stats() const { return stats_; }
    // The next Render() draws even an unchanged flat picture (the window was exposed).
    void RequestRedraw() { redrawRequested_ = true; }
    static RenderSystem* Current();  // the engine's render system, or null

private:
    void DrawFrame(glm::ivec2 size, bool present);
    bool ProcessCaptures();

    Window* window_ = nullptr;
    std::unique_ptr<OffscreenContext> offscreen_;
    std::unique_ptr<GlRenderer> gl_;
    glm::ivec2 headlessSize_{1280, 720};  // headless: the pretend drawable
    glm::ivec2 lastScreen_{0, 0};          // Screen's size when last looked at
    std::string contextError_;
    RenderStats stats_;
    bool triedOffscreen_ = false;
    bool redrawRequested_ = true;
    uint64_t lastSignature_ = 0;
    struct Capture {
        std::string path;
        int superSize = 1;
    };
    std::vector<Capture> captures_;
};

}  // namespace rv
