// The curves follow the usual closed forms; each family is written once as its "in" curve
// and the other three shapes are built from it.
#include "game/core/events/NoxEase.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr float kPi = 3.14159265358979f;

// The family numbers follow the order of NoxEaseType, from 0 for Quad to 9 for Bounce; reordering
// either side alone would swap curves.
float In(int family, float t) {
    switch (family) {
        case 0: return t * t;
        case 1: return t * t * t;
        case 2: return t * t * t * t;
        case 3: return t * t * t * t * t;
        case 4: return 1 - std::cos(t * kPi / 2);
        // The bare power gives about 0.00098 at 0. OutIn asks for In(0) at its midpoint, which
        // would then be 0.5005 instead of 0.5.
        case 5: return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
        case 6: return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
        case 7: {  // elastic
            if (t <= 0 || t >= 1) return t;
            // The shift 1.075 is 1 plus a quarter of the 0.3 period, so the sine is -1 at t = 1
            // and the curve arrives at 1.
            return -std::pow(2.0f, 10 * (t - 1)) * std::sin((t - 1.075f) * (2 * kPi) / 0.3f);
        }
        case 8: {  // back
            constexpr float s = 1.70158f;
            // Dips below zero first: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
            return t * t * ((s + 1) * t - s);
        }
        default: {  // bounce, as the mirror of the bouncing "out" curve
            float u = 1 - t, b;
            // 7.5625 is 2.75 squared, so this arc reaches 1 at u = 1/2.75. The later arcs start
            // and land at 1 too, each added constant being its arc's lowest value.
            if (u < 1 / 2.75f) b = 7.5625f * u * u;
            else if (u < 2 / 2.75f) u -= 1.5f / 2.75f, b = 7.5625f * u * u + 0.75f;
            else if (u < 2.5f / 2.75f) u -= 2.25f / 2.75f, b = 7.5625f * u * u + 0.9375f;
            else u -= 2.625f / 2.75f, b = 7.5625f * u * u + 0.984375f;
            return 1 - b;
        }
    }
}

float Out(int f, float t) { return 1 - In(f, 1 - t); }
// Two half-size curves joined at 0.5. For Quad, t = 0.25 gives 0.25 / 2 = 0.125 and t = 0.75 gives
// 0.5 + 0.75 / 2 = 0.875.
float InOut(int f, float t) { return t < 0.5f ? In(f, 2 * t) / 2 : 0.5f + Out(f, 2 * t - 1) / 2; }
float OutIn(int f, float t) { return t < 0.5f ? Out(f, 2 * t) / 2 : 0.5f + In(f, 2 * t - 1) / 2; }

// Indexed by the enum value, so the order must match; a missing entry would leave a null pointer
// at the end.
const char* const kNames[kNoxEaseTypeCount] = {
    "Linear",          "EaseInQuad",       "EaseOutQuad",      "EaseInOutQuad",  "EaseOutInQuad",
    "EaseInCubic",     "EaseOutCubic",     "EaseInOutCubic",   "EaseOutInCubic", "EaseInQuart",
    "EaseOutQuart",    "EaseInOutQuart",   "EaseOutInQuart",   "EaseInQuint",    "EaseOutQuint",
    "EaseInOutQuint",  "EaseOutInQuint",   "EaseInSine",       "EaseOutSine",    "EaseInOutSine",
    "EaseOutInSine",   "EaseInExpo",       "EaseOutExpo",      "EaseInOutExpo",  "EaseOutInExpo",
    "EaseInCirc",      "EaseOutCirc",      "EaseInOutCirc",    "EaseOutInCirc",  "EaseInElastic",
    "EaseOutElastic",  "EaseInOutElastic", "EaseOutInElastic", "EaseInBack",     "EaseOutBack",
    "EaseInOutBack",   "EaseOutInBack",    "EaseInBounce",     "EaseOutBounce",  "EaseInOutBounce",
    "EaseOutInBounce",
};

}  // namespace

float NoxEase::Evaluate(NoxEaseType type, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const int i = static_cast<int>(type);
    // Linear and values outside the enum both give plain linear progress.
    if (i <= 0 || i >= kNoxEaseTypeCount) return t;
    if (t == 0 || t == 1) return t;
    // EaseOutBack is 34: 33 / 4 is family 8 (Back) and 33 % 4 is shape 1 (Out).
    const int family = (i - 1) / 4, shape = (i - 1) % 4;
    switch (shape) {
        case 0: return In(family, t);
        case 1: return Out(family, t);
        case 2: return InOut(family, t);
        default: return OutIn(family, t);
    }
}

const char* NoxEase::Name(NoxEaseType type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < kNoxEaseTypeCount ? kNames[i] : "Linear";
}

}  // namespace game
