// Per-camera drawing on GL ES 3. Opaque renderers are grouped by mesh and shader kind and
// drawn instanced (one call for sixty cars sharing a body mesh); per-renderer material
// values travel in the instance data, so property blocks do not break batches. Every
// camera draws straight into the frame target: a "LensCorrection" effect bends the
// vertices (LensBend in the 3D shaders) and blacks the ring outside the bent picture,
// so a VR eye costs no full-screen pass; any other effect is a plain copy, so none at all.
#include "engine/render/GlRenderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraEffect.h"
#include "engine/render/GlShaderSources.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"

namespace rv {
namespace {
// Draws the enabled cameras' views and then the 2D commands over them. DrawFrame picks the target,
// the window or an offscreen one, and hands scaled or multisampled window frames to
// DrawLookedFrame; both run DrawCamera, which fills the frame block and draws opaque meshes, sky,
// transparent meshes, particles and the lens mask in that order. A camera's mesh instances share
// one buffer, which DrawInstances reads by offset. Mesh and texture names carry the generation of
// the context that made them, and a mismatch with the live one leads to a new upload. Create comes
// first, with a GL context current.
uint64_t gLiveGeneration = 0;
// Starts at 1 because 0 stands for no live renderer, and it only grows, so names of an old context
// do not match a new one.
uint64_t gNextGeneration = 1;

// Copied as it is into the uniform buffer, so its fields must keep the order and alignment of the
// shaders' Frame block; a mat4 and seven vec4s leave no gaps, 64 + 7 * 16 = 176 bytes.
struct FrameBlock {
    glm::mat4 viewProj;
    glm::vec4 camPos, lightDir, lightColor, ambient, fogColor, fogParams;
    glm::vec4 lens;  // k, kcube, viewport aspect, on (0/1)
};
constexpr GLuint kFrameBinding = 0;
// Segments per side of the black ring around a bent eye: its inner edge is a polyline
// through the bent border, a fraction of a pixel inside the true curve at this count.
constexpr int kLensMaskCells = 16;

void* Offset(size_t bytes) { return reinterpret_cast<void*>(bytes); }
}  // namespace

uint64_t GlRenderer::LiveGeneration() { return gLiveGeneration; }

// Deletes the names only while the context that made them is live; in another context the same
// numbers may belong to other objects. The record is cleared either way, so a second call deletes
// nothing.
void GlRenderer::ReleaseMesh(Mesh::Gpu& gpu) {
    if (gpu.contextGeneration != 0 && gpu.contextGeneration == gLiveGeneration) {
        if (gpu.vao) glDeleteVertexArrays(1, &gpu.vao);
        if (gpu.vbo) glDeleteBuffers(1, &gpu.vbo);
        if (gpu.ibo) glDeleteBuffers(1, &gpu.ibo);
    }
    gpu = {};
}

// The generation is raised before Init so that what Init creates belongs to it; when Init fails,
// destroying `r` sets it back to 0.
std::unique_ptr<GlRenderer> GlRenderer::Create(std::string& error) {
    std::unique_ptr<GlRenderer> r(new GlRenderer());
    gLiveGeneration = gNextGeneration++;
    if (!r->Init(error)) return nullptr;
    return r;
}

GlRenderer::~GlRenderer() {
    ReportOverdraw();
    FreeTarget(frame_);
    FreeTarget(msaa_);
    GLuint buffers[] = {frameUbo_, instanceVbo_, particleVbo_, skyVbo_};
    glDeleteBuffers(4, buffers);
    GLuint vaos[] = {particleVao_, emptyVao_, skyVao_};
    glDeleteVertexArrays(3, vaos);
    // Meshes still holding names of this context will see the generation change and
    // upload again under the next one; their old names die with the context.
    gLiveGeneration = 0;
}

bool GlRenderer::Init(std::string& error) {
    // Only the 2D pass is built here: the splash's first frame needs nothing else. The 3D
    // programs follow one per frame from the second frame on (or when first used), so
    // with an empty shader cache their compiles do not hold up the first picture.
    if (!pass2D_.Init(error)) return false;
    InitOverdraw();
    GLint align = 0;
    glGetIntegerv(GL_UNIFORM_BUFFER_OFFSET_ALIGNMENT, &align);
    align = std::max(align, 16);
    blockStride_ = (sizeof(FrameBlock) + static_cast<size_t>(align) - 1) / static_cast<size_t>(align) *
                   static_cast<size_t>(align);
    glGenBuffers(1, &frameUbo_);
    glGenBuffers(1, &instanceVbo_);
    glGenVertexArrays(1, &emptyVao_);
    glGenVertexArrays(1, &particleVao_);
    glGenBuffers(1, &particleVbo_);
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
    const GLsizei stride = 10 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, Offset(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, Offset(6 * sizeof(float)));
    InitSky();
    glBindVertexArray(0);
    return true;
}

bool GlRenderer::Ready(GlProgram& p) {
    if (p.built()) return true;
    if (p.failed()) return false;
    struct Source {
        GlProgram* program;
        const char *name, *vertex, *fragment;
    };
    using S = GlShaderSources;
    const Source sources[] = {
        {&litPlain_, "plain", S::kPlainVertex, S::kPlainFragment},
        {&skyDraw_, "sky", S::kSkyDrawVertex, S::kSkyFragment},
        {&sky_, "sky capture", S::kSkyVertex, S::kSkyFragment},
        {&particle_, "particle", S::kParticleVertex, S::kParticleFragment},
        {&lensMask_, "lens mask", S::kLensMaskVertex, S::kLensMaskFragment},
        {&lit_, "textured", S::kLitVertex, S::kLitFragment},
    };
    for (const Source& s : sources) {
        if (s.program != &p) continue;
        std::string error;
        std::vector<const char*> feedback;
        if (&p == &sky_) feedback = {"v_color", "v_dir"};
        if (!p.Build(S::kFrameBlock, s.vertex, s.fragment, error, feedback)) {
            Log::Error("render: the {} shader does not build, what needs it is not drawn: {}", s.name, error);
            return false;
        }
        p.BindBlock("Frame", kFrameBinding);
        if (&p == &lit_) {
            lit_.Use();
            glUniform1i(lit_.Uniform("u_tex"), 0);
        }
        return true;
    }
    return false;
}

void GlRenderer::PrebuildNextProgram() {
    // In the order a driving scene first needs them; the textured program waits for a
    // textured mesh (the game draws none today).
    GlProgram* const order[] = {&litPlain_, &skyDraw_, &sky_, &particle_, &lensMask_};
    for (GlProgram* p : order) {
        if (p->built() || p->failed()) continue;
        Ready(*p);
        return;
    }
}

void GlRenderer::DrawFrame(glm::ivec2 size, glm::ivec2 screen, const std::vector<Draw2DCommand>& commands,
                           RenderStats& stats, bool toWindow, FrameLook look) {
    stats = {};
    if (framesDrawn_++ > 0) PrebuildNextProgram();
    look.renderScale = std::clamp(look.renderScale, 0.25f, 1.0f);
    look.msaaSamples = look.msaaSamples > 1 ? std::min(look.msaaSamples, MaxSamples()) : 0;
    if (look.msaaSamples < 2) look.msaaSamples = 0;
    // A window frame without anti-aliasing lets the multisampled target go: at 1280x720 with
    // 4 samples it holds ~30 MB, and the start-up screens draw at the highest level before
    // the player's level is known, so a menu would otherwise carry it for good.
    if (toWindow && look.msaaSamples == 0 && msaa_.fbo) FreeTarget(msaa_);
    const glm::vec4 limit = limitNext_;
    limitNext_ = glm::vec4(0);
    lastPartial_ = false;
    if (toWindow && (look.renderScale < 0.999f || look.msaaSamples > 1)) {
        frameKept_ = false;
        return DrawLookedFrame(size, screen, commands, stats, look);
    }
    // Straight into the window's back buffer when it can: a full-screen copy per frame is
    // a large share of a frame on software GL. Captures at another size, and headless
    // runs, use the offscreen target.
    bool kept = false;
    if (toWindow && WindowHasDepth()) {
        windowTarget_.size = size;
        out_ = &windowTarget_;
        drewToWindow_ = true;
        presented_ = false;
    } else {
        if (toWindow) drewToWindow_ = false;
        kept = toWindow && frameKept_ && frame_.fbo && frame_.size == size;
        EnsureTarget(frame_, size);
        out_ = &frame_;
    }
    // Only the changed part of a still screen (a blinking label) is drawn again over the
    // kept picture; software GL pays for every pixel a frame covers.
    bound_ = glm::ivec4(0);
    if (kept && limit.z > 0 && limit.w > 0) {
        const glm::vec2 scale = glm::vec2(size) / glm::vec2(glm::max(screen, glm::ivec2(1)));
        const glm::ivec2 lo =
            glm::max(glm::ivec2(glm::floor(glm::vec2(limit.x, limit.y) * scale)), glm::ivec2(0));
        const glm::ivec2 hi =
            glm::min(glm::ivec2(glm::ceil(glm::vec2(limit.x + limit.z, limit.y + limit.w) * scale)), size);
        if (hi.x > lo.x && hi.y > lo.y) {
            bound_ = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
            lastPartial_ = true;
        }
    }
    pass2D_.SetBound(bound_);
    glBindFramebuffer(GL_FRAMEBUFFER, out_->fbo);
    glViewport(0, 0, size.x, size.y);
    Scissor(glm::ivec4(0));
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, overdraw_ ? 0.0f : 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawnRects_.clear();
    DrawCameras(size, stats);
    CountOverdraw(size);
    glDisable(GL_BLEND);
    glBindFramebuffer(GL_FRAMEBUFFER, out_->fbo);
    int quads = 0;
    stats.drawCalls += pass2D_.Draw(commands, size, screen, quads);
    stats.quads2D = quads;
    bound_ = glm::ivec4(0);
    pass2D_.SetBound(bound_);
    glDisable(GL_SCISSOR_TEST);
    frameKept_ = toWindow && out_ == &frame_;
}

void GlRenderer::Scissor(glm::ivec4 r) { ScissorWithin(r, bound_); }

void GlRenderer::DrawLookedFrame(glm::ivec2 size, glm::ivec2 screen,
                                 const std::vector<Draw2DCommand>& commands, RenderStats& stats,
                                 FrameLook look) {
    const glm::ivec2 scene =
        look.renderScale < 0.999f
            ? glm::max(glm::ivec2(glm::round(glm::vec2(size) * look.renderScale)), glm::ivec2(1))
            : size;
    const bool msaa = look.msaaSamples > 1;
    if (msaa) EnsureMsaaTarget(msaa_, scene, look.msaaSamples);
    if (!msaa || scene != size) EnsureTarget(frame_, scene);
    out_ = msaa ? &msaa_ : &frame_;
    glBindFramebuffer(GL_FRAMEBUFFER, out_->fbo);
    glViewport(0, 0, scene.x, scene.y);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawnRects_.clear();
    DrawCameras(scene, stats);
    // Multisampled pixels are resolved at their own size (GL ES cannot stretch while it
    // resolves); a smaller picture is then stretched into the window.
    if (msaa && scene != size) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, msaa_.fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frame_.fbo);
        glBlitFramebuffer(0, 0, scene.x, scene.y, 0, 0, scene.x, scene.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    const Target& from = msaa && scene == size ? msaa_ : frame_;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, scene.x, scene.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                      scene == size ? GL_NEAREST : GL_LINEAR);
    windowTarget_.size = size;
    out_ = &windowTarget_;
    drewToWindow_ = true;
    presented_ = false;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    int quads = 0;
    stats.drawCalls += pass2D_.Draw(commands, size, screen, quads);
    stats.quads2D = quads;
}

