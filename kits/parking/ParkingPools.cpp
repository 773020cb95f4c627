// Object pools of the parking lot.
#include "kits/parking/ParkingPools.h"

namespace rv::parking {

void ParkingPools::InitPools(Transform* carsParent, Transform* obstaclesParent) {
    carsParent_ = carsParent;
    obstaclesParent_ = obstaclesParent;
}

// Inactive means free: switching a pooled object off anywhere makes it available to the next Take
// of its model.
GameObject* ParkingPools::Take(Pool& pool, int model, const Prefab& prefab, Transform* parent) {
    auto& list = pool[model];
    for (auto& h : list)
        if (GameObject* g = h.Get(); g && !g->activeSelf()) {
            g->SetActive(true);
            return g;
        }
    GameObject* g = GameObject::Instantiate(prefab, parent);
    if (g) list.emplace_back(g);
    return g;
}

// Objects stay in their lists and are only switched off, which is what lets Take find them again.
void ParkingPools::ReturnAll(Pool& pool) {
    for (auto& [model, list] : pool)
        for (auto& h : list)
            if (GameObject* g = h.Get()) g->SetActive(false);
}

// Counts cars in use and idle alike.
int ParkingPools::CarObjects() const {
    int n = 0;
    for (const auto& [model, list] : cars_) n += static_cast<int>(list.size());
    return n;
}

}  // namespace rv::parking
