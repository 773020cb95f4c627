// The render service: picks the target (window, offscreen context, or none), keeps the
// cameras' and Draw2D's idea of the screen size current, draws, captures and presents.
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StateDump.h"
#include "engine/platform/Letterbox.h"
#include "engine/platform/QualitySettings.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SurfaceScale.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraEffect.h"
#include "engine/render/Draw2DStore.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Window.h"

namespace rv {
namespace {
RenderSystem* gCurrent = nullptr;
constexpr int kMaxTargetSide = 16384;  // pixels; larger screenshots are refused
// Render scales above this are drawn at full size where the renderer stretches the picture itself.
constexpr float kStretchPaysAtOrBelow = 0.55f;
}  // namespace

RenderSystem* RenderSystem::Current() { return gCurrent; }

RenderSystem::RenderSystem() {
    gCurrent = this;
    lastScreen_ = {Screen::width(), Screen::height()};
    RenderSettings::Reset();
    Camera::SetScreenSize(headlessSize_);
    Draw2DStore::Get().screenSize = headlessSize_;
    // The last frame's figures go into the runner's dump, so a slow scene can be read
    // from a plain run without a profiler.
    StateDump::SetSection("render", [this] {
        const RenderStats& s = stats_;
        nlohmann::json j{{"context", gl_ != nullptr},
                         {"frames", s.frames},
                         {"cameras", s.cameras},
                         {"drawCalls", s.drawCalls},
                         {"visibleRenderers", s.visibleRenderers},
                         {"culledRenderers", s.culledRenderers},
                         {"particles", s.particles},
                         {"quads2D", s.quads2D},
                         {"triangles", s.triangles}};
        // Only windows skip frames; headless dumps stay as they were.
        if (s.skippedFrames > 0) j["skippedFrames"] = s.skippedFrames;
        if (window_ && gl_) {
            j["qualityLevel"] = QualitySettings::GetQualityLevel();
            j["quality"] = QualitySettings::levelName();
            j["renderScale"] = scaleInUse_;
            j["msaa"] = msaaInUse_;
            j["qualityTuning"] = tuner_.running();
            const FrameTimes t = frameTimes();
            if (t.frames > 0) {
                j["timedFrames"] = t.frames;
                j["frameMs"] = std::round(t.meanMs * 100.0) / 100.0;
                j["frameMsP95"] = t.p95Ms;
            }
        }
        return j;
    });
}

RenderSystem::RenderSystem(Window* window) : RenderSystem() {
    window_ = window;
    if (window_) {
        window_->MakeCurrent();
        gl_ = GlRenderer::Create(contextError_);
        if (!gl_) Log::Error("render: the built-in shaders do not build: {}", contextError_);
        else gl_->SetReleaseMeshData(true);
        BeginFrame();
    }
}

RenderSystem::~RenderSystem() {
    gl_.reset();  // GL objects go before their context
    offscreen_.reset();
    if (gCurrent == this) {
        gCurrent = nullptr;
        StateDump::RemoveSection("render");
    }
}

bool RenderSystem::hasContext() const { return gl_ != nullptr; }

namespace {
glm::ivec2 GameSize(glm::ivec2 drawable) {
    const ViewRect r = Letterbox::Fit(drawable.x, drawable.y);
    return {r.width, r.height};
}
}  // namespace

// A fingerprint of what a frame without 3D content shows: the 2D commands, the texture
// versions, the cameras' clears and matrices, the sky and the target size. Two equal
// fingerprints draw the same picture (FNV-1a style over the values, a 64-bit word at a
// time: each step is a bijection of the hash, so one changed value always changes it; a
// still menu takes this every frame, over a thousand 2D commands).
static uint64_t FrameSignature(glm::ivec2 size, bool withCommands = true) {
    uint64_t h = 1469598103934665603ull;
    auto i = [&h](int64_t v) { h = (h ^ static_cast<uint64_t>(v)) * 1099511628211ull; };
    // Values are compared to 1/1024 (of a pixel, a colour step, a matrix entry): a camera
    // easing at the pause time scale moves by far less and must not count as a change.
    auto f = [&](float v) {
        i(std::isfinite(v) ? static_cast<int64_t>(std::llround(static_cast<double>(v) * 1024.0)) : 0);
    };
    auto v3 = [&](const glm::vec3& v) { f(v.x), f(v.y), f(v.z); };
    auto v4 = [&](const glm::vec4& v) { f(v.x), f(v.y), f(v.z), f(v.w); };
    i(size.x), i(size.y);
    const Draw2DStore& store = Draw2DStore::Get();
    i(static_cast<int64_t>(store.version));
    if (withCommands) {
        for (const Draw2DCommand& c : store.last()) {
            i(static_cast<int64_t>(c.kind)), i(c.texture);
            v4(c.rect), v4(c.uv), v4(c.color), f(c.degrees);
        }
    }
    for (Camera* cam : Camera::AllEnabled()) {
        i(static_cast<int64_t>(cam->clearFlags));
        v4(cam->backgroundColor);
        const glm::mat4 vp = cam->ViewProjection();
        for (int k = 0; k < 4; ++k) v4(vp[k]);
        const glm::ivec4 r = cam->PixelRect(size);
        i(r.x), i(r.y), i(r.z), i(r.w);
        const CameraEffect* fx = cam->gameObject()->GetComponent<CameraEffect>();
        i(fx && fx->isActiveAndEnabled() ? 1 : 0);
    }
    // Any mesh or particle system that could show makes the picture not flat.
    int64_t live = 0;
    for (const MeshRenderer* m : MeshRenderer::All()) live += m->isActiveAndEnabled() ? 1 : 0;
    for (const ParticleSystem* p : ParticleSystem::All()) live += p->isActiveAndEnabled() ? 1 : 0;
    i(live);
    const RenderSettings& rs = RenderSettings::Get();
    i(rs.fog ? 1 : 0), i(rs.sky ? 1 : 0);
    v3(rs.ambientLight), v3(rs.fogColor), v3(rs.skyTop), v3(rs.skyHorizon), v3(rs.skyBottom);
    v3(rs.sunDirection), v3(rs.sunColor), f(rs.sunIntensity), f(rs.sunSize);
    f(rs.fogStartDistance), f(rs.fogEndDistance);
    return h;
}

glm::ivec2 RenderSystem::targetSize() const {
    return GameSize(window_ ? window_->DrawableSize() : headlessSize_);
}

void RenderSystem::SetHeadlessSize(glm::ivec2 size) {
    headlessSize_ = glm::clamp(size, glm::ivec2(1), glm::ivec2(kMaxTargetSide));
    if (!window_) {
        Camera::SetScreenSize(targetSize());
        Draw2DStore::Get().screenSize = targetSize();
    }
}

bool RenderSystem::EnsureOffscreen(glm::ivec2 size) {
    if (gl_) return true;
    if (window_) return false;  // a window whose shaders failed: nothing better to try
    if (triedOffscreen_) return false;
    triedOffscreen_ = true;
    SetHeadlessSize(size);
    offscreen_ = OffscreenContext::Create(contextError_);
    if (!offscreen_) {
        Log::Warn("render: {}", contextError_);
        return false;
    }
    gl_ = GlRenderer::Create(contextError_);
    if (!gl_) {
        Log::Error("render: the built-in shaders do not build: {}", contextError_);
        offscreen_.reset();
        return false;
    }
    Log::Info("render: offscreen context on {}", offscreen_->renderer());
    return true;
}

void RenderSystem::BeginFrame() {
    // The drawable is read every frame so a resized window needs no event plumbing. A
    // headless run follows the screen when it changes (a scripted resize, full screen).
    if (!window_) {
        const glm::ivec2 screen{Screen::width(), Screen::height()};
        if (screen != lastScreen_) {
            lastScreen_ = screen;
            headlessSize_ = glm::clamp(screen, glm::ivec2(1), glm::ivec2(kMaxTargetSide));
        }
    }
    const glm::ivec2 size = targetSize();
    Camera::SetScreenSize(size);
    Draw2DStore::Get().screenSize = size;
}

void RenderSystem::Render() {
    Draw2DStore::Get().EndFrame();
    if (!gl_ && !captures_.empty()) EnsureOffscreen(headlessSize_);
    if (!gl_) {
        if (!captures_.empty()) {
            Log::Warn("render: {} screenshot(s) dropped, no GL context", captures_.size());
            captures_.clear();
        }
        return;
    }
    // A window frame is skipped when its picture cannot have changed: a flat one (menus,
    // loading screens: no meshes or particles last frame) whose fingerprint is the last
    // drawn one's, or a paced idle frame (the game is paused, its 3D world stands still)
    // whose flat parts (UI, cameras) are unchanged. Software GL spends tens of milliseconds
    // on every frame otherwise. Screenshots always draw.
    const Engine* engine = Engine::Current();
    const bool idle = engine && !engine->drawingThisFrame();
    const glm::ivec2 size = targetSize();
    idleFrame_ = idle;
    if (captures_.empty()) {
        if (!window_) {
            if (idle) return;
        } else {
            const uint64_t signature = FrameSignature(size);
            const bool flat = stats_.visibleRenderers == 0 && stats_.particles == 0;
            if ((flat || idle) && !redrawRequested_ && signature == lastSignature_) {
                ++stats_.skippedFrames;
                ++stillFrames_;
                chained_ = false;
                return;
            }
            lastSignature_ = signature;
            // A flat picture whose cameras, sky, textures and size stand still changed only
            // in its 2D: the renderer draws just that part again when it kept the last frame.
            const uint64_t scene = FrameSignature(size, false);
            if (flat && !redrawRequested_ && scene == lastSceneSignature_)
                if (const auto rect = ChangedRect(lastCommands_, Draw2DStore::Get().last(), size))
                    gl_->LimitNextFrameTo(*rect);
            lastSceneSignature_ = scene;
        }
    }
    redrawRequested_ = false;
    stillFrames_ = 0;
    DrawFrame(size, window_ != nullptr);
    if (window_) {
        lastCommands_ = Draw2DStore::Get().last();
        if (gl_->lastFramePartial()) ++partialFrames_;
    }
}

std::optional<glm::vec4> RenderSystem::ChangedRect(const std::vector<Draw2DCommand>& before,
                                                   const std::vector<Draw2DCommand>& now, glm::ivec2 screen) {
    auto same = [](const Draw2DCommand& a, const Draw2DCommand& b) {
        return a.kind == b.kind && a.texture == b.texture && a.rect == b.rect && a.uv == b.uv &&
               a.color == b.color && a.degrees == b.degrees;
    };
    // A viewport moves the quads after it into another frame of pixels.
    for (const auto* list : {&before, &now})
        for (const Draw2DCommand& c : *list)
            if (c.kind == Draw2DCommand::Kind::Viewport) return std::nullopt;
    const size_t n = std::min(before.size(), now.size());
    size_t head = 0, tail = 0;
    while (head < n && same(before[head], now[head])) ++head;
    while (tail < n - head && same(before[before.size() - 1 - tail], now[now.size() - 1 - tail])) ++tail;
    if (head == before.size() && head == now.size()) return std::nullopt;  // the change is elsewhere
    glm::vec2 lo{1e30f}, hi{-1e30f};
    for (const auto* list : {&before, &now}) {
        for (size_t k = head; k < list->size() - tail; ++k) {
            const Draw2DCommand& c = (*list)[k];
            if (c.kind != Draw2DCommand::Kind::Quad) return std::nullopt;  // a clip changed
            glm::vec2 a{c.rect.x, c.rect.y}, b{c.rect.x + c.rect.z, c.rect.y + c.rect.w};
            if (c.degrees != 0.0f) {  // turned about its centre: the circle it sweeps
                const glm::vec2 centre = (a + b) * 0.5f;
                const float r = glm::length(glm::vec2(c.rect.z, c.rect.w)) * 0.5f;
                a = centre - glm::vec2(r), b = centre + glm::vec2(r);
            }
            lo = glm::min(lo, glm::min(a, b)), hi = glm::max(hi, glm::max(a, b));
        }
    }
    // Two pixels of room for filtering at the edges; off-screen parts cost nothing.
    lo = glm::max(glm::floor(lo) - 2.0f, glm::vec2(0));
    hi = glm::min(glm::ceil(hi) + 2.0f, glm::vec2(screen));
    if (hi.x <= lo.x || hi.y <= lo.y) return std::nullopt;
    const glm::vec2 extent = hi - lo;
    // Past a third of the screen a whole frame costs about the same.
    if (extent.x * extent.y > static_cast<float>(screen.x) * static_cast<float>(screen.y) / 3.0f)
        return std::nullopt;
    return glm::vec4(lo, extent);
}

void RenderSystem::DrawFrame(glm::ivec2 size, bool present) {
    const long long frames = stats_.frames, skipped = stats_.skippedFrames;
    // A letterboxed window is drawn offscreen at the game's size and copied into its band.
    const glm::ivec2 drawable = window_ ? window_->DrawableSize() : size;
    const ViewRect view = Letterbox::Fit(drawable.x, drawable.y);
    const bool letterboxed = window_ && !Letterbox::IsFull(view, drawable.x, drawable.y);
    const bool toWindow = present && window_ && !letterboxed;
    // The quality level's look, for frames straight into the window. Where the platform
    // scales a smaller surface up (a phone), the surface itself shrinks and is drawn whole.
    FrameLook look;
    glm::ivec2 drawSize = size;
    if (toWindow) {
        const QualityLook q = QualitySettings::currentLook();
        if (q.renderScale != surfaceScaleAsked_) {
            surfaceScaleAsked_ = q.renderScale;
            surfaceScaled_ = SurfaceScale::Apply(window_->handle(), q.renderScale, surfacePixels_);
        }
        const QualityLook drawn = DrawnLook(q);
        look.msaaSamples = drawn.msaaSamples;
        if (surfaceScaled_) {
            drawSize = surfacePixels_;
            look.renderScale = 1.0f;
        } else {
            look.renderScale = drawn.renderScale;
        }
        scaleInUse_ = drawn.renderScale;
        msaaInUse_ = drawn.msaaSamples;
    }
    gl_->DrawFrame(drawSize, size, Draw2DStore::Get().last(), stats_, toWindow, look);
    stats_.frames = frames + 1;
    stats_.skippedFrames = skipped;
    ProcessCaptures();
    if (present && window_) {
        if (letterboxed) gl_->PresentInto(drawable, {view.x, view.y, view.width, view.height});
        else gl_->Present(drawable);
        window_->SwapBuffers();
        // Frame to frame while the game runs: a paced idle frame or a skipped one between
        // breaks the chain, so pauses and still menus do not count as slow frames.
        const auto now = std::chrono::steady_clock::now();
        if (chained_ && !idleFrame_)
            RecordFrameTime(std::chrono::duration<double, std::milli>(now - lastPresent_).count());
        lastPresent_ = now;
        chained_ = !idleFrame_;
    }
}

QualityLook RenderSystem::DrawnLook(QualityLook q) const {
    q.renderScale = std::clamp(q.renderScale, 0.25f, 1.0f);
    // Stretching a picture up costs a full-window pass on software GL: measured at
    // 1280x720 on two cores, 0.75 of the size ran no faster than the full size, half the
    // size about 15% faster. Between the two the full size is drawn. A surface the
    // platform scales (a phone's) takes every scale as it is.
    if (!surfaceScaled_ && q.renderScale > kStretchPaysAtOrBelow) q.renderScale = 1.0f;
    q.msaaSamples = gl_ && q.msaaSamples > 1 ? std::min(q.msaaSamples, gl_->MaxSamples()) : 0;
    if (q.msaaSamples < 2) q.msaaSamples = 0;  // the driver has none to give
    return q;
}

void RenderSystem::RecordFrameTime(double ms) {
    if (!std::isfinite(ms) || ms < 0) return;
    const int bin = std::min(static_cast<int>(ms * 4.0), kTimeBins - 1);
    ++timeBins_[static_cast<size_t>(bin)];
    timeSumMs_ += ms;
    ++timedFrames_;
    // The tuner measures driving: frames with the 3D world in them.
    if (tuner_.running() && stats_.visibleRenderers > 0 && tuner_.AddFrame(static_cast<float>(ms))) {
        const int level = tuner_.level();
        if (level != QualitySettings::GetQualityLevel()) {
            QualitySettings::SetQualityLevel(level);
            Log::Info("render: quality level {} (\"{}\") from the measured frame times", level,
                      QualitySettings::levelName());
        }
        if (tuningListener_) tuningListener_(level, !tuner_.running());
    }
}

FrameTimes RenderSystem::frameTimes() const {
    FrameTimes t;
    t.frames = timedFrames_;
    if (timedFrames_ == 0) return t;
    t.meanMs = timeSumMs_ / static_cast<double>(timedFrames_);
    const long long rank = (timedFrames_ * 95 + 99) / 100;  // the frame at or under which 95% lie
    long long seen = 0;
    for (int b = 0; b < kTimeBins; ++b) {
        seen += timeBins_[static_cast<size_t>(b)];
        if (seen >= rank) {
            t.p95Ms = (b + 1) / 4.0;  // the bin's upper edge
            break;
        }
    }
    return t;
}

bool RenderSystem::StartQualityTuning(const QualityTuner::Options& options, TuningListener changed) {
    if (!window_ || !gl_) return false;
    QualityTuner::Options o = options;
    if (!o.sameLook)
        o.sameLook = [this](int a, int b) {
            const QualityLook x = DrawnLook(QualitySettings::look(a)),
                              y = DrawnLook(QualitySettings::look(b));
            return x.renderScale == y.renderScale && x.msaaSamples == y.msaaSamples;
        };
    tuner_.Start(QualitySettings::GetQualityLevel(), o);
    tuningListener_ = std::move(changed);
    return true;
}

void RenderSystem::QueueCapture(const std::string& path, int superSize) {
    captures_.push_back({path, std::clamp(superSize, 1, 8)});
}

bool RenderSystem::ProcessCaptures() {
    if (captures_.empty()) return true;
    bool ok = true;
    auto list = std::move(captures_);
    captures_.clear();
    Image frame;
    bool haveFrame = false;
    for (const Capture& c : list) {
        Image img;
        if (c.superSize == 1) {
            if (!haveFrame) haveFrame = gl_->ReadFrame(frame);
            if (!haveFrame) {
                ok = false;
                continue;
            }
            img = frame;
        } else if (!RenderToImage(img, c.superSize)) {
            ok = false;
            continue;
        }
        if (ScreenCapture::WritePng(img, c.path))
            Log::Info("screenshot: {} ({}x{})", c.path, img.width, img.height);
        else ok = false;
    }
    return ok;
}

bool RenderSystem::FlushCaptures() {
    if (captures_.empty()) return true;
    if (!gl_ && !EnsureOffscreen(headlessSize_)) {
        Log::Warn("render: {} screenshot(s) dropped, no GL context", captures_.size());
        captures_.clear();
        return false;
    }
    const long long frames = stats_.frames, skipped = stats_.skippedFrames;
    gl_->DrawFrame(targetSize(), targetSize(), Draw2DStore::Get().last(), stats_);
    stats_.frames = frames;
    stats_.skippedFrames = skipped;
    return ProcessCaptures();
}

bool RenderSystem::RenderToImage(Image& out, int superSize) {
    if (!gl_ && !EnsureOffscreen(headlessSize_)) return false;
    superSize = std::clamp(superSize, 1, 8);
    const glm::ivec2 screen = targetSize();
    glm::ivec2 size = screen * superSize;
    if (size.x > kMaxTargetSide || size.y > kMaxTargetSide) {
        Log::Warn("render: a {}x{} picture is too large; drawn at the screen size", size.x, size.y);
        size = screen;
    }
    RenderStats scratch;
    gl_->DrawFrame(size, screen, Draw2DStore::Get().last(), scratch);
    return gl_->ReadFrame(out);
}

bool RenderSystem::ReadFrame(Image& out) {
    if (!gl_) return false;
    if (gl_->ReadFrame(out)) return true;
    // A window frame is drawn into the back buffer, which the swap gives away: draw the
    // same scene again offscreen.
    return window_ && RenderToImage(out, 1);
}

void RenderSystem::Finish() {
    if (gl_) gl_->Finish();
}

}  // namespace rv