void GlRenderer::DrawCameras(glm::ivec2 size, RenderStats& stats) {
    const RenderSettings& rs = RenderSettings::Get();
    eyes_.clear();
    for (Camera* cam : Camera::AllEnabled()) {
        const glm::ivec4 pr = cam->PixelRect(size);
        if (pr.z <= 0 || pr.w <= 0) continue;
        CameraEffect* effect = cam->gameObject()->GetComponent<CameraEffect>();
        Eye e;
        e.cam = cam;
        e.rect = pr;
        e.lens = effect && effect->isActiveAndEnabled() && effect->shaderName == "LensCorrection";
        // The camera's matrices use the logical screen's aspect; the supersized target has the same.
        e.viewProj = cam->ViewProjection();
        e.pos = cam->transform()->position();
        e.block = eyes_.size() * blockStride_;
        eyes_.push_back(e);
    }
    if (eyes_.empty()) return;
    // Every camera's Frame block in one upload before any draw: rewriting a buffer that
    // queued draws still read makes software GL finish them first.
    blocks_.assign(eyes_.size() * blockStride_, 0);
    FrameBlock fb;
    if (Light* l = Light::Main()) {
        fb.lightDir = glm::vec4(glm::normalize(l->direction()), 0.0f);
        fb.lightColor = glm::vec4(l->color * l->intensity, 1.0f);
    } else {
        glm::vec3 d =
            glm::length(rs.sunDirection) > 1e-6f ? glm::normalize(rs.sunDirection) : glm::vec3(0, -1, 0);
        fb.lightDir = glm::vec4(d, 0.0f);
        fb.lightColor = glm::vec4(rs.sunColor * rs.sunIntensity, 1.0f);
    }
    fb.ambient = glm::vec4(rs.ambientLight, 1.0f);
    fb.fogColor = glm::vec4(rs.fogColor, 1.0f);
    fb.fogParams = glm::vec4(rs.fogStartDistance, rs.fogEndDistance, rs.fog ? 1.0f : 0.0f, 0.0f);
    for (const Eye& e : eyes_) {
        fb.viewProj = e.viewProj;
        fb.camPos = glm::vec4(e.pos, 1.0f);
        // The bend needs k, kcube >= 0 to have one answer for every point.
        const CameraEffect* effect = e.lens ? e.cam->gameObject()->GetComponent<CameraEffect>() : nullptr;
        fb.lens = effect ? glm::vec4(std::max(effect->GetFloat("_k", 0.0f), 0.0f),
                                     std::max(effect->GetFloat("_kcube", 0.0f), 0.0f),
                                     static_cast<float>(e.rect.z) / static_cast<float>(e.rect.w), 1.0f)
                         : glm::vec4(0.0f);
        std::memcpy(blocks_.data() + e.block, &fb, sizeof(FrameBlock));
    }
    glBindBuffer(GL_UNIFORM_BUFFER, frameUbo_);
    glBufferData(GL_UNIFORM_BUFFER, static_cast<GLsizeiptr>(blocks_.size()), blocks_.data(), GL_STREAM_DRAW);
    for (size_t i = 0; i < eyes_.size();) {
        const int n = i + 1 < eyes_.size() && SharesView(eyes_[i], eyes_[i + 1]) ? 2 : 1;
        DrawView(&eyes_[i], n, stats);
        stats.cameras += n;
        i += static_cast<size_t>(n);
    }
}

