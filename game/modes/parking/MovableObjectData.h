// One parked car of a level: model, anchor cell and yaw.
#pragma once
#include <glm/glm.hpp>

#include "game/modes/parking/FieldElement.h"

namespace game {

struct MovableObjectData {
    ParkingElement element;
    glm::ivec2 position{0, 0};  // anchor cell: column (x), row (y); row 0 is the top of the lot
    int angle = 0;              // yaw in degrees: 0, 90, 180, 270 or their negatives
};

}  // namespace game
