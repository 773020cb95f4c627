// 2D drawing: quads become two triangles each on the CPU (rotation included), uploaded
// once per frame; quads that do not overlap are grouped by texture, so a HUD of plates,
// icons and texts draws in a handful of calls. Clip rects become scissor boxes; a viewport command maps the
// whole screen layout into that viewport (one copy of the HUD per VR eye).
#include "engine/render/Gl2DPass.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

#include "engine/render/GlRenderer.h"
#include "engine/render/GlShaderSources.h"

namespace rv {

bool Gl2DPass::Init(std::string& error) {
    if (!program_.Build(nullptr, GlShaderSources::k2DVertex, GlShaderSources::k2DFragment, error))
        return false;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    const uint8_t px[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return true;
}

Gl2DPass::~Gl2DPass() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (white_) glDeleteTextures(1, &white_);
}

uint32_t Gl2DPass::Texture(TextureId id) {
    Draw2DStore& store = Draw2DStore::Get();
    if (!store.deadGlNames.empty()) {
        if (store.deadGeneration == GlRenderer::LiveGeneration())
            glDeleteTextures(static_cast<GLsizei>(store.deadGlNames.size()), store.deadGlNames.data());
        store.deadGlNames.clear();
    }
    if (id == 0) return white_;
    Draw2DStore::Texture* t = store.Find(id);
    if (!t) return white_;
    const uint64_t gen = GlRenderer::LiveGeneration();
    if (t->glName && t->generation != gen) t->glName = 0;  // made under a context that is gone
    if (!t->glName) {
        glGenTextures(1, &t->glName);
        t->generation = gen;
        t->dirty = true;
    }
    glBindTexture(GL_TEXTURE_2D, t->glName);
    if (t->dirty) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        static const uint8_t kWhite[4] = {255, 255, 255, 255};
        const Image* px = store.Pixels(*t);
        if (px && px->channels == 1) {
            // Coverage only (the glyph atlas): a quarter of the memory of RGBA, sampled as
            // white with the coverage as alpha so the shader needs no second path.
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, px->width, px->height, 0, GL_RED, GL_UNSIGNED_BYTE,
                         px->rgba.data());
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
        } else if (px) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, px->width, px->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         px->rgba.data());
        } else {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, kWhite);
        }
        const GLint filter = t->smooth ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        t->dirty = false;
        t->hasHull = px && px->channels == 4;
        if (t->hasHull) t->hull = Draw2DStore::HullOf(*px);
        Draw2DStore::Uploaded(*t);
    }
    return t->glName;
}

bool Gl2DPass::Clip(Item& it, const glm::vec4& uv, const Draw2DStore::Texture::Hull& hull) {
    if (hull.clear) return false;
    // The quad in uv, cut by the hull's box and diagonals (Sutherland-Hodgman, convex in,
    // convex out); then every corner mapped back to the screen by the quad's own affine map.
    const float du = uv.z - uv.x, dv = uv.w - uv.y;
    if (std::abs(du) < 1e-6f || std::abs(dv) < 1e-6f) return true;
    const glm::vec2 lo = glm::min(glm::vec2(uv.x, uv.y), glm::vec2(uv.z, uv.w));
    const glm::vec2 hi = glm::max(glm::vec2(uv.x, uv.y), glm::vec2(uv.z, uv.w));
    const glm::vec4 b = hull.box;
    const glm::vec4 d = hull.diagonals;
    // Nothing to cut: the quad lies inside the hull's box and clear of every diagonal.
    if (lo.x >= b.x && lo.y >= b.y && hi.x <= b.z && hi.y <= b.w && lo.x + lo.y >= d.x &&
        hi.x + hi.y <= d.y && lo.x - hi.y >= d.z && hi.x - lo.y <= d.w)
        return true;
    // Half-planes a.u + b.v <= c.
    const glm::vec3 planes[8] = {{-1, 0, -b.x},  {1, 0, b.z}, {0, -1, -b.y}, {0, 1, b.w},
                                 {-1, -1, -d.x}, {1, 1, d.y}, {-1, 1, -d.z}, {1, -1, d.w}};
    glm::vec2 poly[kMaxCorners + 8], next[kMaxCorners + 8];
    int n = 4;
    poly[0] = {uv.x, uv.w}, poly[1] = {uv.z, uv.w}, poly[2] = {uv.z, uv.y}, poly[3] = {uv.x, uv.y};
    for (const glm::vec3& pl : planes) {
        int m = 0;
        for (int i = 0; i < n; ++i) {
            const glm::vec2 a = poly[i], c = poly[(i + 1) % n];
            const float fa = pl.x * a.x + pl.y * a.y - pl.z, fc = pl.x * c.x + pl.y * c.y - pl.z;
            if (fa <= 0) next[m++] = a;
            if ((fa < 0 && fc > 0) || (fa > 0 && fc < 0)) next[m++] = a + (c - a) * (fa / (fa - fc));
        }
        n = m;
        if (n < 3) return false;
        std::copy(next, next + n, poly);
    }
    // Eight half-planes cut a rectangle into at most eight corners.
    if (n > kMaxCorners) return true;
    const glm::vec2 origin = it.p[0], ex = it.p[1] - it.p[0],
                    ey = it.p[3] - it.p[0];  // u right, v up the screen
    for (int i = 0; i < n; ++i) {
        const float s = (poly[i].x - uv.x) / du, t = (uv.w - poly[i].y) / dv;
        it.p[i] = origin + ex * s + ey * t;
        it.uv[i] = poly[i];
    }
    it.corners = n;
    return true;
}

