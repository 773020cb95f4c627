// The holder's own animation: while the holder's animator is in its lunge, the holder runs
// across toward the player's car (and a little toward it along the road); close to the car
// the zombie attacks.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace rv {
class Animator;
}
namespace game {

class AnimationFix;

class ZombieLunge : public rv::Behaviour {
public:
    rv::Handle<rv::Animator> animator;  // the holder's animator
    rv::Handle<AnimationFix> holder;
    float runSpeed = 6.0f;     // m/s across the road
    float attackRange = 4.0f;  // m from the car
    float maxTravel = 9.0f;    // m: a lunge ends on the far side of the road

    void OnEnable() override { travelled_ = 0.0f, attacking_ = false; }
    void Update() override;
    const char* TypeName() const override { return "ZombieLunge"; }

private:
    float travelled_ = 0.0f;
    bool attacking_ = false;
};

}  // namespace game
