// The near/far choice for roadside strips.
#include "game/scenery/RoadsideLod.h"

#include <algorithm>
#include <cmath>

namespace game {

int RoadsideLod::Choose(float distance, int current) const {
    // Infinity and NaN take the far version here, since NaN would fail the comparisons below.
    if (!std::isfinite(distance)) return 1;
    // With the default 80 m line and 12 m band, a near strip turns far beyond 86 m and a far one
    // turns near below 74 m.
    const float half = std::max(hysteresis, 0.0f) * 0.5f;
    if (current == 0) return distance > farFrom + half ? 1 : 0;
    if (current == 1) return distance < farFrom - half ? 0 : 1;
    return distance > farFrom ? 1 : 0;
}

// At most one of the two differences is positive for a length of zero or more. A strip from 100 to
// 120 is 30 m from 70, 10 m from 130 and 0 from 110.
float RoadsideLod::StripDistance(float stripZ, float length, float referenceZ) {
    return std::max({0.0f, stripZ - referenceZ, referenceZ - (stripZ + length)});
}

}  // namespace game
