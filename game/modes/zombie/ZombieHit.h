// What every zombie does when the player's car hits it: a dead body at the car, thrown
// and gone 1.1 s later, 100 on the HUD and the run's coins, the death sound.
#pragma once
#include "engine/core/GameObject.h"

namespace rv {
class Collider;
}

namespace game {

class ZombieHit {
public:
    static constexpr int kPoints = 100;
    static constexpr float kDeadBodyLife = 1.1f;  // s
    // True when `other` is the player's car: its collider's object or that object's root is
    // tagged "Player" (the car's colliders sit on child objects).
    static bool IsPlayer(const rv::Collider* other);
    // The dead body at `touched` (position and rotation), destroyed 1.1 s later.
    static rv::GameObject* SpawnDeadBody(const rv::Prefab& deadZombie, const rv::GameObject* touched);
    // The splash of the hit at `zombie`, thrown ahead of `car` (the scene's ZombieSplat; none
    // without one).
    static void Splat(const rv::GameObject* zombie, const rv::GameObject* car);
    // Points on the HUD, the run's coins and score texts, and the hit count.
    static void Score();
    static void PlayDeathSound();
};

}  // namespace game
