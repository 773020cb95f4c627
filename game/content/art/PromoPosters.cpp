// Each poster is a little scene on the 128-unit icon grid, clipped to the rounded tile and
// finished with a light rim so it sits on any button colour.
#include "game/content/art/PromoPosters.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>

#include "engine/render/ImageCanvas.h"
#include "game/content/art/IconPainter.h"

namespace game {

namespace content {

namespace {

using rv::ImageCanvas;
using rv::Paint;

Paint C(uint32_t hex, float a = 1.0f) { return Paint::Solid(ImageCanvas::Hex(hex, a)); }

// The lambda takes unsigned char because tolower is undefined for negative values, which a plain
// char can hold for non-ASCII bytes.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return s;
}

// A car seen from above, nose up, `w` x `h` grid units at (x, y) (its top-left).
void TopCar(IconPainter& p, float x, float y, float w, float h, uint32_t paint) {
    // Everything on the car is a fraction of w and h, so it keeps its look at any size. At 20 x 33
    // the windscreen starts 7.3 units behind the nose and is 5.9 deep.
    p.Rect(x, y, w, h, w * 0.3f, C(paint));
    p.Rect(x + w * 0.15f, y + h * 0.22f, w * 0.7f, h * 0.18f, 2, C(0x1d2633));
    p.Rect(x + w * 0.15f, y + h * 0.68f, w * 0.7f, h * 0.12f, 2, C(0x1d2633));
    p.Rect(x + w * 0.2f, y + h * 0.42f, w * 0.6f, h * 0.24f, 2, C(0xffffff, 0.25f));
}

void Parking(IconPainter& p) {
    p.Rect(0, 0, 128, 128, 0, p.Grad(0, 0, ImageCanvas::Hex(0x5a606a), 0, 128, ImageCanvas::Hex(0x41464e)));
    // Two rows of bays with white lines.
    for (int i = 0; i <= 4; ++i) {
        // The lines are centred on 8, 36, 64, 92 and 120. Cars are 20 wide in bays of 28, so they
        // start 4 units after a line: 12, 40, 68 or 96.
        const float x = 8 + 28 * static_cast<float>(i);
        p.Rect(x - 1.5f, 8, 3, 40, 0, C(0xf2f2f2));
        p.Rect(x - 1.5f, 80, 3, 40, 0, C(0xf2f2f2));
    }
    const uint32_t paints[] = {0xe8423a, 0x2f7dE1, 0xf5b81c, 0x38b55a, 0x9b4ddb, 0xf07a2a};
    // The third bay of the top row stays empty for the yellow car, and the last bay of the bottom
    // row for the sign. Index 2 of the paints is kept for the yellow car.
    TopCar(p, 12, 12, 20, 33, paints[0]);
    TopCar(p, 40, 12, 20, 33, paints[1]);
    TopCar(p, 96, 12, 20, 33, paints[3]);
    TopCar(p, 12, 84, 20, 33, paints[4]);
    TopCar(p, 68, 84, 20, 33, paints[5]);
    // The yellow car driving out of its bay, with the swipe arrow.
    TopCar(p, 68, 30, 20, 33, paints[2]);
    p.Line(78, 74, 78, 62, 5, C(0xffffff, 0.85f));
    p.Poly({{70, 66}, {78, 56}, {86, 66}}, C(0xffffff, 0.85f));
    // The P sign.
    p.Rect(96, 88, 24, 24, 5, C(0x1f5fd8));
    // The letter is a stem with a ring overlapping its upper right side, so no font is needed.
    p.Rect(102.5f, 93, 4.5f, 15, 1, C(0xffffff));
    p.Ring(108.5f, 97.5f, 4.2f, 3.5f, C(0xffffff));
}

void Offroad(IconPainter& p) {
    p.Rect(0, 0, 128, 128, 0, p.Grad(0, 0, ImageCanvas::Hex(0x6fb3ea), 0, 80, ImageCanvas::Hex(0xcfe8f5)));
    p.Circle(100, 26, 12, C(0xffe08a));
    // Far hills, then the muddy slope the jeep climbs.
    p.Poly({{0, 70}, {30, 50}, {60, 64}, {96, 44}, {128, 60}, {128, 128}, {0, 128}}, C(0x6f9a4a));
    p.Poly({{0, 128}, {0, 104}, {128, 64}, {128, 128}}, C(0x7a5532));
    p.Poly({{0, 128}, {0, 114}, {128, 78}, {128, 128}}, C(0x5e3f24));
    // The jeep, nose up the slope (turned by the slope's angle).
    const float a = std::atan2(-40.0f, 128.0f);
    const glm::vec2 o(58, 80);
    // Turns a point given relative to the jeep around `o`. With y downwards, the negative angle
    // (about -17 degrees) lifts the nose: r(-30, -4) has y near 85 and r(30, -4) near 67.
    auto r = [&](float x, float y) {
        return glm::vec2(o.x + x * std::cos(a) - y * std::sin(a), o.y + x * std::sin(a) + y * std::cos(a));
    };
    p.Poly({r(-30, -4), r(30, -4), r(32, -14), r(10, -16), r(4, -30), r(-22, -30), r(-30, -16)}, C(0xe05a28));
    p.Poly({r(-18, -27), r(2, -27), r(6, -17), r(-18, -17)}, C(0xbfe3f2));
    p.Line(r(-26, -30).x, r(-26, -30).y, r(8, -30).x, r(8, -30).y, 3, C(0x2a2a2a));
    // Wheels come after the body to cover its lower edge. Their radius of 11 exceeds their
    // distance from the slope line, so they sink a little into the mud.
    for (float wx : {-18.0f, 20.0f}) {
        const glm::vec2 w = r(wx, -2);
        p.Circle(w.x, w.y, 11, C(0x202226));
        p.Circle(w.x, w.y, 4.5f, C(0xb0b4ba));
    }
    // Mud thrown up behind.
    p.Circle(22, 106, 3, C(0x5e3f24));
    p.Circle(15, 100, 2.2f, C(0x5e3f24));
    p.Circle(27, 98, 1.8f, C(0x5e3f24));
}

void Zombies(IconPainter& p) {
    p.Rect(0, 0, 128, 128, 0, p.Grad(0, 0, ImageCanvas::Hex(0x141a3a), 0, 100, ImageCanvas::Hex(0x3d2a52)));
    p.Circle(96, 28, 16, C(0xf3ecc8));
    // A faint dark disc, shifted up and left, shades part of the moon.
    p.Circle(90, 24, 14, C(0x1b1f42, 0.25f));
    // Graves on the hill.
    p.Poly({{0, 100}, {40, 90}, {90, 96}, {128, 88}, {128, 128}, {0, 128}}, C(0x1d2b22));
    p.Rect(12, 80, 16, 22, 7, C(0x7b8088));
    p.Rect(98, 74, 14, 20, 6, C(0x7b8088));
    // The upright starts above the stone and ends 2 units inside it, centred on the same x = 105,
    // so the cross appears to grow out of the grave.
    p.Rect(103.5f, 60, 3, 16, 0, C(0x7b8088));
    p.Rect(98, 64, 14, 3, 0, C(0x7b8088));
    // The zombie, arms out towards the player.
    const Paint skin = C(0x8fcf6a), shirt = C(0x5b4a7a), legs = C(0x39424f);
    p.Poly({{54, 96}, {62, 96}, {58, 120}, {49, 120}}, legs);
    p.Poly({{66, 96}, {74, 96}, {82, 118}, {73, 120}}, legs);
    // Arms and legs are painted before the shirt, which hides where they join the body; the head
    // and then the eyes go on top.
    p.Line(56, 68, 38, 46, 8, skin);
    p.Line(72, 68, 90, 46, 8, skin);
    p.Poly({{52, 64}, {76, 64}, {75, 98}, {70, 94}, {64, 100}, {58, 94}, {53, 98}}, shirt);
    p.Circle(64, 52, 11, skin);
    p.Circle(60, 51, 2.6f, C(0xe83a2a));
    p.Circle(68, 50, 2.6f, C(0xe83a2a));
}

void Racing(IconPainter& p) {
    p.Rect(0, 0, 128, 128, 0, p.Grad(0, 0, ImageCanvas::Hex(0xf08a3c), 0, 64, ImageCanvas::Hex(0xf7d08a)));
    p.Rect(0, 58, 128, 70, 0, C(0x3d8a3a));
    p.Poly({{52, 58}, {76, 58}, {124, 128}, {4, 128}}, C(0x34373e));
    // The chequered line across the road.
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 2; ++j)
            if ((i + j) % 2 == 0) p.Rect(12 + 13.0f * i, 92 + 6.0f * j, 13, 6, 0, C(0xffffff));
            else p.Rect(12 + 13.0f * i, 92 + 6.0f * j, 13, 6, 0, C(0x111111));
    // The race car from behind, crossing it.
    p.Rect(40, 66, 48, 22, 6, C(0xd8262e));
    // The wing is wider than the body, 56 against 48, and the cabin is painted over it.
    p.Rect(36, 62, 56, 6, 2, C(0x222222));
    p.Rect(50, 56, 28, 12, 4, C(0xd8262e));
    p.Rect(54, 58, 20, 7, 2, C(0x1d2633));
    p.Rect(34, 78, 12, 14, 3, C(0x202226));
    p.Rect(82, 78, 12, 14, 3, C(0x202226));
    p.Rect(58, 74, 12, 4, 1, C(0xffffff));
}

// Light, near-grey so the app's colour tints it.
void Game(IconPainter& p) {
    p.Rect(0, 0, 128, 128, 0, p.Grad(0, 0, ImageCanvas::Hex(0xffffff), 0, 128, ImageCanvas::Hex(0xb8bec8)));
    p.Star(64, 30, 14, 6, 0, C(0xffffff));
    p.Rect(22, 52, 84, 40, 20, C(0x5c6470));
    p.Circle(34, 88, 14, C(0x5c6470));
    p.Circle(94, 88, 14, C(0x5c6470));
    // Both bars are centred on (41, 71.5) to form the cross pad; the four buttons lie 8 units
    // around (86, 72). Move each group as a whole.
    p.Rect(30, 68, 22, 7, 2, C(0xf2f2f2));
    p.Rect(37.5f, 60.5f, 7, 22, 2, C(0xf2f2f2));
    p.Circle(86, 64, 5, C(0xf2f2f2));
    p.Circle(86, 80, 5, C(0xf2f2f2));
    p.Circle(78, 72, 5, C(0xf2f2f2));
    p.Circle(94, 72, 5, C(0xf2f2f2));
}

// The returned pointers refer to function-local statics, so they stay valid for callers. Matching
// is exact and lower case: "Racing" gives null. A new scene needs a line here and an entry in
// Recipes().
const std::function<void(IconPainter&)>* Scene(const std::string& recipe) {
    static const std::function<void(IconPainter&)> parking = Parking, offroad = Offroad, zombies = Zombies,
                                                   racing = Racing, game = Game;
    if (recipe == "parking") return &parking;
    if (recipe == "offroad") return &offroad;
    if (recipe == "zombies") return &zombies;
    if (recipe == "racing") return &racing;
    if (recipe == PromoPosters::kDefault) return &game;
    return nullptr;
}

}  // namespace

