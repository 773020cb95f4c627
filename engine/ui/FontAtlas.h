// The glyph cache: rasterised glyphs packed into one single-channel texture (coverage only,
// uploaded through Draw2D, which keeps no copy once the GPU has it). Glyphs are keyed by
// font, glyph id and pixel size. When the page is full it is cleared and refilled with
// what is drawn next.
#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <unordered_map>

#include "engine/render/Draw2D.h"
#include "engine/render/Image.h"

namespace rv::ui {

// Texture id that text quads carry until the UI system swaps in the atlas page's own
// (the page is uploaded after every text of the frame has added its glyphs).
constexpr TextureId kFontAtlasTexture = 0xFFFFFFFFu;

struct AtlasGlyph {
    glm::vec4 uv{0};        // u0, v0, u1, v1
    glm::ivec2 size{0};     // px
    glm::ivec2 bearing{0};  // left, top (px from the pen, y up)
};

class FontAtlas {
public:
    static FontAtlas& Get();
    explicit FontAtlas(int pageSize = 1024);
    ~FontAtlas();

    // The cached glyph, rasterised on first use; null if the font is missing.
    const AtlasGlyph* Find(int fontId, uint32_t glyph, int pixelSize);
    // Sends the page to the GPU when it changed (no-op headless); returns the texture.
    TextureId Upload();
    TextureId texture() const { return texture_; }
    const rv::Image& page() const { return *page_; }  // one channel: coverage 0..255
    size_t GlyphCount() const { return glyphs_.size(); }
    int generation() const { return generation_; }  // bumped each time the page is cleared
    void Clear();

private:
    // Shared with the texture's painter, which copies it for an upload (and makes nothing
    // once the atlas is gone).
    std::shared_ptr<rv::Image> page_;
    std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
    int penX_ = 1, penY_ = 1, rowHeight_ = 0;
    bool dirty_ = true;
    TextureId texture_ = 0;
    bool hasTexture_ = false;
    int generation_ = 0;
};

}  // namespace rv::ui
