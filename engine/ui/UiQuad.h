// One textured, tinted quad of the UI in screen pixels (origin bottom-left): what widgets
// produce when asked to draw, and what the UI system hands to Draw2D. Tests read these to
// check what a widget would put on screen without a GPU.
#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/Draw2D.h"

namespace rv::ui {

struct UiQuad {
    glm::vec4 rect{0};         // x, y, width, height (px)
    glm::vec4 uv{0, 0, 1, 1};  // u0, v0, u1, v1 (v0 = top of the texture)
    glm::vec4 color{1};        // RGBA 0..1
    TextureId texture = 0;     // 0 = plain white
    float rotation = 0;        // degrees around the quad's centre, counter-clockwise
};

using UiMesh = std::vector<UiQuad>;

}  // namespace rv::ui