const std::vector<std::string>& PromoPosters::Recipes() {
    static const std::vector<std::string> names = {"parking", "offroad", "zombies", "racing", kDefault};
    return names;
}

bool PromoPosters::IsRecipe(const std::string& name) { return Scene(name) != nullptr; }

namespace {

// Lowering comes first so that the prefix matches in any case: "UI_Promo_Racing" becomes "racing".
// Searching backwards from position 0 tests only the start of the name.
std::string Named(const std::string& picture) {
    std::string named = Lower(picture);
    const std::string prefix = "ui_promo_";
    if (named.rfind(prefix, 0) == 0) named = named.substr(prefix.size());
    return named;
}

}  // namespace

bool PromoPosters::Names(const std::string& picture) { return IsRecipe(Named(picture)); }

// The picture's own name wins; the package is consulted only when that names no recipe.
std::string PromoPosters::RecipeFor(const std::string& picture, const std::string& package) {
    const std::string named = Named(picture);
    if (IsRecipe(named)) return named;
    // Without a dot, find_last_of gives npos, and adding 1 wraps to 0, so the whole package name
    // is tried. A trailing dot yields an empty string rather than an exception.
    const std::string last = Lower(package.substr(package.find_last_of('.') + 1));
    return IsRecipe(last) ? last : kDefault;
}

