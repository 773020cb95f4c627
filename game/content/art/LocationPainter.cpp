// The picture is laid back to front: sky, sun, clouds, the far skyline of the scenery set,
// the ground, the road in perspective to a vanishing point on the horizon, then the roadside
// pieces, larger the nearer they stand. Sizes are fractions of the picture so any size
// paints the same scene. Clouds and the skyline's rhythm come from a small seeded generator,
// so a location's picture is the same on every start.
#include "game/content/art/LocationPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/ImageCanvas.h"

namespace game {

namespace content {

namespace {

using rv::ImageCanvas;
using rv::Paint;

// Scene colours are linear while the canvas colours made by Hex are used as they stand, so linear
// ones pass through here before the two are mixed. The clamp comes first because a fractional
// power of a negative number is undefined. A linear 0.5 comes out near 0.73.
glm::vec4 Srgb(const glm::vec3& linear, float a = 1.0f) {
    const glm::vec3 c =
        glm::pow(glm::clamp(linear, glm::vec3(0.0f), glm::vec3(1.0f)), glm::vec3(1.0f / 2.2f));
    return {c, a};
}
glm::vec4 Hex(uint32_t rgb, float a = 1.0f) { return ImageCanvas::Hex(rgb, a); }
// Scales the colour but keeps its alpha; a factor above 1 brightens, and the clamp stops channels
// at full.
glm::vec4 Shade(const glm::vec4& c, float k) { return {glm::clamp(glm::vec3(c) * k, 0.0f, 1.0f), c.a}; }
Paint S(const glm::vec4& c) { return Paint::Solid(c); }

// A small repeatable generator: the same seed, the same picture.
struct Dice {
    uint32_t state;
    // The seed is multiplied before truncation so that fractional seeds also differ: 0.1 gives 808
    // and 0.2 gives 1600 before the xor.
    explicit Dice(float seed) : state(0x9e3779b9u ^ static_cast<uint32_t>(seed * 7919.0f + 17.0f)) {}
    float Next() {  // 0..1
        // Unsigned overflow wraps by definition, so the sequence repeats exactly on any platform.
        // The result uses the upper 24 bits, which a float holds exactly, so Next() stays below 1.
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 16777216.0f;
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }
};

// Holds a reference to the canvas, so it must not outlive it. RoadHalf divides by h - horizon, so
// the horizon must stay above the bottom row. At 256 x 180 with the horizon at 86.4, Beside(0.5,
// 1, 0.25) gives y = 133.2, a road half width of 58.9 and x = 201.6.
struct Frame {
    ImageCanvas& c;
    float w, h, horizon;  // pixels
    // The road's half width at picture row y (zero at the horizon).
    float RoadHalf(float y) const { return std::max(0.0f, (y - horizon) / (h - horizon)) * w * 0.46f; }
    // A point beside the road at depth t (0 horizon .. 1 bottom), `side` -1 left / +1 right,
    // `out` road half-widths beyond the edge.
    glm::vec2 Beside(float t, int side, float out) const {
        const float y = horizon + (h - horizon) * t;
        return {w * 0.5f + side * RoadHalf(y) * (1.0f + out), y};
    }
};

// `foot` is where the trunk meets the ground, and y grows downwards. Each tier starts 0.28 of the
// size above the last but is 0.45 tall, so the tiers overlap; the top one ends 1.16 sizes above
// the foot.
void Pine(Frame& f, glm::vec2 foot, float size, const glm::vec4& green, bool snow) {
    for (int tier = 0; tier < 3; ++tier) {
        const float y0 = foot.y - size * (0.15f + 0.28f * tier), half = size * (0.32f - 0.07f * tier);
        const glm::vec2 top{foot.x, y0 - size * 0.45f};
        f.c.FillPolygon({{foot.x - half, y0}, {foot.x + half, y0}, top}, S(Shade(green, 1.0f - 0.1f * tier)));
        // The cap reaches 0.2 down a tier 0.45 tall, where the tier has 0.44 of its full half
        // width, so the cap's 0.45 just covers it from edge to edge.
        if (snow)
            f.c.FillPolygon({{foot.x - half * 0.45f, top.y + size * 0.2f},
                             {foot.x + half * 0.45f, top.y + size * 0.2f},
                             top},
                            S(Hex(0xf4f8fb)));
    }
    // The trunk reaches 0.16 up while the lowest tier begins at 0.15, which leaves no gap between
    // them.
    f.c.FillRoundedRect({foot.x - size * 0.04f, foot.y - size * 0.16f}, {size * 0.08f, size * 0.16f}, 0,
                        S(Hex(0x5a3e2a)));
}

// The trunk goes first because the crown must hide its top: it rises to 0.4 of the size, and the
// crown's lowest point is at 0.30.
void RoundTree(Frame& f, glm::vec2 foot, float size, const glm::vec4& green) {
    f.c.FillRoundedRect({foot.x - size * 0.05f, foot.y - size * 0.4f}, {size * 0.1f, size * 0.4f}, 0,
                        S(Hex(0x5a3e2a)));
    f.c.FillCircle({foot.x, foot.y - size * 0.62f}, size * 0.32f, S(green));
    f.c.FillCircle({foot.x - size * 0.12f, foot.y - size * 0.72f}, size * 0.16f, S(Shade(green, 1.18f)));
}

// Each arm is an upright piece and a crossbar. The crossbars run to the trunk's centre line, so
// the arms stay joined to it at any size.
void Cactus(Frame& f, glm::vec2 foot, float size) {
    const Paint g = S(Hex(0x4f8a3c));
    const float t = size * 0.12f;
    f.c.FillRoundedRect({foot.x - t / 2, foot.y - size}, {t, size}, t / 2, g);
    f.c.FillRoundedRect({foot.x - size * 0.3f, foot.y - size * 0.62f}, {t * 0.8f, size * 0.3f}, t / 2, g);
    f.c.FillRoundedRect({foot.x - size * 0.3f, foot.y - size * 0.38f}, {size * 0.3f, t * 0.8f}, t / 3, g);
    f.c.FillRoundedRect({foot.x + size * 0.2f, foot.y - size * 0.78f}, {t * 0.8f, size * 0.34f}, t / 2, g);
    f.c.FillRoundedRect({foot.x, foot.y - size * 0.5f}, {size * 0.28f, t * 0.8f}, t / 3, g);
}

// Subtracting `side` turns the arm towards the road from either edge. The one-pixel minimums keep
// the far lights visible when their scaled widths would vanish.
void StreetLight(Frame& f, glm::vec2 foot, float size, int side) {
    const Paint pole = S(Hex(0x5b6068));
    f.c.Line(foot, {foot.x, foot.y - size}, std::max(1.0f, size * 0.05f), pole);
    const glm::vec2 arm{foot.x - side * size * 0.3f, foot.y - size};
    f.c.Line({foot.x, foot.y - size}, arm, std::max(1.0f, size * 0.04f), pole);
    f.c.FillCircle(arm, std::max(1.0f, size * 0.07f), S(Hex(0xfff1b8)));
}

// Shapes may reach slightly below the horizon, since Paint lays the ground over them afterwards.
// Blending with the sky's horizon colour sets them back in distance. How many numbers are drawn
// depends on the scenery, and Roadside carries on from wherever this leaves the dice.
void Skyline(Frame& f, const LocationScene& s, Dice& dice) {
    const glm::vec4 ground = Hex(s.land.ground), haze = Srgb(s.skyHorizon);
    switch (s.land.scenery) {
        case ScenerySet::City: {
            // Blocks of varied height, the far ones hazed, with lit windows.
            for (int layer = 0; layer < 2; ++layer) {
                float x = -4;
                while (x < f.w) {
                    const float bw = f.w * dice.Range(0.05f, 0.1f),
                                bh = f.h * dice.Range(0.08f, 0.26f) * (layer ? 0.7f : 1.0f);
                    const glm::vec4 wall =
                        glm::mix(Hex(layer ? 0x8e96a3 : 0x6b7482), haze, layer ? 0.55f : 0.25f);
                    // One pixel less in width leaves a gap between neighbouring blocks, and one
                    // more in height tucks the base under the ground.
                    f.c.FillRoundedRect({x, f.horizon - bh}, {bw - 1, bh + 1}, 0, S(wall));
                    // Only layer 0 has windows. Each slot draws a number whether it ends up lit or
                    // not, so changing the spacing shifts every later draw.
                    if (!layer)
                        for (float wy = f.horizon - bh + 3; wy < f.horizon - 3; wy += 5)
                            for (float wx = x + 2; wx < x + bw - 3; wx += 4)
                                if (dice.Next() < 0.45f)
                                    f.c.FillRoundedRect({wx, wy}, {2, 2}, 0, S(Hex(0xf6e7a8, 0.9f)));
                    x += bw;
                }
            }
            break;
        }
        case ScenerySet::Snow: {
            const glm::vec4 rock = glm::mix(Hex(0x7d8ea3), haze, 0.35f);
            for (int i = 0; i < 4; ++i) {
                // Without the jitter the centres are 0.28 of the width apart and each half width
                // is at least 0.16, so neighbouring bases overlap into a range.
                const float cx = f.w * (0.1f + 0.28f * i + dice.Range(-0.05f, 0.05f)),
                            half = f.w * dice.Range(0.16f, 0.24f), peak = f.h * dice.Range(0.2f, 0.32f);
                const glm::vec2 top{cx, f.horizon - peak};
                f.c.FillPolygon({{cx - half, f.horizon + 1}, {cx + half, f.horizon + 1}, top}, S(rock));
                // At 0.38 of the way down, the mountain is 0.38 of its base width, so the cap's
                // outer corners sit exactly on the slopes. The inner points at 0.3 and 0.42 make
                // the snow line ragged.
                f.c.FillPolygon({{cx - half * 0.38f, top.y + peak * 0.38f},
                                 {cx - half * 0.1f, top.y + peak * 0.3f},
                                 {cx + half * 0.12f, top.y + peak * 0.42f},
                                 {cx + half * 0.38f, top.y + peak * 0.38f},
                                 top},
                                S(Hex(0xf4f8fb)));
            }
            break;
        }
        case ScenerySet::Desert: {
            // A mesa and long dunes.
            const glm::vec4 mesa = glm::mix(Hex(0xb8643a), haze, 0.35f);
            const float mx = f.w * dice.Range(0.62f, 0.78f);
            f.c.FillPolygon({{mx - f.w * 0.16f, f.horizon + 1},
                             {mx - f.w * 0.11f, f.horizon - f.h * 0.16f},
                             {mx + f.w * 0.1f, f.horizon - f.h * 0.16f},
                             {mx + f.w * 0.15f, f.horizon + 1}},
                            S(mesa));
            // A lighter band on the flat top; its 0.21 width is the sum of the 0.11 and 0.1
            // offsets above and must change with them.
            f.c.FillRoundedRect({mx - f.w * 0.11f, f.horizon - f.h * 0.16f}, {f.w * 0.21f, f.h * 0.02f}, 0,
                                S(Shade(mesa, 1.15f)));
            // The centres lie just below the horizon, so the ground later hides the lower halves
            // and leaves low mounds.
            for (int i = 0; i < 3; ++i)
                f.c.FillEllipse({f.w * (0.15f + 0.35f * i), f.horizon + 2},
                                {f.w * 0.22f, f.h * dice.Range(0.05f, 0.08f)},
                                S(glm::mix(Shade(ground, 1.05f), haze, 0.3f)));
            break;
        }
        case ScenerySet::Forest: {
            // A wall of wood: round crowns in two greens along the horizon.
            const glm::vec4 far = glm::mix(Hex(0x2f5a2c), haze, 0.3f), near = Hex(0x2a4f26);
            // The step must stay below the smallest crown's diameter or sky shows through: 0.035
            // against 0.06 here, and 0.05 against 0.06 in the nearer row, which is painted second
            // to overlap this one.
            for (float x = 0; x < f.w; x += f.w * 0.035f)
                f.c.FillCircle({x, f.horizon - f.h * dice.Range(0.04f, 0.09f)},
                               f.w * dice.Range(0.03f, 0.05f), S(far));
            for (float x = 0; x < f.w; x += f.w * 0.05f)
                f.c.FillCircle({x, f.horizon - f.h * dice.Range(0.0f, 0.03f)},
                               f.w * dice.Range(0.03f, 0.045f), S(near));
            break;
        }
    }
}

void Roadside(Frame& f, const LocationScene& s, Dice& dice) {
    // Depths from far to near so the nearer pieces cover the farther ones.
    const float depths[] = {0.08f, 0.16f, 0.28f, 0.45f, 0.7f};
    for (float t : depths) {
        for (int side = -1; side <= 1; side += 2) {
            // Size grows with depth: at a height of 180, the farthest piece gets 19 pixels and the
            // nearest 86.
            const float size = f.h * (0.06f + 0.6f * t);
            const glm::vec2 foot = f.Beside(t, side, 0.25f + dice.Range(0.0f, 0.5f));
            // Drops pieces rooted more than their own size outside the picture, which takes a
            // wide, low format. At 256 x 180 the outermost foot is near x = 272, well inside the
            // limit of 342.
            if (foot.x < -size || foot.x > f.w + size) continue;
            switch (s.land.scenery) {
                case ScenerySet::City:
                    // The lights ignore the random foot and keep a fixed distance from the edge,
                    // so they line up towards the vanishing point.
                    StreetLight(f, f.Beside(t, side, 0.08f), size * 1.3f, side);
                    if (t < 0.3f) RoundTree(f, foot, size * 0.7f, Hex(0x4f8f3c));
                    break;
                case ScenerySet::Snow:
                    // The mound is painted first so that the pine stands in it.
                    f.c.FillEllipse({foot.x, foot.y}, {size * 0.5f, size * 0.12f}, S(Hex(0xf4f8fb)));
                    Pine(f, foot, size * 1.1f, Hex(0x2f5e3e), true);
                    break;
                case ScenerySet::Desert:
                    if (dice.Next() < 0.6f) Cactus(f, foot, size * 0.8f);
                    else f.c.FillEllipse(foot, {size * 0.25f, size * 0.14f}, S(Hex(0x9a7a5a)));
                    break;
                case ScenerySet::Forest:
                    if (dice.Next() < 0.5f) Pine(f, foot, size * 1.3f, Hex(0x2d6a35), false);
                    else RoundTree(f, foot, size * 1.2f, Hex(0x3f8a38));
                    break;
            }
        }
    }
}

}  // namespace

// Clamping means zero, negative or huge sizes still give a usable canvas, so the returned image
// can differ in size from the request.
rv::Image LocationPainter::Paint(const LocationScene& s, int width, int height) {
    width = std::clamp(width, 16, 2048);
    height = std::clamp(height, 16, 2048);
    ImageCanvas c(width, height);
    Frame f{c, static_cast<float>(width), static_cast<float>(height), static_cast<float>(height) * 0.48f};
    // Clouds, skyline and roadside share this one sequence in that order. An added or removed
    // draw, or another cloud count, changes everything drawn after it.
    Dice dice(s.cloudSeed);

    // Sky.
    c.FillRoundedRect({0, 0}, {f.w, f.horizon + 1}, 0,
                      rv::Paint::Linear({0, 0}, Srgb(s.skyTop), {0, f.horizon}, Srgb(s.skyHorizon)));
    // The sun: across the picture by its yaw, up by its height.
    const float elevation = std::clamp(s.sunAngles.x, 0.0f, 90.0f), yaw = glm::radians(s.sunAngles.y);
    // Sine places yaw 30 and yaw 150 at the same spot. With the default angles of 50 and -30 at
    // 256 x 180, the sun lands near (74, 40). At zero elevation its centre is just under the
    // horizon, and the ground leaves only a sliver.
    const glm::vec2 sun{f.w * (0.5f + 0.42f * std::sin(yaw)),
                        f.horizon * (1.0f - elevation / 80.0f) + f.h * 0.04f};
    const glm::vec4 sunColor = Srgb(glm::mix(s.sunColor, glm::vec3(1.0f), 0.4f));
    // The glow's alpha reaches zero exactly at the circle's radius, so no edge shows.
    c.FillCircle(sun, f.h * 0.16f,
                 rv::Paint::Radial(sun, f.h * 0.16f, {glm::vec3(sunColor), 0.45f}, {glm::vec3(sunColor), 0}));
    c.FillCircle(sun, f.h * 0.045f, S(sunColor));
    // Clouds: more and larger with the cover.
    const int clouds = static_cast<int>(std::round(s.cloudCover * 9.0f));
    const glm::vec4 cloud = Srgb(s.cloudColor, 0.85f);
    // A cover of 0.4 gives round(3.6) = 4 clouds, 0 gives none and 1 gives nine.
    for (int i = 0; i < clouds; ++i) {
        const glm::vec2 at{dice.Range(-0.05f, 1.05f) * f.w, dice.Range(0.08f, 0.7f) * f.horizon};
        const float r = f.h * dice.Range(0.04f, 0.07f) * (0.7f + s.cloudCover);
        // Puffs sit at -1.35, -0.45, 0.45 and 1.35 radii, with every second one raised, so they
        // overlap into one lumpy cloud.
        for (int puff = 0; puff < 4; ++puff)
            c.FillEllipse(at + glm::vec2((puff - 1.5f) * r * 0.9f, (puff % 2) * -r * 0.35f), {r, r * 0.6f},
                          S(cloud));
    }
    Skyline(f, s, dice);

    // Ground, verge and road.
    const glm::vec4 ground = Hex(s.land.ground), verge = Hex(s.land.verge), asphalt = Hex(s.land.asphalt);
    c.FillRoundedRect(
        {0, f.horizon}, {f.w, f.h - f.horizon}, 0,
        rv::Paint::Linear({0, f.horizon}, glm::mix(ground, Srgb(s.skyHorizon), 0.35f), {0, f.h}, ground));
    const glm::vec2 vp{f.w * 0.5f, f.horizon};
    // The one-pixel top keeps the shape a proper quad at the vanishing point. The 0.46 must match
    // RoadHalf, or the roadside pieces and lane lines drift off the painted road.
    auto wedge = [&](float widen, const rv::Paint& p) {
        c.FillPolygon({vp + glm::vec2(-0.5f, 0),
                       vp + glm::vec2(0.5f, 0),
                       {f.w * 0.5f + f.w * 0.46f * widen, f.h},
                       {f.w * 0.5f - f.w * 0.46f * widen, f.h}},
                      p);
    };
    // The wider verge goes under the asphalt, so only its margins remain visible.
    wedge(1.22f, S(verge));
    wedge(1.0f,
          rv::Paint::Linear({0, f.horizon}, glm::mix(asphalt, Srgb(s.skyHorizon), 0.3f), {0, f.h}, asphalt));
    // Edge lines and the dashed lane lines.
    const rv::Paint white = S(Hex(0xf2f2f2));
    for (int side = -1; side <= 1; side += 2)
        c.Line(vp, {f.w * 0.5f + side * f.w * 0.44f, f.h}, std::max(1.0f, f.w / 160), white);
    // Each dash runs from t to 1.25t and the next starts at 1.55t, so dashes and gaps lengthen in
    // proportion towards the viewer. From 0.02 this makes nine dashes, the last from about 0.67 to
    // 0.83.
    for (float t = 0.02f; t < 1.0f; t *= 1.55f) {
        const float t1 = std::min(1.0f, t * 1.25f);
        for (int lane = -1; lane <= 1; lane += 2) {
            // Lines at a third of the half width on both sides split the road into three nearly
            // equal lanes.
            const float k = lane * 0.33f;
            const glm::vec2 a{f.w * 0.5f + k * f.RoadHalf(f.horizon + (f.h - f.horizon) * t),
                              f.horizon + (f.h - f.horizon) * t};
            const glm::vec2 b{f.w * 0.5f + k * f.RoadHalf(f.horizon + (f.h - f.horizon) * t1),
                              f.horizon + (f.h - f.horizon) * t1};
            c.Line(a, b, std::max(0.8f, f.w / 120 * t1), white);
        }
    }
    Roadside(f, s, dice);
    return c.Take();
}

}  // namespace content

}  // namespace game
