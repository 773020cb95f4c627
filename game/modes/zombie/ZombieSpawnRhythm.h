// What makes GameControllerZombie spawn in the zombie scene: once the controller knows the
// player it starts the left, right, middle ring, then calls ZombieCreating, CreateCars and
// CreateExplosion on a steady rhythm from the tuning's stages, each stage faster than the
// last as the distance driven grows. Explosions go off ahead on the side the ring points to.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/modes/zombie/ZombieTuning.h"

namespace game {

class GameControllerZombie;

class ZombieSpawnRhythm : public rv::Behaviour {
public:
    static constexpr float kExplosionAhead = 70.0f;  // m ahead of the player
    static constexpr float kExplosionSideX = 9.5f;   // m: left and right, off the carriageway

    rv::Handle<GameControllerZombie> controller;
    ZombieTuning tuning;  // stages and ring start delay

    float metres() const { return metres_; }  // driven since the controller was ready
    int zombieCalls() const { return zombieCalls_; }
    int carCalls() const { return carCalls_; }
    int explosionCalls() const { return explosionCalls_; }

    void Update() override;
    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "ZombieSpawnRhythm"; }

private:
    bool ready_ = false, ringStarted_ = false;
    float startZ_ = 0.0f, metres_ = 0.0f, sinceReady_ = 0.0f;
    float zombieT_ = 0.0f, carT_ = 0.0f, explosionT_ = 0.0f;  // s since the last call of each
    int zombieCalls_ = 0, carCalls_ = 0, explosionCalls_ = 0;
};

}  // namespace game
