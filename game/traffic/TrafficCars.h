// One template entry of a traffic pool: the car to copy and how many copies to make.
#pragma once
#include "engine/core/GameObject.h"

namespace game {

struct TrafficCars {
    rv::Prefab trafficCar;  // builds the car at its own world position and rotation
    int frequence = 1;      // copies, >= 0
};

}  // namespace game
