// Progress of a car's exit from the lot: the stage reached and the pose at its start.
#pragma once
#include <cstdint>
#include <glm/glm.hpp>

namespace game {

enum class FinishStage : int32_t { WAITING = 0, MOVING_IN_PARKING = 1, ROTATING = 2, FINISHING = 3 };

struct FinishSnap {
    FinishStage stage = FinishStage::WAITING;
    glm::vec3 position{0};        // world, at the start of the stage
    glm::vec3 euler{0};           // degrees
    glm::vec3 finishPosition{0};  // the end of the road the car leaves by

    void Save(FinishStage s, const glm::vec3& p, const glm::vec3& e) {
        stage = s;
        position = p;
        euler = e;
    }
};

}  // namespace game
