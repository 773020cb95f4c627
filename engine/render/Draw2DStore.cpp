// Texture bookkeeping for Draw2D. Images too large or malformed for a texture are refused
// with a log line and draw as plain white, so bad generated art cannot crash the upload.
#include "engine/render/Draw2DStore.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace rv {
namespace {
// Keeps textures by id together with the pixels still held on the CPU. Create stores pixels at
// once; CreateLazy stores only a painter, which Pixels runs when Touch sees the first quad or when
// an upload asks. Uploaded drops what a painter can remake, so an empty image with a painter means
// "paint again". Each accepted create, update, repaint or release bumps version. Refused creations
// return id 0, plain white.
constexpr int kMaxTextureSide = 8192;
bool ValidSize(glm::ivec2 s) {
    return s.x > 0 && s.y > 0 && s.x <= kMaxTextureSide && s.y <= kMaxTextureSide;
}
bool Valid(const Image& img) {
    return ValidSize({img.width, img.height}) && (img.channels == 1 || img.channels == 4) &&
           img.rgba.size() == img.ByteSize();
}
}  // namespace

Draw2DStore& Draw2DStore::Get() {
    static Draw2DStore store;
    return store;
}

TextureId Draw2DStore::Create(const Image& image, bool smooth) {
    if (!Valid(image)) {
        Log::Warn("Draw2D: a {}x{} image with {} bytes cannot be a texture; drawn white", image.width,
                  image.height, image.rgba.size());
        return 0;
    }
    TextureId id = next_++;
    ++version;
    Texture& t = textures_[id];
    t.image = image;
    t.size = {image.width, image.height};
    t.smooth = smooth;
    // A nonzero count keeps Touch from treating a plain texture as one still to be painted.
    t.paints = 1;
    return id;
}

TextureId Draw2DStore::CreateLazy(glm::ivec2 size, TexturePainter paint, bool smooth) {
    if (!ValidSize(size) || !paint) {
        Log::Warn("Draw2D: a lazy {}x{} texture without a size or painter; drawn white", size.x, size.y);
        return 0;
    }
    TextureId id = next_++;
    ++version;
    Texture& t = textures_[id];
    t.paint = std::move(paint);
    t.size = size;
    t.smooth = smooth;
    return id;
}

void Draw2DStore::Update(TextureId id, const Image& image) {
    auto it = textures_.find(id);
    if (it == textures_.end()) {
        Log::Warn("Draw2D: update of unknown texture {}", id);
        return;
    }
    if (!Valid(image)) {
        Log::Warn("Draw2D: texture {} update with a malformed {}x{} image ignored", id, image.width,
                  image.height);
        return;
    }
    it->second.image = image;
    it->second.size = {image.width, image.height};
    it->second.dirty = true;
    ++version;
}

void Draw2DStore::Repaint(TextureId id) {
    auto it = textures_.find(id);
    if (it == textures_.end() || !it->second.paint) return;
    // Emptying the image is what makes the next Pixels call run the painter. Plain textures
    // returned above, since nothing could remake their pixels.
    it->second.image = Image();
    it->second.dirty = true;
    ++version;
}

void Draw2DStore::Touch(TextureId id) {
    lastTouched_ = id;
    auto it = textures_.find(id);
    if (it != textures_.end() && it->second.paints == 0) Pixels(it->second);
}

const Image* Draw2DStore::Pixels(Texture& t) {
    if (t.image.Empty() && t.paint) {
        Image painted = t.paint();
        // Counted before the validity check, so Touch does not rerun a painter whose picture was
        // refused; a later Pixels call does, because the image is still empty.
        ++t.paints;
        if (!Valid(painted)) {
            Log::Warn("Draw2D: a painter made a malformed {}x{} image; drawn white", painted.width,
                      painted.height);
            return nullptr;
        }
        if (painted.width != t.size.x || painted.height != t.size.y)
            Log::Warn("Draw2D: a texture announced as {}x{} was painted {}x{}", t.size.x, t.size.y,
                      painted.width, painted.height);
        // On a mismatch the painted size wins, so Size may answer differently once the texture has
        // been painted.
        t.size = {painted.width, painted.height};
        t.image = std::move(painted);
    }
    return Valid(t.image) ? &t.image : nullptr;
}

