// Pools of parked-car and obstacle objects, by model index, so a new level reuses the
// objects of the last one.
#pragma once
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace rv::parking {

class ParkingPools {
public:
    void InitPools(Transform* carsParent, Transform* obstaclesParent);
    // An inactive object of that model, made from `prefab` when none is free; returned active.
    GameObject* GetCar(int model, const Prefab& prefab) { return Take(cars_, model, prefab, carsParent_); }
    GameObject* GetObstacle(int model, const Prefab& prefab) {
        return Take(obstacles_, model, prefab, obstaclesParent_);
    }
    void ReturnAllObstacles() { ReturnAll(obstacles_); }
    void ReturnAllCars() { ReturnAll(cars_); }
    int CarObjects() const;

private:
    using Pool = std::map<int, std::vector<Handle<GameObject>>>;
    GameObject* Take(Pool& pool, int model, const Prefab& prefab, Transform* parent);
    static void ReturnAll(Pool& pool);
    Pool cars_, obstacles_;
    Transform* carsParent_ = nullptr;
    Transform* obstaclesParent_ = nullptr;
};

}  // namespace rv::parking
