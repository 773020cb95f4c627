// Drawing helpers shared by the icon set: a 128-unit design grid scaled to the icon's
// pixel size, glyphs with a soft drop shadow, and common shapes (stars, arrows, slashes).
#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/ImageCanvas.h"

namespace game {

namespace content {

class IconPainter {
public:
    // Draws with coordinates on a 128 x 128 grid (or width 128 for other aspect ratios).
    IconPainter(rv::ImageCanvas& canvas, float gridWidth = 128.0f);

    glm::vec2 P(float x, float y) const { return glm::vec2(x, y) * k + offset; }
    float S(float v) const { return v * k; }
    std::vector<glm::vec2> Pts(const std::vector<glm::vec2>& grid) const;

    void Circle(float x, float y, float r, const rv::Paint& p) { canvas.FillCircle(P(x, y), S(r), p); }
    void Ring(float x, float y, float r, float w, const rv::Paint& p) {
        canvas.StrokeCircle(P(x, y), S(r), S(w), p);
    }
    void Rect(float x, float y, float w, float h, float r, const rv::Paint& p) {
        canvas.FillRoundedRect(P(x, y), glm::vec2(S(w), S(h)), S(r), p);
    }
    void Poly(const std::vector<glm::vec2>& grid, const rv::Paint& p) { canvas.FillPolygon(Pts(grid), p); }
    void Line(float x0, float y0, float x1, float y1, float w, const rv::Paint& p) {
        canvas.Line(P(x0, y0), P(x1, y1), S(w), p);
    }
    void Lines(const std::vector<glm::vec2>& grid, float w, const rv::Paint& p, bool closed = false) {
        canvas.Polyline(Pts(grid), S(w), p, closed);
    }
    void Arc(float x, float y, float r, float a0, float a1, float w, const rv::Paint& p) {
        canvas.Arc(P(x, y), S(r), a0, a1, S(w), p);
    }
    void Star(float x, float y, float outer, float inner, float rotationDeg, const rv::Paint& p,
              int points = 5);
    // Linear gradient between two grid points.
    rv::Paint Grad(float x0, float y0, const glm::vec4& c0, float x1, float y1, const glm::vec4& c1) const {
        return rv::Paint::Linear(P(x0, y0), c0, P(x1, y1), c1);
    }

    rv::ImageCanvas& canvas;
    float k;
    glm::vec2 offset{0.0f};

    // A white glyph with a soft shadow below it: `draw` paints the glyph with the given paint.
    static rv::Image ShadowedGlyph(int size, const std::function<void(IconPainter&, const rv::Paint&)>& draw,
                                   const glm::vec4& color = glm::vec4(1.0f));
    // The red "off" slash across an icon, with a white outline so it reads on any colour.
    static void OffSlash(IconPainter& p);
};

}  // namespace content

}  // namespace game
