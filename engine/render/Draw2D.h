// Immediate-mode 2D drawing for the UI layer: textured, tinted quads in screen pixels
// (origin bottom-left), batched by texture and drawn over the 3D frame in submission order.
// Works with or without a GPU: headless runs accept the calls and draw nothing unless an
// offscreen context is up for a screenshot.
#pragma once
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/render/Image.h"

namespace rv {

using TextureId = uint32_t;  // 0 = plain white

class Draw2D {
public:
    // Textures live until ReleaseTexture; ids stay valid across scene loads.
    static TextureId CreateTexture(const Image& image, bool smooth = true);
    static void UpdateTexture(TextureId id, const Image& image);
    static void ReleaseTexture(TextureId id);
    static glm::ivec2 TextureSize(TextureId id);

    // rect: x, y, width, height in pixels; uv: u0, v0, u1, v1 (v0 = top of the image).
    static void Quad(const glm::vec4& rect, const glm::vec4& uv, const glm::vec4& color, TextureId texture = 0);
    // A quad rotated by `degrees` around its centre (steering wheel).
    static void RotatedQuad(const glm::vec4& rect, float degrees, const glm::vec4& uv, const glm::vec4& color,
                            TextureId texture = 0);
    // Scissor subsequent quads to a rect (scroll views); a zero-size rect clears it.
    static void SetClip(const glm::vec4& rect);
    // Restrict subsequent quads to one viewport (left/right eye in VR); zero-size clears it.
    static void SetViewport(const glm::ivec4& viewport);

    static glm::ivec2 ScreenSize();  // pixels of the drawable
};

}  // namespace rv
