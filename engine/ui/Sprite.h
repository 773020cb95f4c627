// A named picture: a texture and a pixel rectangle in it. Sprites are registered by name
// so that scenes can refer to them and the dump can say which one an image shows. They
// live for the whole run (textures outlive scene loads); registering a name again replaces
// its contents in place, so pointers held by images stay valid.
#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/render/Draw2D.h"
#include "engine/render/Image.h"

namespace rv::ui {

class Sprite {
public:
    std::string name;
    TextureId texture = 0;       // 0 = plain white
    glm::vec4 rect{0, 0, 1, 1};  // x, y, width, height in texture pixels (y from the top)
    glm::ivec2 textureSize{1, 1};

    // u0, v0, u1, v1 for Draw2D.
    glm::vec4 uv() const;
    float aspect() const { return rect.w > 0 ? rect.z / rect.w : 1.f; }

    // Registry by name.
    static const Sprite* Register(const std::string& name, TextureId texture, glm::ivec2 textureSize,
                                  glm::vec4 rect);
    // A sprite covering all of `image` (the texture is made through Draw2D).
    static const Sprite* Create(const std::string& name, const rv::Image& image, bool smooth = true);
    static const Sprite* Find(const std::string& name);  // null when unknown
    static std::vector<std::string> Names();
};

}  // namespace rv::ui

namespace rv {
using Sprite = ui::Sprite;
}
