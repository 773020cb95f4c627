// A parking-puzzle level: the lot size, its obstacles and its parked cars.
#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "game/modes/parking/MovableObjectData.h"
#include "game/modes/parking/ObstacleData.h"

namespace game {

struct Level {
    std::string name;       // the level's name in the database ("L1", ...), for log lines
    glm::ivec2 size{6, 6};  // lot width (x) and height (y), cells
    std::vector<ObstacleData> obstacles;
    std::vector<MovableObjectData> movableObjects;
};

}  // namespace game
