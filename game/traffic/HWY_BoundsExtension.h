// A box test the traffic pools use to keep a realigned car from landing inside another.
#pragma once
#include "engine/physics/Bounds.h"

namespace rv {
class Transform;
}

namespace game {

class HWY_BoundsExtension {
public:
    // True when the point of `target` closest to the transform's position lies inside `bounds`.
    static bool ContainBounds(const rv::Transform* transform, const rv::Bounds& bounds,
                              const rv::Bounds& target);
};

}  // namespace game
