// The icon set. UI glyphs are white with a soft shadow so one sprite works on any button
// colour (the UI tints them); art pieces (coin, lock, flags, wheel, pedals) carry their
// own colours. Everything is drawn on a 128-unit grid and scales to the requested size.
#include "game/content/art/Icons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/MathConstants.h"
#include "engine/render/ImageCanvas.h"
#include "game/content/art/FlagPainter.h"
#include "game/content/art/IconPainter.h"
#include "game/content/art/ModeIcons.h"
#include "game/content/art/PromoPosters.h"

namespace game {

namespace content {
namespace {

using rv::ImageCanvas;
using rv::Paint;
using Glyph = std::function<void(IconPainter&, const Paint&)>;

using rv::kPi;

// Paints the UI sprites in code and returns each as an image, either from a direct call with a
// size or by name through a table of default-size calls. White glyphs go through Glyphed, which
// runs the drawing twice, once for the shadow. The coloured pieces mostly clamp the size, make a
// canvas with an IconPainter over it, and lay shapes from back to front, since later paint covers
// earlier. No painter keeps state between calls, so asking for a sprite again paints it again;
// only the name table and the language list live on.
int ClampSize(int size) { return std::clamp(size, 8, 2048); }
Paint C(uint32_t hex, float a = 1.0f) { return Paint::Solid(ImageCanvas::Hex(hex, a)); }

// Stays left of x 62, which leaves the right half of the grid free for SoundOn's waves and
// SoundOff's cross.
void Speaker(IconPainter& p, const Paint& paint) {
    p.Poly({{18, 50}, {38, 50}, {62, 28}, {62, 100}, {38, 78}, {18, 78}}, paint);
    // Reaches 2 units past the polygon's square back end, so the rounded corners of this box hide
    // the sharp ones.
    p.Rect(16, 48, 24, 32, 5, paint);
}

void Note(IconPainter& p, const Paint& paint) {
    p.canvas.FillEllipse(p.P(40, 94), {p.S(15), p.S(11)}, paint);
    p.canvas.FillEllipse(p.P(92, 84), {p.S(15), p.S(11)}, paint);
    p.Rect(47, 30, 9, 64, 2, paint);
    p.Rect(99, 20, 9, 64, 2, paint);
    // The beam runs from the left stem's outer edge at x 47 to the right stem's at 99 + 9 = 108
    // and climbs 12 units on the way, which brings it level with both stem tops.
    p.Poly({{47, 30}, {108, 18}, {108, 36}, {47, 48}}, paint);
}

// Angle 0 points right and, as y grows downward, positive angles turn clockwise, so 90 points
// down. The tip lies one size ahead of the centre, the barbs 0.6 of a size behind it and one size
// to each side, and the notch 0.15 behind. Size 30 at (64, 64) with angle 0 puts the tip at x 94,
// the barbs at x 46 and the notch at x 59.5.
void ArrowHead(IconPainter& p, const Paint& paint, float cx, float cy, float size, float angleDeg) {
    const float a = glm::radians(angleDeg);
    const glm::vec2 d(std::cos(a), std::sin(a)), n(-d.y, d.x);
    const glm::vec2 c(cx, cy);
    const glm::vec2 tip = c + d * size, b0 = c - d * size * 0.6f + n * size,
                    b1 = c - d * size * 0.6f - n * size;
    p.Poly({tip, b0, c - d * size * 0.15f, b1}, paint);
}

// Every width and length is a fraction of r, so the wheel scales as one piece. With r 50 around
// (64, 64) the crossbar runs from x 19 to 109 at y 68, and the lower spoke ends at y 110.
void Wheel(IconPainter& p, const Paint& rim, const Paint& spoke, float cx, float cy, float r) {
    p.Ring(cx, cy, r, r * 0.24f, rim);
    p.Circle(cx, cy, r * 0.24f, spoke);
    p.Line(cx - r * 0.9f, cy + r * 0.08f, cx + r * 0.9f, cy + r * 0.08f, r * 0.2f, spoke);
    p.Line(cx, cy, cx, cy + r * 0.92f, r * 0.22f, spoke);
}

// The glyph runs twice, first into the shadow layer and then into the icon, so it should do
// nothing but draw. Only the parts that use the paint it is handed take the shadow's tone; a part
// with a fixed colour goes into the shadow layer in that colour.
rv::Image Glyphed(int size, const Glyph& g) { return IconPainter::ShadowedGlyph(ClampSize(size), g); }

// A round dark button with a white glyph: on-screen controls that sit over the road.
rv::Image ControlButton(int size, const Glyph& g) {
    size = ClampSize(size);
    ImageCanvas c(size, size);
    IconPainter p(c);
    // The shadow is the same disc 2 units lower. The face above it is translucent, so the shadow
    // also darkens the button itself and not just the crescent below it.
    p.Circle(64, 66, 60, C(0x000000, 0.25f));
    p.Circle(64, 64, 60,
             p.Grad(0, 4, ImageCanvas::Hex(0x3a4656, 0.78f), 0, 124, ImageCanvas::Hex(0x141a22, 0.78f)));
    p.Ring(64, 64, 57, 4, C(0xffffff, 0.55f));
    // Called once, unlike in ShadowedGlyph, so the glyph gets no shadow of its own.
    g(p, C(0xffffff));
    return c.Take();
}

rv::Image Pedal(int size, bool gas) {
    size = ClampSize(size);
    ImageCanvas c(size, size);
    IconPainter p(c);
    // Gas is tall and narrow (x 34 to 94, y 6 to 122), brake wide and low (x 16 to 112, y 30 to
    // 114). Both are centred on x 64, and all the parts below are placed from these four values.
    const float x = gas ? 34 : 16, w = gas ? 60 : 96, y = gas ? 6 : 30, h = gas ? 116 : 84;
    p.Rect(x + 2, y + 4, w, h, 14, C(0x000000, 0.3f));
    p.Rect(x, y, w, h, 14, p.Grad(0, y, ImageCanvas::Hex(0xdfe4ea), 0, y + h, ImageCanvas::Hex(0x8d96a1)));
    p.canvas.StrokeRoundedRect(p.P(x, y), {p.S(w), p.S(h)}, p.S(14), p.S(3), C(0x4c5560));
    // Rubber ribs.
    const float rib = gas ? 14.0f : 12.0f;
    // Ribs start 14 units below the top edge and none starts within 10 units of the bottom. Gas
    // gets seven, at y 20, 34 and so on to 104; brake gets five, at y 44 to 92, because 104 is no
    // longer below the limit.
    for (float ry = y + 14; ry < y + h - 10; ry += rib)
        p.Rect(x + 9, ry, w - 18, rib * 0.45f, 3, C(0x2a3038));
    const Paint accent = gas ? C(0x2fbf4a) : C(0xe0332e);
    p.Rect(x + w * 0.5f - 10, y + h - 12, 20, 6, 3, accent);
    return c.Take();
}

}  // namespace

rv::Image Icons::SoundOn(int size) {
    return Glyphed(size, [](IconPainter& p, const Paint& paint) {
        Speaker(p, paint);
        // Both waves share a centre just right of the cone and open to the right; the angles are
        // degrees measured from +x.
        p.Arc(66, 64, 18, -45, 45, 9, paint);
        p.Arc(66, 64, 36, -48, 48, 9, paint);
    });
}

rv::Image Icons::SoundOff(int size) {
    rv::Image img = Glyphed(size, [](IconPainter& p, const Paint& paint) {
        Speaker(p, paint);
        // The cross takes the place of the waves, so the speaker does not move when the button
        // switches between the two icons.
        p.Line(80, 48, 108, 80, 9, paint);
        p.Line(108, 48, 80, 80, 9, paint);
    });
    return img;
}

rv::Image Icons::MusicOn(int size) { return Glyphed(size, Note); }

rv::Image Icons::MusicOff(int size) {
    // The slash goes onto the finished image, after the shadow has been blended in, so it casts no
    // shadow and lies over the whole note.
    ImageCanvas c(Glyphed(size, Note));
    IconPainter p(c);
    IconPainter::OffSlash(p);
    return c.Take();
}

rv::Image Icons::ControlArrows(int size) {
    return Glyphed(size, [](IconPainter& p, const Paint& paint) {
        // The keys are 50 units wide with a 12-unit gap, mirrored about x 64.
        p.Rect(8, 34, 50, 60, 12, paint);
        p.Rect(70, 34, 50, 60, 12, paint);
        // Source-over cannot punch holes, so the arrows are a dark tone the UI tint keeps.
        ArrowHead(p, C(0x3b4a5c), 30, 64, 15, 180);
        ArrowHead(p, C(0x3b4a5c), 98, 64, 15, 0);
    });
}

rv::Image Icons::ControlSteering(int size) {
    return Glyphed(size, [](IconPainter& p, const Paint& paint) { Wheel(p, paint, paint, 64, 64, 50); });
}

rv::Image Icons::ControlTilt(int size) {
    return Glyphed(size, [](IconPainter& p, const Paint& paint) {
        // A phone held sideways and turned, with motion arcs on both sides.
        const float a = glm::radians(-18.0f);
        // Turns a grid point about the centre (64, 64). As y grows downward, minus 18 degrees
        // raises the phone's right end: (106, 64) lands near (104, 51).
        auto rot = [&](float x, float y) {
            const float dx = x - 64, dy = y - 64;
            return glm::vec2(64 + dx * std::cos(a) - dy * std::sin(a),
                             64 + dx * std::sin(a) + dy * std::cos(a));
        };
        p.Poly({rot(22, 44), rot(106, 44), rot(106, 84), rot(22, 84)}, paint);
        // The screen goes through the same rotation as the case, inset 8 units at the ends and 6
        // along the sides, so the border stays even.
        p.Poly({rot(30, 50), rot(98, 50), rot(98, 78), rot(30, 78)}, C(0x3b4a5c));
        // The second arc and arrowhead are the first pair turned by 180 degrees about the centre;
        // a change to one pair needs the matching change in the other.
        p.Arc(64, 64, 56, 200, 240, 7, paint);
        p.Arc(64, 64, 56, 20, 60, 7, paint);
        ArrowHead(p, paint, 30, 22, 8, -70);
        ArrowHead(p, paint, 98, 106, 8, 110);
    });
}

rv::Image Icons::ControlOn(int size) {
    size = ClampSize(size);
    ImageCanvas c(size, size);
    IconPainter p(c);
    // The shadow sits 3 units below the face and ends at y 127, one unit inside the grid, so there
    // is no room to move it further down.
    p.Rect(4, 7, 120, 120, 26, C(0x000000, 0.25f));
    p.Rect(4, 4, 120, 120, 26, p.Grad(0, 4, ImageCanvas::Hex(0x5fe07a), 0, 124, ImageCanvas::Hex(0x1f9a45)));
    p.canvas.StrokeRoundedRect(p.P(6, 6), {p.S(116), p.S(116)}, p.S(24), p.S(4), C(0xffffff, 0.7f));
    return c.Take();
}

// Uses the same tile as ControlOn, so switching states does not shift the button. Only the
// gradient and the border, here 3 units instead of 4 and fainter, tell them apart.
rv::Image Icons::ControlOff(int size) {
    size = ClampSize(size);
    ImageCanvas c(size, size);
    IconPainter p(c);
    p.Rect(4, 7, 120, 120, 26, C(0x000000, 0.25f));
    p.Rect(4, 4, 120, 120, 26, p.Grad(0, 4, ImageCanvas::Hex(0x8a96a6), 0, 124, ImageCanvas::Hex(0x4d5868)));
    p.canvas.StrokeRoundedRect(p.P(6, 6), {p.S(116), p.S(116)}, p.S(24), p.S(3), C(0xffffff, 0.3f));
    return c.Take();
}

rv::Image Icons::Lock(int size) {
    size = ClampSize(size);
    ImageCanvas c(size, size);
    IconPainter p(c);
    p.Arc(64, 52, 26, 180, 360, 13, C(0x000000, 0.25f));
    p.Arc(64, 49, 26, 180, 360, 13,
          p.Grad(0, 20, ImageCanvas::Hex(0xe7ebef), 0, 60, ImageCanvas::Hex(0x9aa3ad)));
    // The legs continue the arc's two ends, at x 64 - 26 = 38 and 64 + 26 = 90, down to y 62. The
    // body, painted later from y 58, covers where they stop.
    p.Line(38, 49, 38, 62, 13, C(0xb8c0c8));
    p.Line(90, 49, 90, 62, 13, C(0xb8c0c8));
    p.Rect(22, 62, 84, 60, 14, C(0x000000, 0.3f));
    p.Rect(22, 58, 84, 60, 14, p.Grad(0, 58, ImageCanvas::Hex(0xffd54a), 0, 118, ImageCanvas::Hex(0xe09000)));
    p.canvas.StrokeRoundedRect(p.P(22, 58), {p.S(84), p.S(60)}, p.S(14), p.S(3), C(0xa86400));
    p.Circle(64, 82, 8, C(0x6b3f00));
    p.Poly({{60, 84}, {68, 84}, {70, 102}, {58, 102}}, C(0x6b3f00));
    return c.Take();
}

rv::Image Icons::Coin(int size) {
    size = ClampSize(size);
    ImageCanvas c(size, size);
    IconPainter p(c);
    p.Circle(64, 68, 58, C(0x000000, 0.22f));
    // The coin's edge: this disc reaches down to y 122, while the lighter face over it ends at
    // 116, so a dark band shows along the bottom as thickness.
    p.Circle(64, 64, 58, C(0xc77a00));
    p.Circle(64, 60, 56, p.Grad(0, 8, ImageCanvas::Hex(0xffe27a), 0, 116, ImageCanvas::Hex(0xf2a900)));
    p.Ring(64, 60, 44, 4, C(0xd98c00));
    // A dark star 3 units below the light one makes the light one look raised.
    p.Star(64, 62, 30, 13, 0, C(0xd98c00));
    p.Star(64, 59, 30, 13, 0, C(0xfff3b0));
    p.Arc(64, 60, 50, 200, 250, 5, C(0xffffff, 0.7f));  // glint
    return c.Take();
}

rv::Image Icons::StarRow(bool filled, int height) {
    height = ClampSize(height);
    // Five cells of 128 units over 160 units of height make a 4 to 1 image. Height 50 gives 200 x
    // 50 and a scale of 200 / 640 = 0.3125, at which 160 units are again 50 pixels. The clamp
    // applies to the height, so the width can reach 8192.
    ImageCanvas c(height * 4, height);
    IconPainter p(c, 640.0f);  // five 128-unit cells across, 160 units high
    for (int i = 0; i < 5; ++i) {
        const float x = 64.0f + 128.0f * static_cast<float>(i);
        p.Star(x, 86, 60, 25, 0, C(0x000000, 0.25f));
        // Both branches use the same centres and radii, so a filled and an empty row of equal
        // height line up exactly.
        if (filled) {
            p.Star(x, 82, 60, 25, 0, C(0xc77a00));
            p.Star(x, 82, 52, 21, 0,
                   p.Grad(0, 30, ImageCanvas::Hex(0xffe27a), 0, 130, ImageCanvas::Hex(0xf2a900)));
        } else {
            p.Star(x, 82, 60, 25, 0, C(0x8a94a8));
            p.Star(x, 82, 52, 21, 0, C(0x2a3142));
        }
    }
    return c.Take();
}

rv::Image Icons::Pause(int size) {
    return Glyphed(size, [](IconPainter& p, const Paint& paint) {
        p.Rect(32, 22, 22, 84, 7, paint);
        p.Rect(74, 22, 22, 84, 7, paint);
    });
}

rv::Image Icons::Camera(int size) {
    return Glyphed(size, [](IconPainter& p, const Paint& paint) {
        p.Rect(10, 36, 108, 72, 14, paint);
        p.Rect(40, 24, 40, 20, 6, paint);
        p.Circle(64, 72, 24, C(0x3b4a5c));
        // Painting the smaller disc in the glyph's paint over the dark one leaves a dark ring 9
        // units wide around the lens.
        p.Circle(64, 72, 15, paint);
        p.Circle(100, 50, 5, C(0x3b4a5c));
    });
}

rv::Image Icons::Play(int size) {
    return Glyphed(size, [](IconPainter& p, const Paint& paint) {
        p.Poly({{40, 22}, {104, 64}, {40, 106}}, paint);
        // Stroking the same closed triangle widens the filled shape on all sides.
        p.Lines({{40, 22}, {104, 64}, {40, 106}}, 10, paint, true);
    });
}

rv::Image Icons::Retry(int size) {
    return Glyphed(size, [](IconPainter& p, const Paint& paint) {
        // The arc covers 270 degrees, clockwise from the upper right round the bottom to the left,
        // leaving a gap at the top left. The arrowhead sits by the arc's start, near (83, 33), and
        // points left into that gap, so the arrow reads as turning anticlockwise.
        p.Arc(64, 66, 38, -60, 210, 15, paint);
        ArrowHead(p, paint, 78, 30, 17, 205);
    });
}

rv::Image Icons::Home(int size) {
    return Glyphed(size, [](IconPainter& p, const Paint& paint) {
        // The doorway is a notch in the outline, from the bottom edge up to y 82 between x 52 and
        // 76, so it stays transparent.
        p.Poly({{64, 14},
                {120, 62},
                {106, 62},
                {106, 112},
                {76, 112},
                {76, 82},
                {52, 82},
                {52, 112},
                {22, 112},
                {22, 62},
                {8, 62}},
               paint);
    });
}

rv::Image Icons::Back(int size) {
    return Glyphed(size, [](IconPainter& p, const Paint& paint) {
        p.Poly({{14, 64}, {62, 20}, {62, 46}, {112, 46}, {112, 82}, {62, 82}, {62, 108}}, paint);
    });
}

rv::Image Icons::Settings(int size) {
    return Glyphed(size, [](IconPainter& p, const Paint& paint) {
        std::vector<glm::vec2> gear;
        for (int i = 0; i < 32; ++i) {
            // The 32 vertices are 11.25 degrees apart. In each group of four the middle two lie on
            // the outer radius, which makes eight teeth. The half step centres each tooth in its
            // 45-degree group: vertices 1 and 2 fall at 16.9 and 28.1 degrees, either side of
            // 22.5, so the gear is symmetric about both axes.
            const float t = 2.0f * kPi * (static_cast<float>(i) + 0.5f) / 32.0f;
            const float r = (i % 4 == 1 || i % 4 == 2) ? 54.0f : 42.0f;
            gear.emplace_back(64 + std::cos(t) * r, 64 + std::sin(t) * r);
        }
        p.Poly(gear, paint);
        p.Circle(64, 64, 18, C(0x3b4a5c));
    });
}

rv::Image Icons::Video(int size) {
    return Glyphed(size, [](IconPainter& p, const Paint& paint) {
        p.Rect(8, 30, 82, 68, 14, paint);
        // Starts at x 88, 2 units inside the body's right edge, so no seam shows between the two
        // shapes.
        p.Poly({{88, 56}, {120, 36}, {120, 92}, {88, 72}}, paint);
        p.Poly({{38, 46}, {64, 64}, {38, 82}}, C(0xe5322d));
    });
}

const std::vector<std::string>& Icons::LanguageCodes() {
    // The same nine codes stand in FlagPainter::Known, in the branches of FlagPainter::Paint and
    // as flag_ entries in the name table. A code added only here would get the blank flag and a
    // warning.
    static const std::vector<std::string> codes = {"en", "fr", "ar", "cn", "de", "ja", "ko", "pt", "es"};
    return codes;
}

rv::Image Icons::Flag(const std::string& code, int width) {
    if (!FlagPainter::Known(code))
        rv::Log::Warn("Icons: no flag for language \"{}\", drawing a blank one", code);
    // The width goes on unclamped because FlagPainter clamps it itself, to 16..2048, and makes the
    // height half of it.
    return FlagPainter::Paint(code, width);
}

rv::Image Icons::SteeringWheel(int size) {
    size = ClampSize(size);
    ImageCanvas c(size, size);
    IconPainter p(c);
    const glm::vec4 dark = ImageCanvas::Hex(0x1d2229), mid = ImageCanvas::Hex(0x3a424d);
    p.Ring(64, 66, 52, 16, C(0x000000, 0.3f));
    p.Ring(64, 64, 52, 16, p.Grad(0, 8, mid, 0, 120, dark));
    p.Arc(64, 64, 52, 200, 340, 4, C(0xffffff, 0.22f));  // highlight along the top of the rim
    // Grips at ten and two.
    p.Arc(64, 64, 52, 140, 175, 18, C(0x11151a));
    p.Arc(64, 64, 52, 5, 40, 18, C(0x11151a));
    // Spokes and hub.
    const Paint spoke = p.Grad(0, 56, ImageCanvas::Hex(0x8d96a1), 0, 100, ImageCanvas::Hex(0x4a525c));
    p.Poly({{14, 60}, {46, 56}, {50, 76}, {16, 74}}, spoke);
    p.Poly({{114, 60}, {82, 56}, {78, 76}, {112, 74}}, spoke);
    p.Poly({{54, 80}, {74, 80}, {70, 114}, {58, 114}}, spoke);
    // Painted after the spokes so that it overlaps their inner ends.
    p.Circle(64, 66, 20, p.Grad(0, 46, ImageCanvas::Hex(0x59636f), 0, 86, ImageCanvas::Hex(0x2a3038)));
    p.Ring(64, 66, 20, 2.5f, C(0xaab3bd));
    p.Star(64, 66, 9, 4, 0, C(0xf2b01e));
    // Top centre marker.
    p.Rect(60, 8, 8, 12, 2, C(0xf2b01e));
    return c.Take();
}

rv::Image Icons::AppIcon(int size) {
    size = ClampSize(size);
    ImageCanvas c(size, size);
    IconPainter p(c);
    // Tile: dusk sky over a green verge.
    p.Rect(4, 4, 120, 120, 26, p.Grad(0, 4, ImageCanvas::Hex(0x1f4e9c), 0, 70, ImageCanvas::Hex(0xf39a4b)));
    // Centred on the horizon at y 62, so the verge painted next hides the lower half and leaves a
    // setting sun.
    p.Circle(64, 62, 16, C(0xffd36b));
    p.Rect(4, 62, 120, 62, 26, p.Grad(0, 62, ImageCanvas::Hex(0x3f7d3a), 0, 124, ImageCanvas::Hex(0x23502a)));
    // The verge needs rounded corners at the bottom to match the tile, but its top corners are
    // rounded too. This square-cornered strip fills them in at the horizon, and its gradient ends
    // close to the colour the verge has at y 82, so no step shows.
    p.Rect(4, 62, 120, 20, 0, p.Grad(0, 62, ImageCanvas::Hex(0x3f7d3a), 0, 82, ImageCanvas::Hex(0x377233)));
    // The road to the horizon, its edges and the dashed centre line in perspective.
    p.Poly({{58, 62}, {70, 62}, {112, 124}, {16, 124}}, C(0x2c3038));
    p.Line(58, 62, 18, 122, 2.5f, C(0xf2f2f2));
    p.Line(70, 62, 110, 122, 2.5f, C(0xf2f2f2));
    // Each pair is a start y and a step that makes the dash longer and wider as it nears the
    // viewer: {80, 2} runs from y 80 to 89 and is 3.5 units wide, while {64, 0} is 3 long and 1.5
    // wide.
    const float dashes[][2] = {{64, 0}, {70, 1}, {80, 2}, {96, 3}};
    for (const auto& d : dashes) {
        const float y = d[0], len = 3 + d[1] * 3, w = 1.5f + d[1];
        p.Line(64, y, 64, y + len, w, C(0xf2b01e));
    }
    p.Star(64, 30, 9, 4, 0, C(0xf2b01e));
    return c.Take();
}

rv::Image Icons::ArrowButton(ArrowDir dir, int size) {
    float angle = 0.0f;
    switch (dir) {
        case ArrowDir::Left: angle = 180.0f; break;
        case ArrowDir::Right: angle = 0.0f; break;
        case ArrowDir::Up: angle = -90.0f; break;
        case ArrowDir::Down: angle = 90.0f; break;
    }
    return ControlButton(
        size, [angle](IconPainter& p, const Paint& paint) { ArrowHead(p, paint, 64, 64, 30, angle); });
}

rv::Image Icons::PedalGas(int size) { return Pedal(size, true); }
rv::Image Icons::PedalBrake(int size) { return Pedal(size, false); }

rv::Image Icons::RoundButton(int size) {
    size = ClampSize(size);
    ImageCanvas c(size, size);
    IconPainter p(c);
    p.Circle(64, 67, 60, C(0x000000, 0.25f));
    p.Circle(64, 64, 60, p.Grad(0, 4, ImageCanvas::Hex(0xffffff), 0, 124, ImageCanvas::Hex(0xc9d0d8)));
    p.Ring(64, 64, 57, 3, C(0xffffff, 0.9f));
    p.canvas.FillEllipse(p.P(64, 34), {p.S(38), p.S(18)}, C(0xffffff, 0.45f));
    return c.Take();
}

// Works in pixels and not on the design grid, so the corner radius stays as asked whatever the
// panel's size and proportions.
rv::Image Icons::Panel(int width, int height, int radius) {
    width = ClampSize(width);
    height = ClampSize(height);
    // No more than half the shorter side, so opposite corners cannot overlap: 100 x 60 with radius
    // 50 gets 30.
    const float r = static_cast<float>(std::clamp(radius, 0, std::min(width, height) / 2));
    ImageCanvas c(width, height);
    const glm::vec2 size(static_cast<float>(width), static_cast<float>(height));
    // The shadow fills the whole image. The face over it is inset 2 pixels at the sides, 1 at the
    // top and 4 at the bottom, so most of the shadow shows below.
    c.FillRoundedRect({0, 0}, size, r, Paint::Solid({0, 0, 0, 0.18f}));
    c.FillRoundedRect(
        {2, 1}, size - glm::vec2(4, 5), r - 1,
        Paint::Linear({0, 0}, ImageCanvas::Hex(0xffffff), {0, size.y}, ImageCanvas::Hex(0xdfe5ec)));
    c.StrokeRoundedRect({3.5f, 2.5f}, size - glm::vec2(7, 8), r - 2, 2.0f, Paint::Solid({1, 1, 1, 0.9f}));
    return c.Take();
}

rv::Image Icons::Gauge(int size, float maxKmh, float sweepDegrees) {
    size = ClampSize(size);
    // The lower bound also keeps the divisions by maxKmh below away from zero.
    maxKmh = std::clamp(maxKmh, 20.0f, 1000.0f);
    sweepDegrees = std::clamp(sweepDegrees, 30.0f, 330.0f);
    ImageCanvas c(size, size);
    IconPainter p(c);  // 128 units across
    const glm::vec2 centre = p.P(64, 64);
    c.FillCircle(
        centre, p.S(63),
        Paint::Radial(centre, p.S(63), ImageCanvas::Hex(0x1a2438, 0.78f), ImageCanvas::Hex(0x070b16, 0.86f)));
    c.StrokeCircle(centre, p.S(61.5f), p.S(2.5f), Paint::Solid(ImageCanvas::Hex(0xffffff, 0.55f)));
    // Canvas angles: 0 = +x, clockwise; the dial's zero sits half the sweep left of straight up.
    const float first = -90.0f - sweepDegrees * 0.5f;
    // The red zone is the last 40 km/h; on a dial that ends at 40 or less it starts at zero.
    const float redFrom = std::max(0.0f, maxKmh - 40.0f);
    // With a maximum of 200 and a sweep of 240 degrees, the dial starts at -210 and red begins at
    // 160 km/h, so the arc runs from -210 + 192 = -18 to 30 degrees.
    c.Arc(centre, p.S(53), first + sweepDegrees * redFrom / maxKmh, first + sweepDegrees, p.S(5),
          Paint::Solid(ImageCanvas::Hex(0xe5483b, 0.9f)));
    // A tick every 10 km/h, longer and thicker every 20. On the same dial 100 km/h falls at -210 +
    // 120 = -90, straight up. A maximum that is no multiple of 10 gets no tick at its end: 205
    // stops at 200.
    for (int kmh = 0; kmh <= static_cast<int>(maxKmh); kmh += 10) {
        const bool major = kmh % 20 == 0;
        const float a = glm::radians(first + sweepDegrees * static_cast<float>(kmh) / maxKmh);
        const glm::vec2 d(std::cos(a), std::sin(a));
        const float outer = 57.0f, inner = major ? 46.0f : 51.0f;
        // Ticks inside the red zone turn pink, but the one at zero stays white even when the zone
        // starts there.
        c.Line(centre + d * p.S(inner), centre + d * p.S(outer), p.S(major ? 3.2f : 1.8f),
               Paint::Solid(
                   ImageCanvas::Hex(kmh >= redFrom && kmh > 0 ? 0xffb3a8 : 0xffffff, major ? 0.95f : 0.7f)));
    }
    return c.Take();
}

rv::Image Icons::Needle(int height) {
    height = ClampSize(height);
    // An eighth of the height, but at least 8 pixels, so small needles stay wide enough to draw.
    const int width = std::max(8, height / 8);
    ImageCanvas c(width, height);
    // The hub sits at the middle of the image, not at its foot, so turning the sprite about its
    // own centre turns the needle about its hub. This leaves most of the lower half empty.
    const float w = static_cast<float>(width), h = static_cast<float>(height), mid = h * 0.5f;
    // Tapered from the hub to the tip, which stops short of the dial's ticks.
    c.FillPolygon({{w * 0.5f, h * 0.08f},
                   {w * 0.5f + w * 0.16f, mid},
                   {w * 0.5f, mid + h * 0.06f},
                   {w * 0.5f - w * 0.16f, mid}},
                  Paint::Solid({1, 1, 1, 1}));
    c.FillCircle({w * 0.5f, mid}, w * 0.34f, Paint::Solid({1, 1, 1, 1}));
    c.FillCircle({w * 0.5f, mid}, w * 0.16f, Paint::Solid(ImageCanvas::Hex(0x202838)));
    return c.Take();
}

rv::Image Icons::RainDrop(int size) {
    size = ClampSize(size);
    ImageCanvas c(size, size);
    const float s = static_cast<float>(size);
    // The streak fades in from clear at the top to 0.9 opacity at the bottom, so its lower end is
    // the brightest.
    c.Line({s * 0.5f, s * 0.06f}, {s * 0.5f, s * 0.9f}, s * 0.14f,
           Paint::Linear({0, 0}, ImageCanvas::Hex(0xd8ecff, 0.0f), {0, s}, ImageCanvas::Hex(0xeaf6ff, 0.9f)));
    return c.Take();
}

rv::Image Icons::Snowflake(int size) {
    size = ClampSize(size);
    ImageCanvas c(size, size);
    IconPainter p(c);
    c.FillCircle(p.P(64, 64), p.S(60),
                 Paint::Radial(p.P(64, 64), p.S(60), {1, 1, 1, 0.35f}, {1, 1, 1, 0.0f}));
    const Paint white = C(0xffffff);
    for (int i = 0; i < 6; ++i) {
        // Six arms, 60 degrees apart.
        const float t = kPi * static_cast<float>(i) / 3.0f;
        const glm::vec2 d(std::cos(t), std::sin(t)), n(-d.y, d.x);
        const glm::vec2 tip = glm::vec2(64, 64) + d * 50.0f;
        p.Line(64, 64, tip.x, tip.y, 8, white);
        // Each arm carries two pairs of side branches, a longer one at 26 units from the centre
        // and a shorter one at 38.
        for (float along : {26.0f, 38.0f}) {
            const glm::vec2 b = glm::vec2(64, 64) + d * along;
            const float len = along < 30 ? 14.0f : 10.0f;
            // d + n is about 1.41 long, so the factor 0.7 makes each branch close to len units
            // long, leaning outward at 45 degrees to the arm.
            const glm::vec2 l = b + (d + n) * (len * 0.7f), r = b + (d - n) * (len * 0.7f);
            p.Line(b.x, b.y, l.x, l.y, 6, white);
            p.Line(b.x, b.y, r.x, r.y, 6, white);
        }
    }
    // Covers the point where the six arms cross.
    p.Circle(64, 64, 10, white);
    return c.Take();
}

rv::Image Icons::Glow(int size) {
    size = ClampSize(size);
    rv::Image img(size, size);
    // Half the size in pixels; the clamp to at least 8 keeps the division by it below valid.
    const float c = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Smooth falloff that reaches zero exactly at the edge, so quads never show a border.
            const float d = glm::length(glm::vec2(x + 0.5f - c, y + 0.5f - c)) / c;
            // Half way out, d = 0.5 gives 0.75 to the power 2.2, about 0.53, stored as alpha 135.
            // The test for d >= 1 also keeps the corners, where the base would be negative, out of
            // pow, which would return NaN.
            const float a = d >= 1.0f ? 0.0f : std::pow(1.0f - d * d, 2.2f);
            uint8_t* px = img.At(x, y);
            // Colour stays white even where alpha is zero, so only the alpha carries the shape and
            // the sprite takes any tint evenly.
            px[0] = px[1] = px[2] = 255;
            px[3] = static_cast<uint8_t>(a * 255.0f + 0.5f);
        }
    return img;
}

namespace {

// Built once, on first use. The entries are functions, so building the table paints nothing, and
// each one calls its painter with the default size. A name entered twice would silently lose one
// of its two entries.
const std::map<std::string, std::function<rv::Image()>>& Table() {
    static const std::map<std::string, std::function<rv::Image()>> table = {
        {"sound_on", [] { return Icons::SoundOn(); }},
        {"sound_off", [] { return Icons::SoundOff(); }},
        {"music_on", [] { return Icons::MusicOn(); }},
        {"music_off", [] { return Icons::MusicOff(); }},
        {"control_arrows", [] { return Icons::ControlArrows(); }},
        {"control_steering", [] { return Icons::ControlSteering(); }},
        {"control_tilt", [] { return Icons::ControlTilt(); }},
        {"control_on", [] { return Icons::ControlOn(); }},
        {"control_off", [] { return Icons::ControlOff(); }},
        {"lock", [] { return Icons::Lock(); }},
        {"coin", [] { return Icons::Coin(); }},
        {"pause", [] { return Icons::Pause(); }},
        {"camera", [] { return Icons::Camera(); }},
        {"play", [] { return Icons::Play(); }},
        {"retry", [] { return Icons::Retry(); }},
        {"home", [] { return Icons::Home(); }},
        {"back", [] { return Icons::Back(); }},
        {"settings", [] { return Icons::Settings(); }},
        {"video", [] { return Icons::Video(); }},
        {"flag_en", [] { return Icons::Flag("en"); }},
        {"flag_fr", [] { return Icons::Flag("fr"); }},
        {"flag_ar", [] { return Icons::Flag("ar"); }},
        {"flag_cn", [] { return Icons::Flag("cn"); }},
        {"flag_de", [] { return Icons::Flag("de"); }},
        {"flag_ja", [] { return Icons::Flag("ja"); }},
        {"flag_ko", [] { return Icons::Flag("ko"); }},
        {"flag_pt", [] { return Icons::Flag("pt"); }},
        {"flag_es", [] { return Icons::Flag("es"); }},
        {"steering_wheel", [] { return Icons::SteeringWheel(); }},
        {"arrow_left", [] { return Icons::ArrowButton(ArrowDir::Left); }},
        {"arrow_right", [] { return Icons::ArrowButton(ArrowDir::Right); }},
        {"arrow_up", [] { return Icons::ArrowButton(ArrowDir::Up); }},
        {"arrow_down", [] { return Icons::ArrowButton(ArrowDir::Down); }},
        {"pedal_gas", [] { return Icons::PedalGas(); }},
        {"pedal_brake", [] { return Icons::PedalBrake(); }},
        {"round_button", [] { return Icons::RoundButton(); }},
        {"gauge", [] { return Icons::Gauge(); }},
        {"needle", [] { return Icons::Needle(); }},
        {"panel", [] { return Icons::Panel(); }},
        {"rain_drop", [] { return Icons::RainDrop(); }},
        {"snowflake", [] { return Icons::Snowflake(); }},
        {"glow", [] { return Icons::Glow(); }},
        {"mode_one_way", [] { return ModeIcons::OneWayRoad(); }},
        {"mode_two_way", [] { return ModeIcons::TwoWayRoad(); }},
        {"mode_zombie", [] { return ModeIcons::Zombie(); }},
        {"vr_viewer", [] { return ModeIcons::VrViewer(); }},
        {"gamepad", [] { return ModeIcons::Gamepad(); }},
        {"promo_parking", [] { return PromoPosters::Poster("parking"); }},
        {"promo_offroad", [] { return PromoPosters::Poster("offroad"); }},
        {"promo_zombies", [] { return PromoPosters::Poster("zombies"); }},
        {"promo_racing", [] { return PromoPosters::Poster("racing"); }},
        {"promo_game", [] { return PromoPosters::Poster(PromoPosters::kDefault); }},
    };
    return table;
}

}  // namespace

// The names come out in alphabetical order, because the map is sorted by key, and not in the order
// of the table's lines.
std::vector<std::string> Icons::Names() {
    std::vector<std::string> names;
    for (const auto& [name, fn] : Table()) names.push_back(name);
    return names;
}

// Runs the painter on each call, so a caller that needs a sprite repeatedly should keep the
// result. An unknown name is not an error: it logs a warning and gives a 1 x 1 image, so the
// caller still has an image to work with.
rv::Image Icons::ByName(const std::string& name) {
    const auto it = Table().find(name);
    if (it == Table().end()) {
        rv::Log::Warn("Icons: no sprite named \"{}\"", name);
        return rv::Image(1, 1);
    }
    return it->second();
}

}  // namespace content

}  // namespace game
