// The glyph cache: rasterised glyphs packed into single-channel pages (coverage only, each
// uploaded through Draw2D as its own texture, which keeps no copy once the GPU has it).
// Glyphs are keyed by font, glyph id and pixel size, so one glyph at two sizes is two
// entries. Pages are added as the cache grows, up to a memory cap; past it the page used
// longest ago (never one drawn this frame) is emptied and refilled. A glyph too big for a
// shared page gets a page of its own.
#pragma once
#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Draw2D.h"
#include "engine/render/Image.h"

namespace rv::ui {

// Texture ids that text quads carry until the UI system swaps in the atlas pages' own (the
// pages are uploaded after every text of the frame has added its glyphs): page 0 is
// kFontAtlasTexture, page i is kFontAtlasTexture - i.
constexpr int kMaxFontAtlasPages = 64;
constexpr TextureId kFontAtlasTexture = 0xFFFFFFFFu;
constexpr TextureId FontAtlasPageTexture(int page) {
    return kFontAtlasTexture - static_cast<TextureId>(page);
}
constexpr bool IsFontAtlasTexture(TextureId id) {
    return id > kFontAtlasTexture - static_cast<TextureId>(kMaxFontAtlasPages);
}
constexpr int FontAtlasPageOf(TextureId id) { return static_cast<int>(kFontAtlasTexture - id); }

struct AtlasGlyph {
    glm::vec4 uv{0};        // u0, v0, u1, v1
    glm::ivec2 size{0};     // px
    glm::ivec2 bearing{0};  // left, top (px from the pen, y up)
    int page = -1;          // atlas page holding it; -1 for a glyph with no ink
};

class FontAtlas {
public:
    static constexpr size_t kDefaultMemoryCap = size_t{32} << 20;  // bytes of pages

    static FontAtlas& Get();
    // `pageSize`: side of a shared page (px); `memoryCap`: bytes the pages may hold before
    // old ones are reused (a frame that needs more still gets it).
    explicit FontAtlas(int pageSize = 1024, size_t memoryCap = kDefaultMemoryCap);
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    // The cached glyph, rasterised on first use; null if the font is missing. The glyph's
    // page counts as used this frame.
    const AtlasGlyph* Find(int fontId, uint32_t glyph, int pixelSize);
    // A new frame: the pages its texts draw from (Find, Touch) are the ones kept.
    void BeginFrame();
    // A text drawing glyphs it placed earlier says so: true when `page` still holds what it
    // did at `pageGeneration` (it is then used this frame), false when it was emptied since.
    bool Touch(int page, int pageGeneration);
    int pageGeneration(int page) const;
    // Frees every page not used this frame (the low-memory answer); returns the bytes freed.
    // What shows now stays; anything else is rasterised again when next drawn.
    size_t Trim();
    void SetMemoryCap(size_t bytes);
    size_t memoryCap() const { return memoryCap_; }

    // Sends the pages that changed to the GPU (no-op headless); returns page 0's texture.
    TextureId Upload();
    // The texture of `page` (0 when it has none yet or was freed).
    TextureId PageTexture(int page) const;
    TextureId texture() const { return PageTexture(0); }
    const rv::Image& page(int index = 0) const;  // one channel: coverage 0..255
    int PageCount() const;                       // pages holding memory now
    size_t MemoryBytes() const;                  // bytes of those pages
    size_t GlyphCount() const { return glyphs_.size(); }
    int generation() const { return generation_; }  // bumped each time every page is cleared
    void Clear();

private:
    struct Page {
        // Shared with the texture's painter, which copies it for an upload (and makes
        // nothing once the page is gone). Null when the page was freed.
        std::shared_ptr<rv::Image> image;
        int penX = 1, penY = 1, rowHeight = 0;
        bool single = false;  // holds one oversized glyph
        bool dirty = false;
        int generation = 0;          // bumped each time its glyphs are dropped
        uint64_t lastUsed = 0;       // frame
        TextureId texture = 0;       // 0 until uploaded
        std::vector<uint64_t> keys;  // glyphs on it, dropped with it
    };
    // Room for a w x h glyph: its page and top-left corner; -1 when none is left.
    int Place(int w, int h, glm::ivec2& at);
    int NewPage(int width, int height, bool single);
    void FreePage(int index);
    bool ReclaimFor(size_t bytes);

    int pageSize_;
    size_t memoryCap_;
    std::vector<Page> pages_;
    std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
    uint64_t frame_ = 1;
    uint64_t warnedFrame_ = 0;
    int generation_ = 0;
};

}  // namespace rv::ui
