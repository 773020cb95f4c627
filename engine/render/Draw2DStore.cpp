// Texture bookkeeping for Draw2D. Images too large or malformed for a texture are refused
// with a log line and draw as plain white, so bad generated art cannot crash the upload.
#include "engine/render/Draw2DStore.h"

#include "engine/core/Log.h"

namespace rv {
namespace {
constexpr int kMaxTextureSide = 8192;
bool Valid(const Image& img) {
    return img.width > 0 && img.height > 0 && img.width <= kMaxTextureSide && img.height <= kMaxTextureSide &&
           img.rgba.size() == static_cast<size_t>(img.width) * img.height * 4;
}
}  // namespace

Draw2DStore& Draw2DStore::Get() {
    static Draw2DStore store;
    return store;
}

TextureId Draw2DStore::Create(const Image& image, bool smooth) {
    if (!Valid(image)) {
        Log::Warn("Draw2D: a {}x{} image with {} bytes cannot be a texture; drawn white", image.width, image.height,
                  image.rgba.size());
        return 0;
    }
    TextureId id = next_++;
    ++version;
    Texture& t = textures_[id];
    t.image = image;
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
        Log::Warn("Draw2D: texture {} update with a malformed {}x{} image ignored", id, image.width, image.height);
        return;
    }
    it->second.image = image;
    it->second.dirty = true;
    ++version;
}

void Draw2DStore::Release(TextureId id) {
    auto it = textures_.find(id);
    if (it == textures_.end()) return;
    if (it->second.glName) {
        if (deadGeneration != it->second.generation) deadGlNames.clear();
        deadGeneration = it->second.generation;
        deadGlNames.push_back(it->second.glName);
    }
    textures_.erase(it);
    ++version;
}

Draw2DStore::Texture* Draw2DStore::Find(TextureId id) {
    auto it = textures_.find(id);
    return it == textures_.end() ? nullptr : &it->second;
}

glm::ivec2 Draw2DStore::Size(TextureId id) const {
    auto it = textures_.find(id);
    return it == textures_.end() ? glm::ivec2(1, 1) : glm::ivec2(it->second.image.width, it->second.image.height);
}

}  // namespace rv
