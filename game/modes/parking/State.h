// A snapshot of a parked car, enough to put it back where it was (mid-exit included).
#pragma once
#include <glm/glm.hpp>

#include "game/modes/parking/FinishSnap.h"

namespace game {

struct State {
    glm::vec3 position{0}, euler{0};
    float speed = 0;  // units/s
    glm::vec3 offset{0}, movementDirection{0};
    bool isMoving = false, isFinishing = false, isMovingBackwards = false;
    FinishSnap finishSnap;
};

}  // namespace game
