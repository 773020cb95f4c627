// Shelf packing: glyphs go left to right in rows as tall as the tallest glyph so far, on the
// first page with room. The pages store coverage only; the 2D pass samples them as white
// with that alpha, so a text's colour is the quad's tint. A one-pixel gap keeps smooth
// sampling from bleeding between glyphs.
// Pages are reused whole, never glyph by glyph, and only when idle for a full frame: a
// menu whose glyphs need more than the cap grows past it instead of rasterising its text
// again every frame (a big screen's menu would otherwise spend its frames in FreeType).
#include "engine/ui/FontAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/ui/Font.h"

namespace rv::ui {

FontAtlas& FontAtlas::Get() {
    static FontAtlas atlas;
    return atlas;
}

FontAtlas::FontAtlas(int pageSize, size_t memoryCap)
    : pageSize_(std::max(64, pageSize)), memoryCap_(memoryCap) {
    Clear();
}

FontAtlas::~FontAtlas() = default;

void FontAtlas::Clear() {
    for (int i = 0; i < static_cast<int>(pages_.size()); ++i) FreePage(i);
    glyphs_.clear();
    ++generation_;
    // A first page is always there to draw on (and to show, for a page that is asked for).
    NewPage(pageSize_, pageSize_, false);
}

void FontAtlas::BeginFrame() { ++frame_; }

void FontAtlas::SetMemoryCap(size_t bytes) { memoryCap_ = bytes; }

int FontAtlas::PageCount() const {
    return static_cast<int>(
        std::count_if(pages_.begin(), pages_.end(), [](const Page& p) { return p.image; }));
}

size_t FontAtlas::MemoryBytes() const {
    size_t bytes = 0;
    for (const Page& p : pages_)
        if (p.image) bytes += p.image->ByteSize();
    return bytes;
}

const rv::Image& FontAtlas::page(int index) const {
    static const rv::Image kNone;
    if (index < 0 || index >= static_cast<int>(pages_.size()) || !pages_[index].image) return kNone;
    return *pages_[index].image;
}

int FontAtlas::pageGeneration(int page) const {
    return page >= 0 && page < static_cast<int>(pages_.size()) ? pages_[page].generation : -1;
}

bool FontAtlas::Touch(int page, int pageGeneration) {
    if (page < 0 || page >= static_cast<int>(pages_.size())) return false;
    Page& p = pages_[page];
    if (!p.image || p.generation != pageGeneration) return false;
    p.lastUsed = frame_;
    return true;
}

TextureId FontAtlas::PageTexture(int page) const {
    return page >= 0 && page < static_cast<int>(pages_.size()) ? pages_[page].texture : 0;
}

void FontAtlas::FreePage(int index) {
    Page& p = pages_[index];
    if (!p.image) return;
    for (const Key& key : p.keys) glyphs_.erase(key);
    p.keys.clear();
    p.keys.shrink_to_fit();
    p.image.reset();
    if (p.texture) Draw2D::ReleaseTexture(p.texture);
    p.texture = 0;
    p.dirty = false;
    ++p.generation;  // texts that placed glyphs on it place them again
}

int FontAtlas::NewPage(int width, int height, bool single) {
    int index = -1;
    for (int i = 0; i < static_cast<int>(pages_.size()) && index < 0; ++i)
        if (!pages_[i].image) index = i;
    if (index < 0) {
        if (static_cast<int>(pages_.size()) >= kMaxFontAtlasPages) return -1;
        pages_.emplace_back();
        index = static_cast<int>(pages_.size()) - 1;
    }
    Page& p = pages_[index];
    p.image = std::make_shared<rv::Image>(width, height, 1);
    p.penX = p.penY = 1;
    p.rowHeight = 0;
    p.single = single;
    p.dirty = true;
    p.lastUsed = frame_;
    return index;
}

bool FontAtlas::ReclaimFor(size_t bytes) {
    size_t used = MemoryBytes();
    while (used + bytes > memoryCap_) {
        // The page idle the longest, if one has been idle for a whole frame: a page the last
        // frame drew from is likely drawn from again.
        int oldest = -1;
        for (int i = 0; i < static_cast<int>(pages_.size()); ++i) {
            const Page& p = pages_[i];
            if (p.image && p.lastUsed + 1 < frame_ && (oldest < 0 || p.lastUsed < pages_[oldest].lastUsed))
                oldest = i;
        }
        if (oldest < 0) return false;
        used -= pages_[oldest].image->ByteSize();
        FreePage(oldest);
    }
    return true;
}

int FontAtlas::Place(int w, int h, glm::ivec2& at) {
    for (int i = 0; i < static_cast<int>(pages_.size()); ++i) {
        Page& p = pages_[i];
        if (!p.image || p.single) continue;
        int x = p.penX, y = p.penY, row = p.rowHeight;
        if (x + w + 1 > p.image->width) x = 1, y += row + 1, row = 0;
        if (x + w + 1 > p.image->width || y + h + 1 > p.image->height) continue;
        at = {x, y};
        p.penX = x + w + 1, p.penY = y, p.rowHeight = std::max(row, h);
        return i;
    }
    // A glyph larger than a shared page has one to itself, just its size.
    const bool single = w + 2 > pageSize_ || h + 2 > pageSize_;
    const int pw = single ? w + 2 : pageSize_, ph = single ? h + 2 : pageSize_;
    if (!ReclaimFor(static_cast<size_t>(pw) * ph) && (warnedFrame_ == 0 || warnedFrame_ + 600 < frame_)) {
        warnedFrame_ = frame_;
        Log::Info("FontAtlas: the glyphs drawn now need more than {} KiB; going over", memoryCap_ >> 10);
    }
    const int index = NewPage(pw, ph, single);
    if (index < 0) return -1;
    Page& p = pages_[index];
    at = {1, 1};
    p.penX = 1 + w + 1, p.rowHeight = h;
    return index;
}

const AtlasGlyph* FontAtlas::Find(int fontId, uint32_t glyph, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 0xFFFF);
    const Key key{
        (static_cast<uint64_t>(fontId & 0xFF) << 48) | (static_cast<uint64_t>(pixelSize) << 32) | glyph, 0};
    if (auto it = glyphs_.find(key); it != glyphs_.end()) {
        if (it->second.page >= 0) pages_[it->second.page].lastUsed = frame_;
        return &it->second;
    }
    Font* font = Font::ById(fontId);
    if (!font) return nullptr;
    const int raster = std::min(pixelSize, Font::kMaxPixelSize);
    GlyphBitmap bm = font->Rasterize(glyph, raster);
    const int w = bm.width, h = bm.height;
    AtlasGlyph g;
    // Above the largest raster the glyph is drawn scaled up from it.
    const float grow = static_cast<float>(pixelSize) / static_cast<float>(raster);
    auto scaled = [grow](int v) { return static_cast<int>(std::lround(static_cast<float>(v) * grow)); };
    g.size = {scaled(w), scaled(h)};
    g.bearing = {scaled(bm.left), scaled(bm.top)};
    return Store(key, g, bm.alpha.data(), w, h);
}

