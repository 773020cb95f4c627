// The renderer as an engine service. Render() draws every enabled camera in depth order:
// clear (sky / colour / depth), opaque meshes (instanced by mesh and shader kind, culled
// by bounds), transparent meshes back to front, particles, then the camera's CameraEffect
// pass into its viewport; after all cameras the 2D quads submitted through Draw2D during
// the frame (the UI system's Render runs before this one), then screenshots, then the
// window is presented. Without a context (headless) Render() does no GL work at all and
// only drops the frame's 2D quads.
#pragma once
#include <array>
#include <chrono>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/System.h"
#include "engine/platform/QualitySettings.h"
#include "engine/platform/QualityTuner.h"
#include "engine/render/Draw2DStore.h"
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
    long long frames = 0;         // frames drawn by Render() since the system started
    long long skippedFrames = 0;  // window frames not drawn: a flat picture that had not changed
};

// Frame-to-frame times of the window frames drawn back to back while the game ran (paced
// idle frames and skipped ones break the chain and are not counted).
struct FrameTimes {
    long long frames = 0;  // intervals measured
    double meanMs = 0;
    double p95Ms = 0;  // 95th percentile, to a quarter millisecond
};

class RenderSystem : public System {
public:
    RenderSystem();                         // headless: no context until one is asked for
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
    FrameTimes frameTimes() const;
    // Records one frame-to-frame time as a drawn window frame does (tests, benchmarks).
    void RecordFrameTime(double ms);

    // Steps the quality level (QualitySettings) down while the window's frames miss the
    // budget, from the current level; `changed` hears each new level, with `finished` once
    // the level is kept. Only a window measures: false (and nothing happens) without one.
    using TuningListener = std::function<void(int level, bool finished)>;
    bool StartQualityTuning(const QualityTuner::Options& options, TuningListener changed);
    bool qualityTuning() const { return tuner_.running(); }
    void StopQualityTuning() { tuner_.Stop(); }  // unfinished: the listener hears nothing
    // The next Render() draws even an unchanged flat picture (the window was exposed).
    void RequestRedraw() { redrawRequested_ = true; }
    static RenderSystem* Current();  // the engine's render system, or null
    // Where `now` draws other pixels than `before` (x, y, width, height in the commands'
    // pixels, bottom-left origin, a little padded), when that is a small part of `screen`
    // and only quads changed; empty when the whole picture should be drawn again.
    static std::optional<glm::vec4> ChangedRect(const std::vector<Draw2DCommand>& before,
                                                const std::vector<Draw2DCommand>& now, glm::ivec2 screen);
    // Window frames drawn only where they changed (see ChangedRect), since the start.
    long long partialFrames() const { return partialFrames_; }
    // Window frames skipped in a row since the last drawn one (a still screen).
    int stillFrames() const { return stillFrames_; }

private:
    void DrawFrame(glm::ivec2 size, bool present);
    // What a quality look draws as here (the desktop's stretch rule, the driver's samples).
    QualityLook DrawnLook(QualityLook look) const;
    bool ProcessCaptures();

    Window* window_ = nullptr;
    std::unique_ptr<OffscreenContext> offscreen_;
    std::unique_ptr<GlRenderer> gl_;
    glm::ivec2 headlessSize_{1280, 720};  // headless: the pretend drawable
    glm::ivec2 lastScreen_{0, 0};         // Screen's size when last looked at
    std::string contextError_;
    RenderStats stats_;
    bool triedOffscreen_ = false;
    bool redrawRequested_ = true;
    uint64_t lastSignature_ = 0;
    uint64_t lastSceneSignature_ = 0;          // the same without the 2D commands
    std::vector<Draw2DCommand> lastCommands_;  // the 2D of the last drawn window frame
    long long partialFrames_ = 0;
    int stillFrames_ = 0;
    struct Capture {
        std::string path;
        int superSize = 1;
    };
    std::vector<Capture> captures_;

    // Frame times: a histogram of quarter milliseconds up to 250 ms (the last bin holds
    // everything longer), so the percentile costs no sorting and no growing memory.
    static constexpr int kTimeBins = 1001;
    std::array<uint32_t, kTimeBins> timeBins_{};
    double timeSumMs_ = 0;
    long long timedFrames_ = 0;
    std::chrono::steady_clock::time_point lastPresent_{};
    bool chained_ = false;  // the last Render() drew and presented a running frame
    bool idleFrame_ = false;
    QualityTuner tuner_;
    TuningListener tuningListener_;
    // The render scale as the platform's surface takes it (phones); desktops stretch.
    float surfaceScaleAsked_ = 1.0f;
    bool surfaceScaled_ = false;
    glm::ivec2 surfacePixels_{0, 0};
    int msaaInUse_ = 0;
    float scaleInUse_ = 1.0f;
};

}  // namespace rv
