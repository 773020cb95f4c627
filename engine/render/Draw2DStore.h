// What Draw2D keeps between the UI's calls and the renderer's 2D pass: the textures and the
// frame's command list. A texture's pixels stay on the CPU only until the pass uploads them
// when the texture has a painter that can make them again; lazy textures are painted the
// first time a quad uses them. Internal.
#pragma once
#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <unordered_map>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Image.h"

namespace rv {

struct Draw2DCommand {
    enum class Kind { Quad, Clip, Viewport };
    Kind kind = Kind::Quad;
    glm::vec4 rect{0.0f};  // quad or clip rect, pixels; viewport as floats
    glm::vec4 uv{0, 0, 1, 1};
    glm::vec4 color{1.0f};
    float degrees = 0.0f;
    TextureId texture = 0;
};

class Draw2DStore {
public:
    struct Texture {
        Image image;            // pixels not uploaded yet (or kept: no painter)
        TexturePainter paint;   // empty: a plain texture whose pixels are kept
        glm::ivec2 size{1, 1};  // px
        bool smooth = true;
        uint32_t glName = 0;
        uint64_t generation = 0;  // context generation of glName
        bool dirty = true;
        int paints = 0;  // times the painter ran (a plain texture counts 1)
        // Where a sample can be anything but clear, in uv (v0 = top), worked out at upload
        // from the pixels: a box and four 45-degree corner cuts (u+v and u-v ranges). Quads
        // are drawn clipped to it, so round art pays no blending for its clear corners.
        // Unset for coverage pages (their quads are cut tight already) and white fallbacks.
        struct Hull {
            glm::vec4 box{0, 0, 1, 1};         // u0, v0, u1, v1
            glm::vec4 diagonals{0, 2, -1, 1};  // min, max of u+v; min, max of u-v
            bool clear = false;                // no texel can show: nothing to draw
        };
        bool hasHull = false;
        Hull hull;
    };
    // The hull of an RGBA picture (see Texture::Hull), allowing for bilinear filtering.
    static Texture::Hull HullOf(const Image& rgba);

    static Draw2DStore& Get();

    TextureId Create(const Image& image, bool smooth);
    TextureId CreateLazy(glm::ivec2 size, TexturePainter paint, bool smooth);
    void Update(TextureId id, const Image& image);
    void Repaint(TextureId id);
    void Release(TextureId id);
    Texture* Find(TextureId id);
    glm::ivec2 Size(TextureId id) const;
    // The pixels to upload: painted now when the texture has none (null: nothing valid;
    // the texture draws white).
    const Image* Pixels(Texture& t);
    // After an upload: drop the CPU pixels a painter can make again.
    static void Uploaded(Texture& t);
    size_t CpuBytes() const;

    // Commands of a frame no renderer took are dropped when the next frame submits, so a UI
    // running without a render system cannot pile them up. The first quad that uses a lazy
    // texture paints it, with or without a GPU, so what is painted is what is shown.
    void Push(const Draw2DCommand& c) {
        if (const int64_t f = Time::FrameCount(); f != pendingFrame_) {
            pending_.clear();
            pendingFrame_ = f;
        }
        if (c.texture != 0 && c.texture != lastTouched_) Touch(c.texture);
        pending_.push_back(c);
    }
    // The renderer takes the frame's commands; they stay as `last` for redraws (screenshots).
    void EndFrame() {
        last_.swap(pending_);
        pending_.clear();
    }
    const std::vector<Draw2DCommand>& pending() const { return pending_; }
    const std::vector<Draw2DCommand>& last() const { return last_; }
    void DropPending() { pending_.clear(); }

    glm::ivec2 screenSize{1280, 720};
    uint64_t version = 0;  // bumped by every texture change (the renderer's unchanged-frame test)

    // GL names whose deletion waits for the renderer (Release may run without a context).
    std::vector<uint32_t> deadGlNames;
    uint64_t deadGeneration = 0;

private:
    void Touch(TextureId id);

    int64_t pendingFrame_ = -1;
    TextureId lastTouched_ = 0;  // quads come in runs of one texture: skip the look-up
    std::unordered_map<TextureId, Texture> textures_;
    TextureId next_ = 1;
    std::vector<Draw2DCommand> pending_, last_;
};

}  // namespace rv