void Draw2DStore::Uploaded(Texture& t) {
    if (t.paint) t.image = Image();
}

Draw2DStore::Texture::Hull Draw2DStore::HullOf(const Image& img) {
    Texture::Hull h;
    // The default hull covers the whole picture and its diagonals cut nothing.
    if (img.channels != 4 || img.width <= 0 || img.height <= 0) return h;
    // A filtered sample mixes the texels around it, so each visible texel widens by one
    // texel on every side; whatever lies outside all of them samples as exactly clear.
    int x0 = img.width, y0 = img.height, x1 = -1, y1 = -1;
    // These starts lie beyond what a texel can produce, so the first visible one replaces all
    // four.
    float sMin = 3, sMax = -3, dMin = 3, dMax = -3;
    const float iw = 1.0f / static_cast<float>(img.width), ih = 1.0f / static_cast<float>(img.height);
    for (int y = 0; y < img.height; ++y) {
        const uint8_t* row = img.rgba.data() + static_cast<size_t>(y) * img.width * 4;
        for (int x = 0; x < img.width; ++x) {
            if (row[x * 4 + 3] == 0) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            // One visible texel at (3, 3) of an 8x8 image spans 2/8 to 5/8 on both axes: box 0.25
            // to 0.625, u+v from 0.5 to 1.25, u-v from -0.375 to 0.375.
            const float ua = static_cast<float>(x - 1) * iw, ub = static_cast<float>(x + 2) * iw;
            const float va = static_cast<float>(y - 1) * ih, vb = static_cast<float>(y + 2) * ih;
            sMin = std::min(sMin, ua + va), sMax = std::max(sMax, ub + vb);
            dMin = std::min(dMin, ua - vb), dMax = std::max(dMax, ub - va);
        }
    }
    if (x1 < 0) {
        h.clear = true;
        return h;
    }
    // Only the box is clamped to the picture; diagonals past its corners simply cut nothing there.
    h.box = {std::max(0.0f, static_cast<float>(x0 - 1) * iw), std::max(0.0f, static_cast<float>(y0 - 1) * ih),
             std::min(1.0f, static_cast<float>(x1 + 2) * iw),
             std::min(1.0f, static_cast<float>(y1 + 2) * ih)};
    h.diagonals = {sMin, sMax, dMin, dMax};
    return h;
}

size_t Draw2DStore::CpuBytes() const {
    size_t n = 0;
    // Capacity, not size, counts the memory really held.
    for (const auto& [id, t] : textures_) n += t.image.rgba.capacity();
    return n;
}

void Draw2DStore::Release(TextureId id) {
    auto it = textures_.find(id);
    if (it == textures_.end()) return;
    if (it->second.glName) {
        // GL names mean something only in the context that made them, so the waiting list holds
        // one generation at a time; names from another are forgotten, not deleted.
        if (deadGeneration != it->second.generation) deadGlNames.clear();
        deadGeneration = it->second.generation;
        deadGlNames.push_back(it->second.glName);
    }
    if (lastTouched_ == id) lastTouched_ = 0;
    textures_.erase(it);
    ++version;
}

Draw2DStore::Texture* Draw2DStore::Find(TextureId id) {
    auto it = textures_.find(id);
    return it == textures_.end() ? nullptr : &it->second;
}

glm::ivec2 Draw2DStore::Size(TextureId id) const {
    auto it = textures_.find(id);
    // Unknown ids, and 0 for plain white, report 1x1, which keeps a caller's division by the size
    // defined.
    return it == textures_.end() ? glm::ivec2(1, 1) : it->second.size;
}

}  // namespace rv
