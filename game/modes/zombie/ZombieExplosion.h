// An explosion on the road ahead: a burst of fire and smoke that throws loose bodies near it
// (dead zombies, cars; never the player's car) and is gone after `life` seconds.
#pragma once
#include "engine/core/Behaviour.h"

namespace game {

class ZombieExplosion : public rv::Behaviour {
public:
    float force = 9000.0f;  // N s at the centre, falling to 0 at `radius`
    float radius = 9.0f;    // m
    float life = 2.5f;      // s

    void Start() override;
    const char* TypeName() const override { return "ZombieExplosion"; }
};

}  // namespace game
