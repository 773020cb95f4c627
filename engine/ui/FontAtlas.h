// The glyph cache: rasterised glyphs packed into single-channel pages (coverage only, each
// uploaded through Draw2D as its own texture, which keeps no copy once the GPU has it).
// Glyphs are keyed by font, glyph id and pixel size, so one glyph at two sizes is two
// entries. Pages are added as the cache grows, up to a memory cap; past it the page used
// longest ago (never one drawn this frame) is emptied and refilled. A glyph too big for a
// shared page gets a page of its own.
// Beside a glyph the cache can keep its outline: the four copies an outlined text draws,
// shifted by the outline's offsets and blended in the outline's alpha, baked into one
// coverage so the text draws one outline quad per glyph instead of four.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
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

// Where an outlined text draws the four outline copies of a glyph, in whole pixels from the
// glyph's own quad: x to the right and to the left, y up and down (either may be 0 or past
// the other when the offsets are rounded), and the outline colour's alpha.
struct GlyphOutline {
    int right = 1, left = -1, up = 1, down = -1;  // px
    float alpha = 0.5f;                           // 0..1
    // The copies as the baked entry is keyed: offsets in -127..127, alpha on a 1/4095 step.
    static constexpr int kMaxOffset = 127;
    static constexpr int kAlphaSteps = 4095;
};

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
    // The glyph's outline baked in one entry, made on first use from the glyph's coverage:
    // drawn once in the outline colour at full alpha, it gives the pixels of the four copies
    // blended one after another (to 8-bit rounding). Its box is the copies' union (bearing
    // and size as a glyph's). Null when the font is missing, or for a glyph drawn scaled
    // past the largest raster or offsets past kMaxOffset: those keep their four copies.
    const AtlasGlyph* FindOutline(int fontId, uint32_t glyph, int pixelSize, const GlyphOutline& outline);
    // The coverage of `o`'s four copies of a w x h coverage bitmap blended together (row 0 at
    // the top, y up in the offsets), in a box grown by the offsets' spread; `left`/`top` give
    // the box's corner from the bitmap's (px, y up).
    static std::vector<uint8_t> BakeOutline(const uint8_t* coverage, int w, int h, const GlyphOutline& o,
                                            int& outW, int& outH, int& left, int& top);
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
    // A glyph's font, size and id; for an outline also its offsets and alpha (0 for the glyph).
    struct Key {
        uint64_t glyph = 0, outline = 0;
        bool operator==(const Key& o) const { return glyph == o.glyph && outline == o.outline; }
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<uint64_t>()(k.glyph ^ (k.outline * 0x9E3779B97F4A7C15ull));
        }
    };
    struct Page {
        // Shared with the texture's painter, which copies it for an upload (and makes
        // nothing once the page is gone). Null when the page was freed.
        std::shared_ptr<rv::Image> image;
        int penX = 1, penY = 1, rowHeight = 0;
        bool single = false;  // holds one oversized glyph
        bool dirty = false;
        int generation = 0;     // bumped each time its glyphs are dropped
        uint64_t lastUsed = 0;  // frame
        TextureId texture = 0;  // 0 until uploaded
        std::vector<Key> keys;  // glyphs on it, dropped with it
    };
    // Room for a w x h glyph: its page and top-left corner; -1 when none is left.
    int Place(int w, int h, glm::ivec2& at);
    // Stores a w x h coverage as `key`'s entry `g` (its size and bearing already set).
    const AtlasGlyph* Store(const Key& key, AtlasGlyph g, const uint8_t* coverage, int w, int h);
    int NewPage(int width, int height, bool single);
    void FreePage(int index);
    bool ReclaimFor(size_t bytes);

    int pageSize_;
    size_t memoryCap_;
    std::vector<Page> pages_;
    std::unordered_map<Key, AtlasGlyph, KeyHash> glyphs_;
    uint64_t frame_ = 1;
    uint64_t warnedFrame_ = 0;
    int generation_ = 0;
};

}  // namespace rv::ui
