// Shelf packing: glyphs go left to right in rows as tall as the tallest glyph so far.
// The page stores coverage only; the 2D pass samples it as white with that alpha, so a
// text's colour is the quad's tint. A one-pixel gap keeps smooth sampling from bleeding between glyphs.
#include "engine/ui/FontAtlas.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Font.h"

namespace rv::ui {

FontAtlas& FontAtlas::Get() {
    static FontAtlas atlas;
    return atlas;
}

FontAtlas::FontAtlas(int pageSize)
    : page_(std::make_shared<rv::Image>(std::max(64, pageSize), std::max(64, pageSize), 1)) {
    Clear();
}

FontAtlas::~FontAtlas() = default;

void FontAtlas::Clear() {
    std::fill(page_->rgba.begin(), page_->rgba.end(), uint8_t{0});
    glyphs_.clear();
    penX_ = penY_ = 1;
    rowHeight_ = 0;
    dirty_ = true;
    ++generation_;
}

const AtlasGlyph* FontAtlas::Find(int fontId, uint32_t glyph, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    const uint64_t key =
        (static_cast<uint64_t>(fontId & 0xFF) << 48) | (static_cast<uint64_t>(pixelSize) << 32) | glyph;
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
    Font* font = Font::ById(fontId);
    if (!font) return nullptr;
    GlyphBitmap bm = font->Rasterize(glyph, pixelSize);
    const int w = bm.width, h = bm.height;
    if (w + 2 > page_->width || h + 2 > page_->height) {
        Log::Warn("FontAtlas: glyph {} at {} px does not fit a {} px page", glyph, pixelSize, page_->width);
        return &(glyphs_[key] = AtlasGlyph{});
    }
    if (penX_ + w + 1 > page_->width) {
        penX_ = 1;
        penY_ += rowHeight_ + 1;
        rowHeight_ = 0;
    }
    if (penY_ + h + 1 > page_->height) {
        // Full: start over; what is drawn from now on fills it again.
        Log::Info("FontAtlas: page full ({} glyphs), clearing", glyphs_.size());
        Clear();
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            page_->At(penX_ + x, penY_ + y)[0] = bm.alpha[static_cast<size_t>(y) * w + x];
    AtlasGlyph g;
    g.size = {w, h};
    g.bearing = {bm.left, bm.top};
    const float pw = static_cast<float>(page_->width), ph = static_cast<float>(page_->height);
    g.uv = {penX_ / pw, penY_ / ph, (penX_ + w) / pw, (penY_ + h) / ph};
    penX_ += w + 1;
    rowHeight_ = std::max(rowHeight_, h);
    if (w > 0 && h > 0) dirty_ = true;
    return &(glyphs_[key] = g);
}

TextureId FontAtlas::Upload() {
    if (!dirty_) return texture_;
    if (!hasTexture_) {
        std::weak_ptr<rv::Image> page = page_;
        texture_ = Draw2D::CreateLazyTexture({page_->width, page_->height}, [page] {
            const std::shared_ptr<rv::Image> p = page.lock();
            return p ? *p : rv::Image();
        });
        hasTexture_ = true;
    } else {
        Draw2D::RepaintTexture(texture_);
    }
    dirty_ = false;
    return texture_;
}

}  // namespace rv::ui
