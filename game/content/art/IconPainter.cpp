// The shadow is drawn as one opaque layer and then blended at low opacity, so glyph parts
// that overlap do not darken the shadow where they cross.
#include "game/content/art/IconPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/MathConstants.h"

namespace game {

namespace content {

// Maps design-grid coordinates to canvas pixels and builds the star, the shadowed glyph and the
// slash on that mapping. One scale, taken from the canvas width alone, serves both axes, so shapes
// keep their proportions on a canvas of any aspect ratio. The offset is added after scaling and is
// therefore in pixels; ShadowedGlyph sets it to draw the same glyph a second time, lower down, as
// its shadow.
IconPainter::IconPainter(rv::ImageCanvas& c, float gridWidth)
    : canvas(c), k(static_cast<float>(c.Width()) / std::max(gridWidth, 1.0f)) {}

std::vector<glm::vec2> IconPainter::Pts(const std::vector<glm::vec2>& grid) const {
    std::vector<glm::vec2> out;
    out.reserve(grid.size());
    for (const auto& g : grid) out.push_back(P(g.x, g.y));
    return out;
}

void IconPainter::Star(float x, float y, float outer, float inner, float rotationDeg, const rv::Paint& p,
                       int points) {
    std::vector<glm::vec2> s;
    // Outer and inner vertices alternate, starting with an outer one that points straight up at
    // zero rotation; five points give ten vertices 36 degrees apart.
    for (int i = 0; i < points * 2; ++i) {
        const float t =
            glm::radians(rotationDeg) + rv::kPi * static_cast<float>(i) / static_cast<float>(points);
        const float r = i % 2 ? inner : outer;
        s.emplace_back(x + std::sin(t) * r, y - std::cos(t) * r);
    }
    Poly(s, p);
}

rv::Image IconPainter::ShadowedGlyph(int size,
                                     const std::function<void(IconPainter&, const rv::Paint&)>& draw,
                                     const glm::vec4& color) {
    rv::ImageCanvas shadow(size, size);
    {
        IconPainter sp(shadow);
        sp.offset = glm::vec2(0.0f, sp.S(3.0f));
        draw(sp, rv::Paint::Solid({0.02f, 0.05f, 0.12f, 1.0f}));
    }
    rv::ImageCanvas out(size, size);
    out.DrawImage(shadow.Target(), {0, 0}, {static_cast<float>(size), static_cast<float>(size)}, 0.3f);
    IconPainter p(out);
    draw(p, rv::Paint::Solid(color));
    return out.Take();
}

void IconPainter::OffSlash(IconPainter& p) {
    p.Line(24, 22, 104, 106, 17, rv::Paint::Solid({1, 1, 1, 1}));
    p.Line(24, 22, 104, 106, 9, rv::Paint::Solid(rv::ImageCanvas::Hex(0xe5322d)));
}

}  // namespace content

}  // namespace game
