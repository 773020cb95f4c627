// A roadside zombie: 2 s after it is enabled it finds the player's car through the chase
// camera; from then on, once the car is within `playerDistance` (a distance that grows with
// the car's speed), it starts its holder's lunge and runs. Hit by the car it leaves a dead
// body, scores 100, plays the death sound and goes with its holder until the holder's reset.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace rv {
class Animator;
class Collider;
class Rigidbody;
}  // namespace rv
namespace game {

struct ZombieTuning;

class SmartZombieController : public rv::Behaviour {
public:
    rv::Handle<rv::Animator> ZombieAnim;         // the zombie's own animator
    rv::Handle<rv::Animator> myParentAnim;       // the holder's; enabling it starts the lunge
    rv::Handle<rv::GameObject> PlayerTransform;  // the player's car, once known
    rv::Prefab DeadZombie;
    float playerDistance = 0.0f;  // m, current trigger distance (the scene sets a start value)
    float distance = 0.0f;        // m, last measured distance to the car

    // The trigger distance for a dashboard speed (km/h), or `current` when the speed picks none.
    static float DistanceForSpeed(const ZombieTuning& tuning, float speedKmh, float current);
    // Running at the car: its animator holds "Run" (a reset clears it).
    bool running() const;

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(rv::Collider* other) override;
    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "SmartZombieController"; }

private:
    rv::Routine CacheLater();
    bool cached_ = false;  // transform, body and collider taken
    rv::Handle<rv::Rigidbody> rb_;
    rv::Handle<rv::Collider> zombieCollider_;
};

}  // namespace game