void Gl2DPass::Layer(std::vector<Item>& items) {
    if (items.size() < 2 || items.size() > kMaxReordered) return;
    // A quad's layer is one above the highest earlier quad it overlaps, so two quads of one
    // layer never overlap and may be drawn in any order: each layer's quads go texture by
    // texture. What overlaps keeps its order, so the picture is the same with fewer draws.
    for (size_t i = 0; i < items.size(); ++i) {
        Item& q = items[i];
        int layer = 0;
        for (size_t j = 0; j < i; ++j) {
            const Item& e = items[j];
            if (e.layer >= layer && q.lo.x < e.hi.x && e.lo.x < q.hi.x && q.lo.y < e.hi.y && e.lo.y < q.hi.y)
                layer = e.layer + 1;
        }
        q.layer = layer;
    }
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.texture != b.texture) return a.texture < b.texture;
        return a.index < b.index;
    });
}

int Gl2DPass::Draw(const std::vector<Draw2DCommand>& commands, glm::ivec2 target, glm::ivec2 screen,
                   int& quads) {
    int calls = 0;
    quads = 0;
    if (commands.empty()) return 0;
    const glm::vec2 scale = glm::vec2(target) / glm::vec2(glm::max(screen, glm::ivec2(1)));
    const glm::vec2 screenF(glm::max(screen, glm::ivec2(1)));

    // First every vertex of the frame, then one buffer upload and the draws in order: a
    // fresh buffer per batch costs llvmpipe far more than the few bytes it carries.
    std::vector<Vertex>& verts = verts_;
    std::vector<Step>& steps = steps_;
    std::vector<Item>& items = items_;
    verts.clear();
    steps.clear();
    items.clear();
    auto flush = [&] {
        Layer(items);
        for (const Item& it : items) {
            if (steps.empty() || steps.back().kind != Step::Kind::Draw || steps.back().texture != it.texture)
                steps.push_back(
                    {Step::Kind::Draw, glm::vec4(0), it.texture, static_cast<int>(verts.size()), 0});
            for (int i = 1; i + 1 < it.corners; ++i) {
                verts.push_back({it.p[0], it.uv[0], it.color});
                verts.push_back({it.p[i], it.uv[i], it.color});
                verts.push_back({it.p[i + 1], it.uv[i + 1], it.color});
            }
            steps.back().count += 3 * (it.corners - 2);
        }
        quads += static_cast<int>(items.size());
        items.clear();
    };
    for (const Draw2DCommand& c : commands) {
        if (c.kind == Draw2DCommand::Kind::Clip || c.kind == Draw2DCommand::Kind::Viewport) {
            flush();
            steps.push_back({c.kind == Draw2DCommand::Kind::Clip ? Step::Kind::Clip : Step::Kind::Viewport,
                             c.rect, 0, 0, 0});
            continue;
        }
        // Quads wholly off the screen (slid-out panels, a VR copy beyond its eye) draw nothing.
        if (c.degrees == 0.0f && (c.rect.x >= screenF.x || c.rect.y >= screenF.y ||
                                  c.rect.x + c.rect.z <= 0 || c.rect.y + c.rect.w <= 0))
            continue;
        Item it;
        it.texture = Texture(c.texture);
        it.color = c.color;
        it.index = static_cast<int>(items.size());
        // Corners counter-clockwise from the bottom-left; v0 is the top of the image.
        it.p[0] = {c.rect.x, c.rect.y};
        it.p[1] = {c.rect.x + c.rect.z, c.rect.y};
        it.p[2] = {c.rect.x + c.rect.z, c.rect.y + c.rect.w};
        it.p[3] = {c.rect.x, c.rect.y + c.rect.w};
        it.uv[0] = {c.uv.x, c.uv.w}, it.uv[1] = {c.uv.z, c.uv.w}, it.uv[2] = {c.uv.z, c.uv.y},
        it.uv[3] = {c.uv.x, c.uv.y};
        if (c.degrees != 0.0f) {
            // Positive degrees turn clockwise on screen, like a steering wheel turned right.
            const glm::vec2 centre{c.rect.x + c.rect.z * 0.5f, c.rect.y + c.rect.w * 0.5f};
            const float a = -glm::radians(c.degrees), cs = std::cos(a), sn = std::sin(a);
            for (auto& q : it.p) {
                glm::vec2 d = q - centre;
                q = centre + glm::vec2(d.x * cs - d.y * sn, d.x * sn + d.y * cs);
            }
        }
        // Clear parts of the picture (round buttons' corners, a pedal's sides) cost blending
        // on every pixel and add nothing: the quad shrinks to where its texture can show.
        if (const Draw2DStore::Texture* tex = c.texture ? Draw2DStore::Get().Find(c.texture) : nullptr;
            tex && tex->hasHull && !Clip(it, c.uv, tex->hull))
            continue;
        it.lo = it.hi = it.p[0];
        for (int i = 1; i < it.corners; ++i)
            it.lo = glm::min(it.lo, it.p[i]), it.hi = glm::max(it.hi, it.p[i]);
        items.push_back(it);
    }
    flush();
    if (verts.empty()) return 0;

    program_.Use();
    glUniform2f(program_.Uniform("u_screen"), static_cast<float>(screen.x), static_cast<float>(screen.y));
    glUniform1i(program_.Uniform("u_tex"), 0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(Vertex)), verts.data(),
                 GL_STREAM_DRAW);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Scissor(glm::ivec4(0));
    glViewport(0, 0, target.x, target.y);
    glActiveTexture(GL_TEXTURE0);
    for (const Step& st : steps) {
        if (st.kind == Step::Kind::Clip) {
            if (st.rect.z <= 0 || st.rect.w <= 0) {
                Scissor(glm::ivec4(0));
            } else {
                Scissor({static_cast<int>(std::floor(st.rect.x * scale.x)),
                         static_cast<int>(std::floor(st.rect.y * scale.y)),
                         std::max(1, static_cast<int>(std::ceil(st.rect.z * scale.x))),
                         std::max(1, static_cast<int>(std::ceil(st.rect.w * scale.y)))});
            }
        } else if (st.kind == Step::Kind::Viewport) {
            if (st.rect.z <= 0 || st.rect.w <= 0) glViewport(0, 0, target.x, target.y);
            else
                glViewport(static_cast<GLint>(st.rect.x * scale.x), static_cast<GLint>(st.rect.y * scale.y),
                           static_cast<GLsizei>(st.rect.z * scale.x),
                           static_cast<GLsizei>(st.rect.w * scale.y));
        } else if (st.count > 0) {
            glBindTexture(GL_TEXTURE_2D, st.texture);
            glDrawArrays(GL_TRIANGLES, st.first, st.count);
            ++calls;
        }
    }
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, target.x, target.y);
    glBindVertexArray(0);
    return calls;
}

void ScissorWithin(glm::ivec4 r, glm::ivec4 bound) {
    if (bound.z <= 0) {
        if (r.z <= 0) {
            glDisable(GL_SCISSOR_TEST);
        } else {
            glEnable(GL_SCISSOR_TEST);
            glScissor(r.x, r.y, r.z, r.w);
        }
        return;
    }
    if (r.z <= 0) r = bound;
    const glm::ivec2 lo = glm::max(glm::ivec2(r.x, r.y), glm::ivec2(bound.x, bound.y));
    const glm::ivec2 hi =
        glm::min(glm::ivec2(r.x + r.z, r.y + r.w), glm::ivec2(bound.x + bound.z, bound.y + bound.w));
    glEnable(GL_SCISSOR_TEST);
    glScissor(lo.x, lo.y, std::max(0, hi.x - lo.x), std::max(0, hi.y - lo.y));
}

void Gl2DPass::Scissor(glm::ivec4 r) const { ScissorWithin(r, bound_); }

}  // namespace rv
