// A small anti-aliased 2D rasterizer drawing into an rv::Image: filled and stroked
// circles, rounded rectangles, polygons, thick lines and arcs, solid or gradient paint,
// source-over alpha compositing and an optional clip shape. Icons, HUD sprites and
// particle textures are drawn with it. Coordinates are pixels, (0, 0) the top-left
// corner of the image, y down; pixel centres sit at +0.5. Colours are 0..1 RGBA in the
// image's own (sRGB) space, not premultiplied.
#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace rv {

// What a shape is filled with: a solid colour or a two-stop gradient.
struct Paint {
    enum class Kind { Solid, Linear, Radial };
    Kind kind = Kind::Solid;
    glm::vec4 color0{1.0f};  // solid colour, or the gradient's colour at p0
    glm::vec4 color1{1.0f};  // gradient colour at p1 (linear) or at radius (radial)
    glm::vec2 p0{0.0f};      // linear: start point; radial: centre (pixels)
    glm::vec2 p1{0.0f};      // linear: end point
    float radius = 1.0f;     // radial: distance at which color1 is reached (pixels)

    static Paint Solid(const glm::vec4& c);
    static Paint Linear(const glm::vec2& from, const glm::vec4& c0, const glm::vec2& to, const glm::vec4& c1);
    static Paint Radial(const glm::vec2& centre, float radius, const glm::vec4& inner,
                        const glm::vec4& outer);
    glm::vec4 At(const glm::vec2& p) const;
};

class ImageCanvas {
public:
    ImageCanvas(int width, int height);  // transparent; sizes clamp to 1..4096
    explicit ImageCanvas(Image image);   // draws over an existing image

    // 0xRRGGBB with alpha 0..1 as a canvas colour.
    static glm::vec4 Hex(uint32_t rgb, float alpha = 1.0f);

    int Width() const { return image.width; }
    int Height() const { return image.height; }
    const Image& Target() const { return image; }
    Image Take() { return std::move(image); }

    void Clear(const glm::vec4& color);

    void FillCircle(const glm::vec2& centre, float radius, const Paint& paint);
    void StrokeCircle(const glm::vec2& centre, float radius, float width, const Paint& paint);
    void FillEllipse(const glm::vec2& centre, const glm::vec2& radii, const Paint& paint);
    // Rectangle with top-left `pos`, `size`, corner `radius` (0 = sharp).
    void FillRoundedRect(const glm::vec2& pos, const glm::vec2& size, float radius, const Paint& paint);
    void StrokeRoundedRect(const glm::vec2& pos, const glm::vec2& size, float radius, float width,
                           const Paint& paint);
    // Non-zero winding fill; self-intersecting and concave outlines are fine.
    void FillPolygon(const std::vector<glm::vec2>& points, const Paint& paint);
    // Several outlines filled together (holes by opposite winding or even-odd).
    void FillPath(const std::vector<std::vector<glm::vec2>>& contours, const Paint& paint,
                  bool evenOdd = false);
    // Line of `width` pixels with round caps.
    void Line(const glm::vec2& a, const glm::vec2& b, float width, const Paint& paint);
    // Connected lines with round joins; overlapping segments do not darken.
    void Polyline(const std::vector<glm::vec2>& points, float width, const Paint& paint, bool closed = false);
    // Arc stroke from angle a0 to a1 (degrees, 0 = +x, clockwise on screen since y is down).
    void Arc(const glm::vec2& centre, float radius, float a0Degrees, float a1Degrees, float width,
             const Paint& paint);
    // Draws `src` with its top-left at `pos`, scaled to `size` (bilinear), times `opacity`.
    void DrawImage(const Image& src, const glm::vec2& pos, const glm::vec2& size, float opacity = 1.0f);

    // Clip every following draw to a shape (anti-aliased edge); ClearClip removes it.
    void ClipRoundedRect(const glm::vec2& pos, const glm::vec2& size, float radius);
    void ClipCircle(const glm::vec2& centre, float radius);
    void ClearClip();

    // Source-over blend of one pixel with coverage 0..1 (outside pixels are ignored).
    void Blend(int x, int y, const glm::vec4& color, float coverage);

    // Fraction of the image's pixels with alpha above `threshold` (0..1), and whether the
    // image holds more than one colour: quick checks that a sprite is neither empty nor flat.
    static float Coverage(const Image& img, uint8_t threshold = 8);
    static bool HasDetail(const Image& img);
    // Writes a PNG; false (and a log line) when the file cannot be written.
    static bool SavePng(const Image& img, const std::string& path);

private:
    template <class Sdf>
    void FillSdf(const glm::vec2& lo, const glm::vec2& hi, const Paint& paint, Sdf sdf);

    Image image;
    std::vector<float> clip;  // per-pixel 0..1 clip coverage; empty = none
};

}  // namespace rv
