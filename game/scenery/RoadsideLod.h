// Which version of a roadside strip to draw: the full one near the car, the far one (a few
// outlines per shape, see content::Detail) beyond `farFrom`. A strip only changes its mind
// once it is `hysteresis` / 2 past the line, so one sitting on the line does not flicker.
#pragma once

namespace game {

struct RoadsideLod {
    float farFrom = 80.0f;     // m along the road from the car to the strip's nearest end
    float hysteresis = 12.0f;  // m, total width of the band around farFrom (>= 0)

    // 0 near, 1 far. `current`: the level drawn now (anything else: none yet).
    int Choose(float distance, int current) const;
    // Distance along the road from `referenceZ` to a strip spanning z .. z + length (0 when
    // the reference is on the strip), m.
    static float StripDistance(float stripZ, float length, float referenceZ);
};

}  // namespace game