// Named() undoes this for lower-case recipes, so a sprite name can be passed back to RecipeFor.
std::string PromoPosters::SpriteName(const std::string& recipe) { return "UI_Promo_" + recipe; }

rv::Image PromoPosters::Poster(const std::string& recipe, int size) {
    size = std::clamp(size, 8, 2048);
    const auto* scene = Scene(recipe);
    // An unknown recipe falls back to the default scene, so the pointer is valid when it is called
    // below.
    if (!scene) scene = Scene(kDefault);
    ImageCanvas c(size, size);
    IconPainter p(c);
    const float s = static_cast<float>(size);
    // The scenes fill the full square, corners included, and rely on this clip for the rounded
    // shape.
    c.ClipRoundedRect({0, 0}, {s, s}, s * 0.2f);
    (*scene)(p);
    // The clip must be lifted before the rim is drawn, or it would also cut the stroke.
    c.ClearClip();
    // Inset by one pixel with the radius reduced by one, the rim runs parallel to the tile's edge.
    // It is 2 pixels wide at size 128 and never under 1.
    c.StrokeRoundedRect({1, 1}, {s - 2, s - 2}, s * 0.2f - 1, std::max(1.0f, s / 64), C(0xffffff, 0.55f));
    return c.Take();
}

}  // namespace content

}  // namespace game
