// Immediate-mode 2D drawing for the UI layer: textured, tinted quads in screen pixels
// (origin bottom-left), batched by texture and drawn over the 3D frame in submission order.
// Works with or without a GPU: headless runs accept the calls and draw nothing unless an
// offscreen context is up for a screenshot.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>

#include "engine/render/Image.h"

namespace rv {

using TextureId = uint32_t;  // 0 = plain white
// Makes a texture's pixels (again): called when the texture is first drawn and whenever a
// new GL context needs it uploaded once more.
using TexturePainter = std::function<Image()>;

class Draw2D {
public:
    // Textures live until ReleaseTexture; ids stay valid across scene loads.
    static TextureId CreateTexture(const Image& image, bool smooth = true);
    static void UpdateTexture(TextureId id, const Image& image);
    static void ReleaseTexture(TextureId id);
    static glm::ivec2 TextureSize(TextureId id);
    // A texture of `size` whose pixels are made by `paint` the first time a quad draws it, so
    // art nobody looks at is never painted; once uploaded its pixels are dropped from the CPU
    // (the painter makes them again if a new context needs them).
    static TextureId CreateLazyTexture(glm::ivec2 size, TexturePainter paint, bool smooth = true);
    // The painter's picture changed: it is called again before the next upload.
    static void RepaintTexture(TextureId id);
    // How many times a lazy texture was painted (0: never drawn); 1 for a plain texture.
    static int TexturePaints(TextureId id);
    // Bytes of texture pixels held on the CPU now (pixels waiting for an upload, and the
    // plain textures that have no painter to make them again).
    static size_t CpuTextureBytes();

    // rect: x, y, width, height in pixels; uv: u0, v0, u1, v1 (v0 = top of the image).
    static void Quad(const glm::vec4& rect, const glm::vec4& uv, const glm::vec4& color,
                     TextureId texture = 0);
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