const AtlasGlyph* FontAtlas::Store(const Key& key, AtlasGlyph g, const uint8_t* coverage, int w, int h) {
    if (w <= 0 || h <= 0) return &(glyphs_[key] = g);  // a space: nothing to store
    glm::ivec2 at{0};
    int index = Place(w, h, at);
    if (index < 0) {
        // Every page slot holds glyphs of this frame: start over; the UI system builds the
        // frame again on the fresh pages.
        Log::Info("FontAtlas: all {} pages in use ({} glyphs), clearing", kMaxFontAtlasPages, glyphs_.size());
        Clear();
        index = Place(w, h, at);
        if (index < 0) return &(glyphs_[key] = AtlasGlyph{});
    }
    Page& p = pages_[index];
    rv::Image& img = *p.image;
    for (int y = 0; y < h; ++y)
        std::memcpy(img.At(at.x, at.y + y), coverage + static_cast<size_t>(y) * w, static_cast<size_t>(w));
    const float pw = static_cast<float>(img.width), ph = static_cast<float>(img.height);
    g.uv = {at.x / pw, at.y / ph, (at.x + w) / pw, (at.y + h) / ph};
    g.page = index;
    p.keys.push_back(key);
    p.dirty = true;
    p.lastUsed = frame_;
    return &(glyphs_[key] = g);
}

std::vector<uint8_t> FontAtlas::BakeOutline(const uint8_t* coverage, int w, int h, const GlyphOutline& o,
                                            int& outW, int& outH, int& left, int& top) {
    const int x0 = std::min(o.right, o.left), x1 = std::max(o.right, o.left);
    const int y0 = std::min(o.up, o.down), y1 = std::max(o.up, o.down);
    outW = w + x1 - x0, outH = h + y1 - y0, left = x0, top = y1;
    // Each copy blends a * c over what the ones before left: the four leave the background
    // showing through prod(1 - a * c), so one copy at full alpha must cover 1 minus that.
    const float a = std::clamp(o.alpha, 0.f, 1.f) / 255.f;
    std::vector<float> clear(static_cast<size_t>(outW) * outH, 1.f);
    const int xs[2] = {o.right, o.left}, ys[2] = {o.up, o.down};
    for (int cy : ys)
        for (int cx : xs) {
            // The copy's row 0 lands y1 - cy rows down the box (rows run down, offsets up).
            const int dx = cx - x0, dy = y1 - cy;
            for (int y = 0; y < h; ++y) {
                const uint8_t* src = coverage + static_cast<size_t>(y) * w;
                float* dst = &clear[static_cast<size_t>(y + dy) * outW + dx];
                for (int x = 0; x < w; ++x) dst[x] *= 1.f - a * static_cast<float>(src[x]);
            }
        }
    std::vector<uint8_t> out(clear.size());
    for (size_t i = 0; i < clear.size(); ++i)
        out[i] = static_cast<uint8_t>(std::lround(std::clamp(1.f - clear[i], 0.f, 1.f) * 255.f));
    return out;
}