void GlRenderer::DrawView(const Eye* eyes, int count, RenderStats& stats) {
    const RenderSettings& rs = RenderSettings::Get();
    Collect(eyes, count, stats);
    const int particles = BuildParticles(*eyes[0].cam);
    glBindFramebuffer(GL_FRAMEBUFFER, out_->fbo);
    for (int e = 0; e < count; ++e) {
        const Eye& eye = eyes[e];
        Camera& cam = *eye.cam;
        const glm::ivec4 pr = eye.rect;
        glViewport(pr.x, pr.y, pr.z, pr.w);
        Scissor(pr);
        glDepthMask(GL_TRUE);
        glBindBufferRange(GL_UNIFORM_BUFFER, kFrameBinding, frameUbo_, static_cast<GLintptr>(eye.block),
                          sizeof(FrameBlock));
        // The frame's depth was cleared as it began: a camera whose viewport no camera
        // before it drew into skips its own depth clear, which for a part of the frame (a
        // VR eye) software GL would do as a drawn rectangle.
        const bool depthClean =
            std::none_of(drawnRects_.begin(), drawnRects_.end(), [&](const glm::ivec4& r) {
                return pr.x < r.x + r.z && r.x < pr.x + pr.z && pr.y < r.y + r.w && r.y < pr.y + pr.w;
            });
        drawnRects_.push_back(pr);
        switch (cam.clearFlags) {
            case CameraClearFlags::Skybox:
                if (!depthClean) glClear(GL_DEPTH_BUFFER_BIT);
                if (!rs.sky) {
                    glClearColor(rs.fogColor.r, rs.fogColor.g, rs.fogColor.b, overdraw_ ? 0.0f : 1.0f);
                    glClear(GL_COLOR_BUFFER_BIT);
                }
                break;
            case CameraClearFlags::SolidColor:
                glClearColor(cam.backgroundColor.r, cam.backgroundColor.g, cam.backgroundColor.b,
                             overdraw_ ? 0.0f : cam.backgroundColor.a);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                break;
            case CameraClearFlags::Depth:
                if (!depthClean) glClear(GL_DEPTH_BUFFER_BIT);
                break;
            case CameraClearFlags::Nothing: break;
        }
        // The sky goes after the opaque meshes (drawn at the far plane, depth-tested) so only
        // the pixels they leave open pay for it; transparent meshes and particles follow.
        // A bent eye's black ring goes first, on the near plane: nothing behind it is shaded.
        const bool sky = cam.clearFlags == CameraClearFlags::Skybox && rs.sky;
        if (eye.lens) DrawLensMask(stats);
        DrawEye(eye, e, sky, e == 0, stats);
        if (particles > 0) {
            DrawParticleVerts();
            ++stats.drawCalls;
            stats.particles += particles;
        }
        Scissor(glm::ivec4(0));
    }
}

