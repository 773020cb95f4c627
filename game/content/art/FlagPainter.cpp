// Each flag keeps the proportions and the one or two features people recognise it by;
// fine detail (crests, script) is reduced to shapes that survive at 64 pixels wide.
#include "game/content/art/FlagPainter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/MathConstants.h"
#include "engine/render/ImageCanvas.h"
#include "game/content/art/IconPainter.h"

namespace game {

namespace content {
namespace {

using rv::ImageCanvas;
using rv::Paint;

Paint C(uint32_t hex) { return Paint::Solid(ImageCanvas::Hex(hex)); }

void England(IconPainter& p) {  // Union flag
    p.Rect(0, 0, 128, 64, 0, C(0x012169));
    p.Line(-4, -2, 132, 66, 14, C(0xffffff));
    p.Line(-4, 66, 132, -2, 14, C(0xffffff));
    // Red diagonals sit off-centre in the real flag; offset them slightly.
    p.Line(-4, -3, 64, 31, 4.5f, C(0xc8102e));
    p.Line(64, 33, 132, 67, 4.5f, C(0xc8102e));
    p.Line(-4, 67, 62, 34, 4.5f, C(0xc8102e));
    p.Line(66, 30, 132, -3, 4.5f, C(0xc8102e));
    p.Rect(53, 0, 22, 64, 0, C(0xffffff));
    p.Rect(0, 22, 128, 20, 0, C(0xffffff));
    p.Rect(57, 0, 14, 64, 0, C(0xc8102e));
    p.Rect(0, 26, 128, 12, 0, C(0xc8102e));
}

void France(IconPainter& p) {
    p.Rect(0, 0, 43, 64, 0, C(0x0055a4));
    p.Rect(42.5f, 0, 43, 64, 0, C(0xffffff));
    p.Rect(85, 0, 43, 64, 0, C(0xef4135));
}

void Arabic(IconPainter& p) {  // green field, white script line and a sword
    p.Rect(0, 0, 128, 64, 0, C(0x006c35));
    const Paint w = C(0xffffff);
    p.Lines({{30, 30},
             {36, 22},
             {42, 30},
             {50, 22},
             {54, 30},
             {62, 20},
             {68, 30},
             {76, 24},
             {82, 30},
             {90, 22},
             {98, 30}},
            3.2f, w);
    p.Line(34, 18, 34, 26, 2.5f, w);
    p.Line(60, 14, 60, 22, 2.5f, w);
    p.Line(86, 16, 86, 24, 2.5f, w);
    p.Line(30, 44, 96, 44, 3.0f, w);  // blade
    p.Line(96, 41, 96, 47, 2.5f, w);  // guard
    p.Line(96, 44, 104, 44, 3.0f, w);
}

void China(IconPainter& p) {
    p.Rect(0, 0, 128, 64, 0, C(0xde2910));
    const Paint y = C(0xffde00);
    p.Star(21, 17, 10, 4, 0, y);
    const std::array<glm::vec2, 4> small = {{{42, 7}, {50, 14}, {50, 25}, {42, 32}}};
    for (const auto& s : small) p.Star(s.x, s.y, 3.6f, 1.5f, 20, y);
}

void Germany(IconPainter& p) {
    p.Rect(0, 0, 128, 22, 0, C(0x000000));
    p.Rect(0, 21.3f, 128, 22, 0, C(0xdd0000));
    p.Rect(0, 42.6f, 128, 21.4f, 0, C(0xffce00));
}

void Japan(IconPainter& p) {
    p.Rect(0, 0, 128, 64, 0, C(0xffffff));
    p.Circle(64, 32, 19, C(0xbc002d));
}

void Korea(IconPainter& p) {
    p.Rect(0, 0, 128, 64, 0, C(0xffffff));
    // Taegeuk: red upper half, blue lower half, joined by two small half discs.
    const float cx = 64, cy = 32, r = 16;
    p.Circle(cx, cy, r, C(0x0047a0));
    std::vector<glm::vec2> top;
    for (int i = 0; i <= 24; ++i) {
        const float t = rv::kPi + rv::kPi * static_cast<float>(i) / 24.0f;
        top.emplace_back(cx + std::cos(t) * r, cy + std::sin(t) * r);
    }
    p.Poly(top, C(0xcd2e3a));
    p.Circle(cx - r * 0.5f, cy, r * 0.5f, C(0xcd2e3a));
    p.Circle(cx + r * 0.5f, cy, r * 0.5f, C(0x0047a0));
    // Four trigrams in the corners, drawn as bars along the diagonals.
    const Paint k = C(0x000000);
    const std::array<glm::vec2, 4> at = {{{30, 14}, {98, 14}, {30, 50}, {98, 50}}};
    for (size_t i = 0; i < at.size(); ++i) {
        const float ang = (i == 0 || i == 3) ? -0.5f : 0.5f;
        const glm::vec2 along(std::cos(ang), std::sin(ang)), across(-along.y, along.x);
        for (int b = -1; b <= 1; ++b) {
            const glm::vec2 c = at[i] + along * (static_cast<float>(b) * 3.6f);
            const glm::vec2 a = c - across * 7.0f, d = c + across * 7.0f;
            p.Line(a.x, a.y, d.x, d.y, 2.4f, k);
        }
    }
}

void Portugal(IconPainter& p) {
    p.Rect(0, 0, 51, 64, 0, C(0x006600));
    p.Rect(51, 0, 77, 64, 0, C(0xff0000));
    p.Ring(51, 32, 13, 4, C(0xffcc00));
    p.Rect(45, 25, 12, 14, 3, C(0xffffff));
    p.Rect(47, 27, 8, 10, 2, C(0xff0000));
}

void Spain(IconPainter& p) {
    p.Rect(0, 0, 128, 16, 0, C(0xaa151b));
    p.Rect(0, 16, 128, 32, 0, C(0xf1bf00));
    p.Rect(0, 48, 128, 16, 0, C(0xaa151b));
    // Simplified coat of arms: crown and shield beside the hoist.
    p.Rect(32, 24, 14, 17, 4, C(0xaa151b));
    p.Rect(38.5f, 24, 1.5f, 17, 0, C(0xf1bf00));
    p.Rect(32, 20, 14, 4, 1.5f, C(0xc8a200));
    p.Rect(28, 25, 2.5f, 16, 1, C(0xdcdcdc));
    p.Rect(47.5f, 25, 2.5f, 16, 1, C(0xdcdcdc));
}

}  // namespace

bool FlagPainter::Known(const std::string& code) {
    static const std::array<const char*, 9> codes = {"en", "fr", "ar", "cn", "de", "ja", "ko", "pt", "es"};
    return std::any_of(codes.begin(), codes.end(), [&](const char* c) { return code == c; });
}

rv::Image FlagPainter::Paint(const std::string& code, int width) {
    width = std::clamp(width, 16, 2048);
    const int height = width / 2;
    ImageCanvas canvas(width, height);
    IconPainter p(canvas);
    const float radius = 7.0f;
    canvas.ClipRoundedRect({0, 0}, {static_cast<float>(width), static_cast<float>(height)}, p.S(radius));
    if (code == "en") England(p);
    else if (code == "fr") France(p);
    else if (code == "ar") Arabic(p);
    else if (code == "cn") China(p);
    else if (code == "de") Germany(p);
    else if (code == "ja") Japan(p);
    else if (code == "ko") Korea(p);
    else if (code == "pt") Portugal(p);
    else if (code == "es") Spain(p);
    else {
        p.Rect(0, 0, 128, 64, 0, C(0x9aa0a6));
        p.Line(52, 24, 76, 40, 4, C(0xffffff));
        p.Line(52, 40, 76, 24, 4, C(0xffffff));
    }
    // A soft sheen over the top half and a thin darker edge give the flag a finished, button-like look.
    p.Rect(0, 0, 128, 32, 0, p.Grad(0, 0, {1, 1, 1, 0.22f}, 0, 32, {1, 1, 1, 0.0f}));
    canvas.ClearClip();
    canvas.StrokeRoundedRect({0.5f, 0.5f}, {width - 1.0f, height - 1.0f}, p.S(radius),
                             std::max(1.0f, p.S(1.2f)), Paint::Solid({0, 0, 0, 0.25f}));
    return canvas.Take();
}

}  // namespace content

}  // namespace game