const AtlasGlyph* FontAtlas::FindOutline(int fontId, uint32_t glyph, int pixelSize, const GlyphOutline& o) {
    pixelSize = std::clamp(pixelSize, 1, 0xFFFF);
    // A glyph scaled up from the largest raster is not drawn texel for pixel: its copies
    // stay apart. So do offsets too far to key.
    const int m = GlyphOutline::kMaxOffset;
    if (pixelSize > Font::kMaxPixelSize || std::abs(o.right) > m || std::abs(o.left) > m ||
        std::abs(o.up) > m || std::abs(o.down) > m)
        return nullptr;
    const int alpha = static_cast<int>(
        std::lround(std::clamp(o.alpha, 0.f, 1.f) * static_cast<float>(GlyphOutline::kAlphaSteps)));
    auto byte = [](int v) { return static_cast<uint64_t>(static_cast<uint8_t>(static_cast<int8_t>(v))); };
    const uint64_t glyphKey =
        (static_cast<uint64_t>(fontId & 0xFF) << 48) | (static_cast<uint64_t>(pixelSize) << 32) | glyph;
    const Key key{glyphKey, (uint64_t{1} << 48) | (static_cast<uint64_t>(alpha) << 32) |
                                (byte(o.right) << 24) | (byte(o.left) << 16) | (byte(o.up) << 8) |
                                byte(o.down)};
    if (auto it = glyphs_.find(key); it != glyphs_.end()) {
        if (it->second.page >= 0) pages_[it->second.page].lastUsed = frame_;
        return &it->second;
    }
    const AtlasGlyph* base = Find(fontId, glyph, pixelSize);
    if (!base) return nullptr;
    if (base->page < 0 || base->size.x <= 0 || base->size.y <= 0) return &(glyphs_[key] = AtlasGlyph{});
    // The glyph's coverage, copied out: placing the outline may move or empty pages.
    const int w = base->size.x, h = base->size.y;
    const rv::Image& img = *pages_[base->page].image;
    const int u = static_cast<int>(std::lround(base->uv.x * static_cast<float>(img.width)));
    const int v = static_cast<int>(std::lround(base->uv.y * static_cast<float>(img.height)));
    std::vector<uint8_t> coverage(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        std::memcpy(&coverage[static_cast<size_t>(y) * w], img.At(u, v + y), static_cast<size_t>(w));
    GlyphOutline q = o;
    q.alpha = static_cast<float>(alpha) / static_cast<float>(GlyphOutline::kAlphaSteps);
    AtlasGlyph g;
    int bw = 0, bh = 0, left = 0, top = 0;
    const std::vector<uint8_t> baked = BakeOutline(coverage.data(), w, h, q, bw, bh, left, top);
    g.size = {bw, bh};
    g.bearing = {base->bearing.x + left, base->bearing.y + top};
    return Store(key, g, baked.data(), bw, bh);
}

size_t FontAtlas::Trim() {
    size_t freed = 0;
    for (int i = 0; i < static_cast<int>(pages_.size()); ++i) {
        Page& p = pages_[i];
        if (!p.image || p.lastUsed >= frame_) continue;
        freed += p.image->ByteSize();
        FreePage(i);
    }
    if (freed) Log::Info("FontAtlas: trimmed {} KiB of glyphs not drawn this frame", freed >> 10);
    return freed;
}

TextureId FontAtlas::Upload() {
    for (Page& p : pages_) {
        if (!p.image || !p.dirty) continue;
        if (!p.texture) {
            std::weak_ptr<rv::Image> page = p.image;
            p.texture = Draw2D::CreateLazyTexture({p.image->width, p.image->height}, [page] {
                const std::shared_ptr<rv::Image> img = page.lock();
                return img ? *img : rv::Image();
            });
        } else {
            Draw2D::RepaintTexture(p.texture);
        }
        p.dirty = false;
    }
    return PageTexture(0);
}

}  // namespace rv::ui