void GlRenderer::Upload(Mesh& mesh) {
    Mesh::Gpu& g = mesh.gpu();
    if (g.contextGeneration == gLiveGeneration && g.uploadedVersion == mesh.version() && g.vao) return;
    if (g.contextGeneration != gLiveGeneration) g = {};  // names from a context that is gone
    if (mesh.cpuDataReleased() && mesh.triangleCount() > 0) {
        static bool said = false;
        if (!said)
            Log::Error("render: mesh '{}' must be uploaded again but its data was freed; it is not drawn",
                       mesh.name);
        said = true;
    }
    const MeshData& d = mesh.data();
    const size_t n = d.positions.size();
    std::vector<float> buf;
    buf.reserve(n * 12);
    for (const auto& p : d.positions) buf.insert(buf.end(), {p.x, p.y, p.z});
    for (size_t i = 0; i < n; ++i) {
        glm::vec3 v = d.normals.empty() ? glm::vec3(0, 1, 0) : d.normals[i];
        buf.insert(buf.end(), {v.x, v.y, v.z});
    }
    for (size_t i = 0; i < n; ++i) {
        glm::vec4 c = d.colors.empty() ? glm::vec4(1.0f) : d.colors[i];
        buf.insert(buf.end(), {c.r, c.g, c.b, c.a});
    }
    for (size_t i = 0; i < n; ++i) {
        glm::vec2 t = d.uvs.empty() ? glm::vec2(0.0f) : d.uvs[i];
        buf.insert(buf.end(), {t.x, t.y});
    }
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
    }
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(buf.size() * sizeof(float)), buf.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, Offset(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 0, Offset(n * 3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, 0, Offset(n * 6 * sizeof(float)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, 0, Offset(n * 10 * sizeof(float)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(d.indices.size() * sizeof(uint32_t)),
                 d.indices.data(), GL_STATIC_DRAW);
    for (GLuint loc = 4; loc <= 10; ++loc) {
        glEnableVertexAttribArray(loc);
        glVertexAttribDivisor(loc, 1);
    }
    glBindVertexArray(0);
    g.indexCount = static_cast<uint32_t>(d.indices.size());
    g.contextGeneration = gLiveGeneration;
    g.uploadedVersion = mesh.version();
    if (releaseMeshData_) mesh.ReleaseCpuData();
}

// Needs the mesh uploaded and its instances already in `instanceVbo_`. ES 3.0 draws have no
// first-instance argument, so the instance pointers are moved instead: with `first` 3 they start 3
// * sizeof(Instance) bytes in.
void GlRenderer::DrawInstances(Mesh& mesh, size_t first, size_t count, RenderStats& stats) {
    Mesh::Gpu& g = mesh.gpu();
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    const size_t base = first * sizeof(Instance);
    const GLsizei stride = sizeof(Instance);
    for (int i = 0; i < 4; ++i)
        glVertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, stride, Offset(base + i * sizeof(glm::vec4)));
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(Instance, color)));
    glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(Instance, albedo)));
    glVertexAttribPointer(10, 4, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(Instance, params)));
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(g.indexCount), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(count));
    ++stats.drawCalls;
    stats.triangles += static_cast<long long>(g.indexCount / 3) * static_cast<long long>(count);
}

