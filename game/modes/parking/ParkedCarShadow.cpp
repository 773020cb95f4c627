// The blob itself follows the car's position when the blob batch draws it; what this sets
// (the offset in the car's frame and the size) lags a turn or a bounce by at most a frame.
#include "game/modes/parking/ParkedCarShadow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "kits/vehicle/BlobShadow.h"

namespace game {

void ParkedCarShadow::Follow() {
    rv::vehicle::BlobShadow* b = blob.Get();
    if (!b) return;
    const glm::vec3 local =
        glm::inverse(transform()->rotation()) * glm::vec3(worldOffset.x, 0.0f, worldOffset.y);
    b->offset = {local.x, 0.0f, local.z};
    float s = 1.0f;
    if (rv::GameObject* v = visible.Get()) s = std::max(v->transform()->localScale().x, 0.0f);
    b->size = size * s;
    b->opacity = opacity * std::min(s, 1.0f);
}

}  // namespace game
