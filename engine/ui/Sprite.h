// A named picture: a texture and a pixel rectangle in it. Sprites are registered by name
// so that scenes can refer to them and the dump can say which one an image shows. They
// live for the whole run (textures outlive scene loads); registering a name again replaces
// its contents in place, so pointers held by images stay valid. Most sprites are lazy: their
// picture is painted the first time something draws it (see Draw2D::CreateLazyTexture).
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
    // Nine-slice borders in texture pixels: left, bottom, right, top. A sliced image keeps
    // these edges at their size and stretches only the middle (all zero: no slicing).
    glm::vec4 border{0};

    // u0, v0, u1, v1 for Draw2D.
    glm::vec4 uv() const;
    float aspect() const { return rect.w > 0 ? rect.z / rect.w : 1.f; }

    // Registry by name.
    static const Sprite* Register(const std::string& name, TextureId texture, glm::ivec2 textureSize,
                                  glm::vec4 rect);
    // A sprite covering all of `image` (the texture is made through Draw2D).
    static const Sprite* Create(const std::string& name, const rv::Image& image, bool smooth = true);
    // A sprite of `size` pixels painted by `paint` when first drawn, with nine-slice `border`.
    static const Sprite* CreateLazy(const std::string& name, glm::ivec2 size, TexturePainter paint,
                                    glm::vec4 border = glm::vec4(0), bool smooth = true);
    // Whether its picture was painted yet (false for a lazy sprite nothing has drawn).
    bool Painted() const { return texture == 0 || Draw2D::TexturePaints(texture) > 0; }
    static const Sprite* Find(const std::string& name);  // null when unknown
    static std::vector<std::string> Names();
};

}  // namespace rv::ui

namespace rv {
using Sprite = ui::Sprite;
}