void GlRenderer::DrawEye(const Eye& view, int eye, bool sky, bool skyUniforms, RenderStats& stats) {
    auto drawSky = [&] {
        if (!sky) return;
        DrawSky(view.viewProj, skyUniforms);
        ++stats.drawCalls;
    };
    if (instances_.empty()) return drawSky();
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    NoBlend();
    glFrontFace(GL_CW);  // our meshes wind clockwise seen from the front
    glCullFace(GL_BACK);
    // Redundant state is skipped: llvmpipe revalidates its pipeline on every change.
    LitState state;
    for (Group& g : groups_) {
        if (g.count[eye] == 0) continue;
        auto [mesh, lit, texture, doubleSided] = g.key;
        if (!UseLit(state, lit, texture, doubleSided)) continue;
        Upload(*mesh);
        DrawInstances(*mesh, g.first[eye], g.count[eye], stats);
    }
    glDisable(GL_CULL_FACE);
    drawSky();
    const unsigned bit = 1u << eye;
    bool blending = false;
    state = {};
    for (size_t i = 0; i < blended_.size(); ++i) {
        const Blended& b = blended_[i];
        if (!(b.eyes & bit)) continue;
        if (!blending) {
            Blend(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
            blending = true;
        }
        if (!UseLit(state, b.lit, b.texture, b.doubleSided)) continue;
        Upload(*b.mesh);
        DrawInstances(*b.mesh, blendedFirst_ + i, 1, stats);
    }
    if (blending) {
        glDepthMask(GL_TRUE);
        NoBlend();
    }
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
}

bool GlRenderer::UseLit(LitState& state, bool lit, TextureId texture, bool doubleSided) {
    // Untextured surfaces (most of the game) take the program without a texture fetch.
    GlProgram& prog = texture == 0 ? litPlain_ : lit_;
    if (state.program != &prog) {
        if (!Ready(prog)) return false;
        prog.Use();
        state.program = &prog;
        state.lit = -1;
        state.sides = -1;
    }
    if (state.cull != (doubleSided ? 0 : 1)) {
        if (doubleSided) glDisable(GL_CULL_FACE);
        else glEnable(GL_CULL_FACE);
        state.cull = doubleSided ? 0 : 1;
    }
    if (&prog == &litPlain_ && state.sides != (doubleSided ? 1 : 0)) {
        glUniform1f(prog.Uniform("u_twoSided"), doubleSided ? 1.0f : 0.0f);
        state.sides = doubleSided ? 1 : 0;
    }
    if (state.lit != (lit ? 1 : 0)) {
        glUniform1f(prog.Uniform("u_lit"), lit ? 1.0f : 0.0f);
        state.lit = lit ? 1 : 0;
    }
    if (texture != 0 && state.texture != texture) {
        glBindTexture(GL_TEXTURE_2D, pass2D_.Texture(texture));
        state.texture = texture;
    }
    return true;
}

void GlRenderer::DrawLensMask(RenderStats& stats) {
    if (!Ready(lensMask_)) return;
    lensMask_.Use();
    glUniform1i(lensMask_.Uniform("u_cells"), kLensMaskCells);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    glDepthMask(GL_TRUE);
    NoBlend();
    glDisable(GL_CULL_FACE);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 4 * kLensMaskCells * 6);
    glBindVertexArray(0);
    ++stats.drawCalls;
    glDepthFunc(GL_LEQUAL);
}

}  // namespace rv
