// Texture bookkeeping for Draw2D. Images too large or malformed for a texture are refused
// with a log line and draw as plain white, so bad generated art cannot crash the upload.
#include "engine/render/Draw2DStore.h"

#include "engine/core/Log.h"

namespace rv {
namespace {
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
        ++t.paints;
        if (!Valid(painted)) {
            Log::Warn("Draw2D: a painter made a malformed {}x{} image; drawn white", painted.width,
                      painted.height);
            return nullptr;
        }
        if (painted.width != t.size.x || painted.height != t.size.y)
            Log::Warn("Draw2D: a texture announced as {}x{} was painted {}x{}", t.size.x, t.size.y,
                      painted.width, painted.height);
        t.size = {painted.width, painted.height};
        t.image = std::move(painted);
    }
    return Valid(t.image) ? &t.image : nullptr;
}

void Draw2DStore::Uploaded(Texture& t) {
    if (t.paint) t.image = Image();
}

size_t Draw2DStore::CpuBytes() const {
    size_t n = 0;
    for (const auto& [id, t] : textures_) n += t.image.rgba.capacity();
    return n;
}

void Draw2DStore::Release(TextureId id) {
    auto it = textures_.find(id);
    if (it == textures_.end()) return;
    if (it->second.glName) {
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
    return it == textures_.end() ? glm::ivec2(1, 1) : it->second.size;
}

}  // namespace rv
