// The parking skins' models: the parked cars (coloured low-poly cars sized to their
// footprint, each with a MovableController) and the obstacles (cone, police car,
// construction man, barrel). Registered with the kit's skin store.
#pragma once
#include <glm/glm.hpp>

namespace rv {
class GameObject;
}

namespace game {

class ParkingModels {
public:
    static constexpr int kObstacleCone = 0, kObstaclePolice = 1, kObstacleWorker = 2, kObstacleBarrel = 3;
    static void Register();
    static rv::GameObject* Car(int shopIndex, glm::ivec2 footprint);
    static rv::GameObject* Obstacle(int shopIndex, glm::ivec2 footprint);
    static glm::vec4 Paint(int shopIndex);
};

}  // namespace game
