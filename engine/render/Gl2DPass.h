// The 2D pass: Draw2D's commands drawn over the frame in order, batched while the texture,
// clip and viewport stay the same; one vertex upload per frame. Internal to the renderer.
#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/Draw2DStore.h"
#include "engine/render/GlProgram.h"

namespace rv {

// Scissor to `r` (pixels) inside `bound`, the part of the frame being redrawn; r's width 0
// means the bound alone, and a bound of width 0 means the whole frame (no scissor at all
// when r is empty too). The 2D pass and the 3D cameras clip through this one rule.
void ScissorWithin(glm::ivec4 r, glm::ivec4 bound);

class Gl2DPass {
public:
    bool Init(std::string& error);
    ~Gl2DPass();
    // `target`: pixels of the framebuffer; `screen`: logical screen pixels the quads use
    // (a supersized screenshot draws the same layout larger). Returns draw calls made.
    int Draw(const std::vector<Draw2DCommand>& commands, glm::ivec2 target, glm::ivec2 screen, int& quads);
    // GL name of a Draw2D texture, uploaded on first use (0 = the white texture).
    uint32_t Texture(TextureId id);
    uint32_t white() const { return white_; }
    // Limits the next draws to `bound` (target pixels, x, y, width, height, bottom-left
    // origin): a frame redrawn only where it changed. Width 0 lifts the limit.
    void SetBound(glm::ivec4 bound) { bound_ = bound; }
    // Scissor to `r` within the bound (r's width 0: the bound alone, or no scissor).
    void Scissor(glm::ivec4 r) const;

private:
    struct Vertex {
        glm::vec2 pos;
        glm::vec2 uv;
        glm::vec4 color;
    };
    // The frame's draws and state changes in order, over one vertex buffer.
    struct Step {
        enum class Kind { Draw, Clip, Viewport };
        Kind kind;
        glm::vec4 rect;    // clip or viewport rect (pixels of the logical screen)
        uint32_t texture;  // GL name (draws)
        int first, count;  // vertices (draws)
    };
    // One quad of a run between clip and viewport changes, before batching: its corners,
    // or fewer pixels when the texture's hull cuts it (a convex polygon, drawn as a fan).
    static constexpr int kMaxCorners = 8;
    struct Item {
        glm::vec2 p[kMaxCorners]{}, uv[kMaxCorners]{};  // corners past `corners` stay zero
        int corners = 4;
        glm::vec4 color;
        glm::vec2 lo, hi;  // screen bounds (px)
        uint32_t texture;  // GL name
        int index;         // submission order
        int layer = 0;
    };
    // Reorders a run so that quads of one texture that overlap nothing between them draw
    // together; past this many quads the run keeps its order (the test is quadratic).
    static constexpr size_t kMaxReordered = 1024;
    static void Layer(std::vector<Item>& items);
    // Cuts `it` (a quad of uv rect `uv`) to the texture's hull; false: nothing of it shows.
    static bool Clip(Item& it, const glm::vec4& uv, const Draw2DStore::Texture::Hull& hull);
    std::vector<Vertex> verts_;  // kept between frames so their storage is reused
    std::vector<Step> steps_;
    std::vector<Item> items_;

    glm::ivec4 bound_{0};
    GlProgram program_;
    uint32_t vao_ = 0, vbo_ = 0, white_ = 0;
};

}  // namespace rv
