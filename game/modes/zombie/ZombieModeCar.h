// A car the zombie mode spawns ahead of the player: it drives straight along the road at a
// steady speed, so the player catches it up and must get past it.
#pragma once
#include "engine/core/Behaviour.h"

namespace game {

class ZombieModeCar : public rv::Behaviour {
public:
    float speed = 11.0f;  // m/s along +Z (about 40 km/h)

    void FixedUpdate() override;
    const char* TypeName() const override { return "ZombieModeCar"; }
};

}  // namespace game
