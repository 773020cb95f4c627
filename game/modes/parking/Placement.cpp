// Placement of level elements on the lot.
#include "game/modes/parking/Placement.h"

#include <cmath>

namespace game {

glm::vec3 Placement::Rotate(int angle, const glm::vec3& v) {
    // Quarter turns only, worked out exactly so whole numbers stay whole.
    const int q = ((angle / 90) % 4 + 4) % 4;
    switch (q) {
        case 1: return {v.z, v.y, -v.x};
        case 2: return {-v.x, v.y, -v.z};
        case 3: return {-v.z, v.y, v.x};
        default: return v;
    }
}

bool Placement::ValidAngle(int angle) { return angle % 90 == 0 && angle >= -270 && angle <= 270; }

bool Placement::AlongX(int angle) { return angle % 180 != 0; }

Placement Placement::Of(glm::ivec2 size, glm::ivec2 cell, int angle, int lotHeight) {
    Placement p;
    const glm::vec3 v =
        Rotate(angle, glm::vec3(static_cast<float>(size.x), 0.0f, -static_cast<float>(size.y)));
    p.offset = v * 0.5f;
    p.position = {static_cast<float>(cell.x) + p.offset.x, p.offset.y,
                  static_cast<float>(lotHeight - cell.y) + p.offset.z};
    // The anchor cell is the corner cell of the footprint for every angle.
    if (angle == 90 || angle == -270) p.position += glm::vec3(1, 0, 0);
    else if (angle == 180 || angle == -180) p.position += glm::vec3(1, 0, -1);
    else if (angle == 270 || angle == -90) p.position += glm::vec3(0, 0, -1);
    p.half = {std::fabs(v.x) * 0.5f, std::fabs(v.z) * 0.5f};
    p.forward = Rotate(angle, {0, 0, 1});
    return p;
}

}  // namespace game
