// The skin store.
#include "kits/parking/ParkingSkins.h"

#include "kits/parking/ParkingEnvironment.h"

namespace rv::parking {

// Index and footprint are captured now, but carModel is read when the prefab runs, so a function
// registered in between still counts.
Prefab ParkingSkins::CarModel(int shopIndex, glm::ivec2 footprint) {
    return [shopIndex, footprint]() -> GameObject* {
        return carModel ? carModel(shopIndex, footprint) : GameObject::Create("Car");
    };
}

Prefab ParkingSkins::ObstacleModel(int shopIndex, glm::ivec2 footprint) {
    return [shopIndex, footprint]() -> GameObject* {
        return obstacleModel ? obstacleModel(shopIndex, footprint) : GameObject::Create("Obstacle");
    };
}

ParkingEnvironment* ParkingSkins::CreateEnvironment(Transform* parent) {
    GameObject* g = GameObject::Create("ParkingEnvironment", parent);
    auto* env = g->AddComponent<ParkingEnvironment>();
    // The template sets the look before any mesh exists; the caller still has to run Init to build
    // the lot.
    if (environmentTemplate) environmentTemplate(*env);
    return env;
}

}  // namespace rv::parking
