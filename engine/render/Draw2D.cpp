// Draw2D buffers the frame's quads; the render system draws them over the 3D picture at
// the end of its Render and keeps them for a later redraw (a screenshot after the run).
#include "engine/render/Draw2D.h"

#include <cmath>

#include "engine/render/Draw2DStore.h"

namespace rv {

TextureId Draw2D::CreateTexture(const Image& image, bool smooth) {
    return Draw2DStore::Get().Create(image, smooth);
}
void Draw2D::UpdateTexture(TextureId id, const Image& image) { Draw2DStore::Get().Update(id, image); }
void Draw2D::ReleaseTexture(TextureId id) { Draw2DStore::Get().Release(id); }
glm::ivec2 Draw2D::TextureSize(TextureId id) { return Draw2DStore::Get().Size(id); }
TextureId Draw2D::CreateLazyTexture(glm::ivec2 size, TexturePainter paint, bool smooth) {
    return Draw2DStore::Get().CreateLazy(size, std::move(paint), smooth);
}
void Draw2D::RepaintTexture(TextureId id) { Draw2DStore::Get().Repaint(id); }
int Draw2D::TexturePaints(TextureId id) {
    const Draw2DStore::Texture* t = Draw2DStore::Get().Find(id);
    return t ? t->paints : 0;
}
size_t Draw2D::CpuTextureBytes() { return Draw2DStore::Get().CpuBytes(); }

void Draw2D::Quad(const glm::vec4& rect, const glm::vec4& uv, const glm::vec4& color, TextureId texture) {
    RotatedQuad(rect, 0.0f, uv, color, texture);
}

void Draw2D::RotatedQuad(const glm::vec4& rect, float degrees, const glm::vec4& uv, const glm::vec4& color,
                         TextureId texture) {
    // Invisible or non-finite quads would only cost vertices (or poison a batch).
    if (color.a <= 0.0f || rect.z == 0.0f || rect.w == 0.0f) return;
    if (!std::isfinite(rect.x + rect.y + rect.z + rect.w + degrees)) return;
    Draw2DCommand c;
    c.rect = rect;
    c.uv = uv;
    c.color = color;
    c.degrees = degrees;
    c.texture = texture;
    Draw2DStore::Get().Push(c);
}

void Draw2D::SetClip(const glm::vec4& rect) {
    Draw2DCommand c;
    c.kind = Draw2DCommand::Kind::Clip;
    c.rect = rect;
    Draw2DStore::Get().Push(c);
}

void Draw2D::SetViewport(const glm::ivec4& viewport) {
    Draw2DCommand c;
    c.kind = Draw2DCommand::Kind::Viewport;
    c.rect = glm::vec4(viewport);
    Draw2DStore::Get().Push(c);
}

glm::ivec2 Draw2D::ScreenSize() { return Draw2DStore::Get().screenSize; }

}  // namespace rv
