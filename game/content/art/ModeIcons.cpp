// The roads are seen from above, running up the picture, on a rounded asphalt tile so they
// read on any card colour; the lane arrows are the road's own paint.
#include "game/content/art/ModeIcons.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ImageCanvas.h"
#include "game/content/art/IconPainter.h"

namespace game {

namespace content {

namespace {

using rv::ImageCanvas;
using rv::Paint;

Paint C(uint32_t hex, float a = 1.0f) { return Paint::Solid(ImageCanvas::Hex(hex, a)); }

// A lane arrow painted on the road: shaft and head, pointing up (`up`) or down, centred on x.
void LaneArrow(IconPainter& p, float x, bool up, const Paint& paint) {
    const float s = up ? 1.0f : -1.0f, mid = 64;
    p.Rect(x - 5, mid - 22, 10, 44, 2, paint);
    const float tip = mid - s * 40, base = mid - s * 18;
    p.Poly({{x, tip}, {x + 16, base}, {x - 16, base}}, paint);
}

// Two lanes from bottom to top: asphalt with white edges; `centre` paints the middle line.
rv::Image Road(int size, bool twoWay) {
    size = std::clamp(size, 8, 2048);
    ImageCanvas c(size, size);
    IconPainter p(c);
    p.Rect(14, 9, 100, 116, 18, C(0x000000, 0.28f));
    p.Rect(14, 6, 100, 116, 18, p.Grad(0, 6, ImageCanvas::Hex(0x4a4f58), 0, 122, ImageCanvas::Hex(0x30343b)));
    p.Rect(22, 6, 5, 116, 0, C(0xf2f2f2));
    p.Rect(101, 6, 5, 116, 0, C(0xf2f2f2));
    if (twoWay) {
        // The solid double line that keeps the two directions apart.
        p.Rect(59.5f, 6, 3.5f, 116, 0, C(0xf2b01e));
        p.Rect(65, 6, 3.5f, 116, 0, C(0xf2b01e));
    } else {
        for (float y = 10; y < 120; y += 26) p.Rect(61.5f, y, 5, 14, 1, C(0xf2f2f2));
    }
    LaneArrow(p, 43, !twoWay, C(0xffffff));
    LaneArrow(p, 85, true, C(0xffffff));
    return c.Take();
}

}  // namespace

rv::Image ModeIcons::OneWayRoad(int size) { return Road(size, false); }
rv::Image ModeIcons::TwoWayRoad(int size) { return Road(size, true); }

rv::Image ModeIcons::Zombie(int size) {
    size = std::clamp(size, 8, 2048);
    ImageCanvas c(size, size);
    auto figure = [](IconPainter& p, bool shadow) {
        const Paint skin = shadow ? C(0x02060f) : C(0x8fcf6a), shirt = shadow ? C(0x02060f) : C(0x5b4a7a),
                    rag = shadow ? C(0x02060f) : C(0x453760), trousers = shadow ? C(0x02060f) : C(0x39424f);
        // Legs apart, one dragging.
        p.Poly({{50, 84}, {62, 84}, {56, 120}, {42, 120}}, trousers);
        p.Poly({{66, 84}, {78, 84}, {90, 118}, {77, 121}}, trousers);
        // Arms raised up and out, hands clawed.
        p.Line(46, 52, 22, 20, 11, skin);
        p.Line(82, 52, 106, 20, 11, skin);
        for (int side = 0; side < 2; ++side) {
            const float hx = side ? 106 : 22, d = side ? 1.0f : -1.0f;
            p.Line(hx, 20, hx + 5 * d, 10, 4, skin);
            p.Line(hx, 20, hx, 8, 4, skin);
            p.Line(hx, 20, hx - 5 * d, 11, 4, skin);
        }
        // A torn shirt: the body, with a ragged hem.
        p.Poly({{44, 48}, {84, 48}, {82, 88}, {76, 82}, {70, 90}, {62, 83}, {55, 90}, {46, 84}}, shirt);
        p.Poly({{56, 60}, {64, 70}, {58, 76}}, rag);
        // The head, tilted, with hollow eyes and a gaping mouth.
        p.Circle(63, 33, 15, skin);
        if (!shadow) {
            p.Circle(57, 31, 3.6f, C(0xe83a2a));
            p.Circle(69, 30, 3.6f, C(0xe83a2a));
            p.canvas.FillEllipse(p.P(64, 41), {p.S(5), p.S(3)}, C(0x1f2a18));
        }
    };
    {
        ImageCanvas shadow(size, size);
        IconPainter sp(shadow);
        sp.offset = glm::vec2(0.0f, sp.S(3.0f));
        figure(sp, true);
        c.DrawImage(shadow.Target(), {0, 0}, {static_cast<float>(size), static_cast<float>(size)}, 0.3f);
    }
    IconPainter p(c);
    figure(p, false);
    return c.Take();
}

rv::Image ModeIcons::VrViewer(int size) {
    return IconPainter::ShadowedGlyph(std::clamp(size, 8, 2048), [](IconPainter& p, const Paint& paint) {
        // The strap over the head, the viewer's body with a notch for the nose, two lenses.
        p.Arc(64, 58, 46, 200, 340, 7, paint);
        p.Rect(10, 40, 108, 56, 18, paint);
        p.canvas.FillEllipse(p.P(64, 97), {p.S(12), p.S(10)}, C(0x3b4a5c));
        const Paint lens = C(0x3b4a5c);
        p.Circle(40, 66, 17, lens);
        p.Circle(88, 66, 17, lens);
        p.Circle(34, 60, 5, C(0xffffff, 0.8f));
        p.Circle(82, 60, 5, C(0xffffff, 0.8f));
    });
}

rv::Image ModeIcons::Gamepad(int size) {
    return IconPainter::ShadowedGlyph(std::clamp(size, 8, 2048), [](IconPainter& p, const Paint& paint) {
        // The body with its two grips.
        p.Rect(16, 38, 96, 46, 22, paint);
        p.Poly({{20, 60}, {46, 66}, {36, 104}, {14, 100}, {10, 80}}, paint);
        p.Poly({{108, 60}, {82, 66}, {92, 104}, {114, 100}, {118, 80}}, paint);
        p.Circle(24, 100, 12, paint);
        p.Circle(104, 100, 12, paint);
        // The cross pad on the left, four buttons on the right, two sticks between.
        const Paint dark = C(0x3b4a5c);
        p.Rect(26, 55, 24, 8, 2, dark);
        p.Rect(34, 47, 8, 24, 2, dark);
        p.Circle(92, 50, 5, dark);
        p.Circle(92, 68, 5, dark);
        p.Circle(83, 59, 5, dark);
        p.Circle(101, 59, 5, dark);
        p.Circle(52, 76, 7, dark);
        p.Circle(76, 76, 7, dark);
    });
}

}  // namespace content

}  // namespace game
