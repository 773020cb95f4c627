// The skin store: the car model for a shop index of the selected car skin, the obstacle
// model for a shop index of the selected environment skin, and the environment template.
// The game registers its models; an index without a model wraps over the known ones.
#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/GameObject.h"

namespace rv::parking {

class ParkingEnvironment;

class ParkingSkins {
public:
    // Builds a car or obstacle model of that shop index and footprint (cells); returns it.
    using ModelFn = std::function<GameObject*(int shopIndex, glm::ivec2 footprint)>;
    inline static ModelFn carModel;
    inline static ModelFn obstacleModel;
    // Dresses a fresh environment (colours, logo, win panel).
    inline static std::function<void(ParkingEnvironment&)> environmentTemplate;

    static Prefab CarModel(int shopIndex, glm::ivec2 footprint);
    static Prefab ObstacleModel(int shopIndex, glm::ivec2 footprint);
    // The pool key of a model: one pool per shop index and footprint.
    static int PoolKey(int shopIndex, glm::ivec2 footprint) {
        return shopIndex * 64 + footprint.x * 8 + footprint.y;
    }
    static ParkingEnvironment* CreateEnvironment(Transform* parent = nullptr);
};

}  // namespace rv::parking
