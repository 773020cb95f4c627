// The GL ES 3 back end of the render system: frame targets, the built-in programs and the
// per-camera passes. Exists only while a context is current. Internal to engine/render.
#pragma once
#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/Draw2DStore.h"
#include "engine/render/Gl2DPass.h"
#include "engine/render/GlProgram.h"
#include "engine/render/Image.h"
#include "engine/render/Mesh.h"

namespace rv {

class Camera;
struct RenderStats;

// How a window frame's 3D picture is drawn: at a share of the window's pixels (stretched
// up into it; the 2D on top stays sharp at full size) and with multisampled edges.
struct FrameLook {
    float renderScale = 1.0f;  // 0.25..1 of each side
    int msaaSamples = 0;       // 0 (none), 2 or 4
    bool operator==(const FrameLook&) const = default;
};

class GlRenderer {
public:
    // Needs a current GL ES 3 context; null with a reason when the shaders do not build.
    static std::unique_ptr<GlRenderer> Create(std::string& error);
    ~GlRenderer();

    // Non-zero while a renderer (and so its context) is alive; GPU objects remember it.
    static uint64_t LiveGeneration();
    static void ReleaseMesh(Mesh::Gpu& gpu);

    // Draws every camera, then the 2D commands laid out for `screen`, into the frame
    // target of `size` pixels: the window's back buffer when `toWindow` (and it has a
    // depth buffer; `size` must then be the drawable size), else the offscreen target.
    // `look` applies to window frames only; captures and headless frames are drawn plain.
    void DrawFrame(glm::ivec2 size, glm::ivec2 screen, const std::vector<Draw2DCommand>& commands,
                   RenderStats& stats, bool toWindow = false, FrameLook look = {});
    // The next window frame may redraw only `rect` of the screen (x, y, width, height in
    // the 2D commands' pixels, bottom-left origin; the caller vouches that nothing else
    // changed). Taken when that frame goes, whole size, into the kept offscreen target that
    // holds the last window frame; otherwise the frame is drawn whole.
    void LimitNextFrameTo(glm::vec4 rect) { limitNext_ = rect; }
    // Whether the last frame was drawn only in part (a limited one).
    bool lastFramePartial() const { return lastPartial_; }
    // Samples the driver allows for a multisampled frame target (0 when none).
    int MaxSamples();
    // Copies the offscreen frame target to the default framebuffer of `windowSize` (no-op
    // when the frame was drawn into the window).
    void Present(glm::ivec2 windowSize);
    // Copies the offscreen frame target into `rect` (x, y, width, height; bottom-left
    // origin) of the default framebuffer, black around it: a letterboxed window.
    void PresentInto(glm::ivec2 windowSize, glm::ivec4 rect);
    // The last frame target's pixels, row 0 at the top; false for a window frame that has
    // been presented (its back buffer is undefined after the swap).
    bool ReadFrame(Image& out);
    void Finish();  // waits for the GPU
    // A window's renderer frees each mesh's CPU copy once it is uploaded (its context lives
    // as long as the game); an offscreen one keeps them, since its context may be made again.
    void SetReleaseMeshData(bool release) { releaseMeshData_ = release; }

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
    // A multisampled colour + depth target (renderbuffers), resolved by a blit.
    void EnsureMsaaTarget(Target& t, glm::ivec2 size, int samples);
    // The 3D of a window frame drawn at `look` into an offscreen target, then resolved and
    // stretched into the window, with the 2D drawn over it at full size.
    void DrawLookedFrame(glm::ivec2 size, glm::ivec2 screen, const std::vector<Draw2DCommand>& commands,
                         RenderStats& stats, FrameLook look);
    void FreeTarget(Target& t);
    // One camera's view in a frame: its viewport, matrices and Frame block (frameUbo_ holds
    // every camera's block, written once per frame, so no draw waits on a rewrite).
    struct Eye {
        Camera* cam = nullptr;
        glm::ivec4 rect{0};  // pixels
        glm::mat4 viewProj{1.0f};
        glm::vec3 pos{0.0f};  // world metres
        bool lens = false;    // bent by a "LensCorrection" effect
        size_t block = 0;     // byte offset of its Frame block in frameUbo_
    };
    void DrawCameras(glm::ivec2 size, RenderStats& stats);
    // Side-by-side cameras of one head (VR eyes): same layers, clearing and far plane,
    // looking the same way, with viewports apart. Such a pair shares one culling pass,
    // one sort and one instance upload.
    static bool SharesView(const Eye& a, const Eye& b);
    void DrawView(const Eye* eyes, int count, RenderStats& stats);
    void Collect(const Eye* eyes, int count, RenderStats& stats);
    void DrawEye(const Eye& view, int eye, bool sky, bool skyUniforms, RenderStats& stats);
    // `refresh`: the sky's look may have changed since the last capture (first eye of a frame).
    void DrawSky(const glm::mat4& viewProj, bool refresh);
    void InitSky();                   // the sky buffer and its vertex layout
    void CaptureSky();                // runs the sky shader into skyVbo_ when its look changed
    int BuildParticles(Camera& cam);  // particles made into particleVbo_; their count
    void DrawParticleVerts();
    struct LitState {
        const GlProgram* program = nullptr;
        int cull = -1, lit = -1, sides = -1;  // -1: not set yet
        TextureId texture = ~TextureId(0);
    };
    // False when the program the surface needs does not build (it is then not drawn).
    bool UseLit(LitState& state, bool lit, TextureId texture, bool doubleSided);
    // Builds one of the 3D programs the first time it is needed; false (logged once) when
    // it does not build.
    bool Ready(GlProgram& p);
    void PrebuildNextProgram();  // the next 3D program not built yet, if any
    void DrawInstances(Mesh& mesh, size_t first, size_t count, RenderStats& stats);
    void Upload(Mesh& mesh);
    void DrawLensMask(RenderStats& stats);
    // The overdraw count (GlRendererOverdraw.cpp): off unless ROADVANE_OVERDRAW is set.
    void InitOverdraw();
    // Blending on with these factors; while counting, the alpha adds one count instead.
    void Blend(unsigned src, unsigned dst, unsigned srcAlpha, unsigned dstAlpha);
    void NoBlend();                       // blending off (while counting: colours replaced)
    void CountOverdraw(glm::ivec2 size);  // the frame's counts into the histogram
    void ReportOverdraw();                // logs the histogram since the last report
    glm::ivec2 overdrawSize_{0};          // pixels of the last counted frame
    bool overdraw_ = false;
    std::array<long long, 5> overdrawHist_{};  // pixels shaded 0, 1, 2, 3, 4+ times
    long long overdrawShaded_ = 0, overdrawPixels_ = 0, overdrawFrames_ = 0;

