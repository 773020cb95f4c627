// The holder of a roadside zombie: keeps the holder's own animator (the lunge at the car)
// and its starting place, and offers the steps the scene and the reset call: start the
// lunge, make the zombie attack, and put everything back.
#pragma once
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace rv {
class Animator;
}

namespace game {

class AnimationFix : public rv::Behaviour {
public:
    rv::Handle<rv::Animator> myParentAnim;  // the holder's animator (taken when it starts)
    rv::Handle<rv::Animator> ZombieAnim;    // the zombie's own animator
    glm::vec3 tempPos{0.0f};                // local position saved when enabled

    void PlayLeft();     // starts the holder's lunge
    void Attack();       // "Run" and "Attack" on, "Walk" off
    void ResetZombie();  // lunge off, identity rotation, back at tempPos, active

    void Start() override;
    void OnEnable() override;
    const rv::MethodTable& Methods() const override;
    const char* TypeName() const override { return "AnimationFix"; }
};

}  // namespace game
