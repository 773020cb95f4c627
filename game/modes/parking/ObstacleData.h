// One obstacle of a level: model, anchor cell and yaw (placed like a car).
#pragma once
#include <glm/glm.hpp>

#include "game/modes/parking/FieldElement.h"

namespace game {

struct ObstacleData {
    ParkingElement element;
    glm::ivec2 position{0, 0};  // anchor cell: column (x), row (y)
    int angle = 0;              // degrees, multiple of 90
};

}  // namespace game