    GlProgram lit_, litPlain_, particle_, sky_, skyDraw_, lensMask_;
    Gl2DPass pass2D_;
    bool WindowHasDepth();
    Target frame_;
    Target msaa_;
    int msaaSamples_ = 0;       // samples of msaa_
    int maxSamples_ = -1;       // -1: not asked yet
    Target windowTarget_;       // the default framebuffer (fbo 0), sized per frame
    Target* out_ = nullptr;     // where the current / last frame is drawn
    int windowDepthBits_ = -1;  // -1: not asked yet
    bool releaseMeshData_ = false;
    // Scissor to `r` (pixels) within the frame's bound, or to the bound alone / none at all
    // when r's width is 0; every scissor of a frame goes through here.
    void Scissor(glm::ivec4 r);
    glm::vec4 limitNext_{0};  // LimitNextFrameTo's rect (width 0: none)
    glm::ivec4 bound_{0};     // this frame's redrawn part (width 0: all of it)
    bool frameKept_ = false;  // frame_ holds the last window frame, whole
    bool lastPartial_ = false;
    long long framesDrawn_ = 0;
    bool drewToWindow_ = false;  // the last window frame went straight into the back buffer
    bool presented_ = false;     // ... and has been presented since
    uint32_t frameUbo_ = 0, instanceVbo_ = 0, particleVao_ = 0, particleVbo_ = 0, emptyVao_ = 0;
    // The sky's vertices as kSkyVertex made them, for the look in skyKey_ (colours, sun, clouds).
    uint32_t skyVao_ = 0, skyVbo_ = 0;
    using SkyKey = std::array<float, 20>;
    SkyKey skyKey_{};
    bool skyCaptured_ = false;
    size_t blockStride_ = 0;  // bytes between Frame blocks (the driver's offset alignment)
    std::vector<Eye> eyes_;
    std::vector<glm::ivec4> drawnRects_;  // viewports drawn into since the frame was cleared
    std::vector<unsigned char> blocks_;
    std::vector<Instance> instances_;
    // One opaque batch: a mesh drawn with one program state, instances nearest first. In a
    // pair of eyes the list runs (first eye only, both, second eye only), so each eye
    // draws one contiguous range of it.
    struct Sorted {
        float distance2;  // squared metres from the nearer eye to the nearest point of the bounds
        int order;        // 0 first eye only, 1 both, 2 second eye only
        Instance inst;
    };
    struct Group {
        std::tuple<Mesh*, bool, TextureId, bool> key;  // mesh, lit, texture, double-sided
        float order2;  // squared metres to the nearest instance's farthest bounds corner (draw order)
        std::vector<Sorted> list;
        size_t first[2] = {0, 0}, count[2] = {0, 0};  // each eye's range in instances_
    };
    std::vector<Group> groups_;
    // Transparent renderers, far to near, drawn one by one after the opaque groups.
    struct Blended {
        float distance;
        Mesh* mesh;
        TextureId texture;
        bool lit, doubleSided;
        unsigned eyes;  // bit per eye that sees it
        Instance inst;
    };
    std::vector<Blended> blended_;
    size_t blendedFirst_ = 0;  // index of the first transparent instance in instances_
    std::vector<float> particleVerts_;
};

}  // namespace rv
