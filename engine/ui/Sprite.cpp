/*
 * Keeps the table from name to sprite and fills it. Create and CreateLazy get a texture id from
 * Draw2D and pass it to Register, the one place that adds entries; without a usable picture they
 * register a 1x1 sprite with texture 0 instead. Find and Names look entries up.
 */
#include "engine/ui/Sprite.h"

#include <map>
#include <memory>

#include "engine/core/Log.h"

namespace rv::ui {
namespace {
// Owned here for the whole run; entries are never removed so pointers stay valid.
std::map<std::string, std::unique_ptr<Sprite>>& Registry() {
    static std::map<std::string, std::unique_ptr<Sprite>> r;
    return r;
}
}  // namespace

// The size is held to at least 1 so the division is defined. A rect of {16, 0, 32, 64} in a 128x64
// texture gives {0.125, 0, 0.375, 1}.
glm::vec4 Sprite::uv() const {
    const float w = static_cast<float>(std::max(1, textureSize.x)),
                h = static_cast<float>(std::max(1, textureSize.y));
    return {rect.x / w, rect.y / h, (rect.x + rect.z) / w, (rect.y + rect.w) / h};
}

const Sprite* Sprite::Register(const std::string& name, TextureId texture, glm::ivec2 textureSize,
                               glm::vec4 rect) {
    // An unknown name gets a null slot here, while a known one keeps its Sprite object.
    auto& slot = Registry()[name];
    if (!slot) slot = std::make_unique<Sprite>();
    slot->name = name;
    slot->texture = texture;
    slot->textureSize = glm::max(textureSize, glm::ivec2(1));
    slot->rect = rect;
    // Drops the border of an earlier registration, so CreateLazy has to set its own after this
    // call.
    slot->border = glm::vec4(0);
    return slot.get();
}

const Sprite* Sprite::Create(const std::string& name, const rv::Image& image, bool smooth) {
    if (image.Empty() || image.rgba.size() < image.ByteSize()) {
        Log::Warn("Sprite '{}': empty or short image, drawn as a plain rectangle", name);
        return Register(name, 0, {1, 1}, {0, 0, 1, 1});
    }
    TextureId id = Draw2D::CreateTexture(image, smooth);
    return Register(name, id, {image.width, image.height},
                    {0, 0, static_cast<float>(image.width), static_cast<float>(image.height)});
}

const Sprite* Sprite::CreateLazy(const std::string& name, glm::ivec2 size, TexturePainter paint,
                                 glm::vec4 border, bool smooth) {
    const TextureId id = Draw2D::CreateLazyTexture(size, std::move(paint), smooth);
    if (id == 0) return Register(name, 0, {1, 1}, {0, 0, 1, 1});
    const Sprite* s =
        Register(name, id, size, {0, 0, static_cast<float>(size.x), static_cast<float>(size.y)});
    const_cast<Sprite*>(s)->border = glm::max(border, glm::vec4(0));
    return s;
}

const Sprite* Sprite::Find(const std::string& name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second.get();
}

std::vector<std::string> Sprite::Names() {
    std::vector<std::string> out;
    // The map is ordered by key, so the names come out sorted.
    for (auto& [k, v] : Registry()) out.push_back(k);
    return out;
}

}  // namespace rv::ui
