// A walking zombie: walks along its own facing at `moveSpeed`, dies when the player's car
// hits it (dead body, 100 points, death sound, gone until its reset) or when the player
// touches it on the screen, and returns to its place facing yaw -180 on ResetPosition.
#pragma once
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Pointer.h"

namespace rv {
class Animator;
class Collider;
class Rigidbody;
}  // namespace rv

namespace game {

class NormalZombieController : public rv::Behaviour, public rv::PointerHandler {
public:
    enum class ZombieStates { walk = 0, dead = 1, none = 2 };

    float moveSpeed = 1.0f;               // m/s along the zombie's forward
    rv::Handle<rv::Animator> ZombieAnim;  // set in the scene or fetched at reset
    rv::Prefab DeadZombie;                // the dead body made when the car hits it
    glm::vec3 tempPos{0.0f};              // local position to return to at reset
    ZombieStates PresentState = ZombieStates::walk;

    void ResetPosition();

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(rv::Collider* other) override;
    void OnPointerDown() override;
    void OnPointerUp() override {}
    const rv::MethodTable& Methods() const override;
    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "NormalZombieController"; }

private:
    rv::Handle<rv::Rigidbody> rb_;
    rv::Handle<rv::Collider> collider_;
};

const char* ZombieStateName(NormalZombieController::ZombieStates s);

}  // namespace game
