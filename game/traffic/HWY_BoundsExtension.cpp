/*
 * Tests one point only: `target` moved as near as possible to the transform; overlapping boxes can
 * still give false.
 */
#include "game/traffic/HWY_BoundsExtension.h"

#include "engine/core/Transform.h"

namespace game {

bool HWY_BoundsExtension::ContainBounds(const rv::Transform* transform, const rv::Bounds& bounds,
                                        const rv::Bounds& target) {
    if (!transform) return false;
    return bounds.Contains(target.ClosestPoint(transform->position()));
}

}  // namespace game
