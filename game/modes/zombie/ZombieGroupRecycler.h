// Placed zombies ride on the endless road's pieces. When the road moves a piece ahead, this
// switches the piece's zombie group off and on again, so its PatchResetZombie puts the
// zombies back in place (2 s later, far ahead of the car).
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

class ZombieGroupRecycler : public rv::Behaviour {
public:
    rv::Handle<rv::GameObject> group;  // the piece's "ZombieGroup"
    int recycles() const { return recycles_; }

    void Start() override;
    void LateUpdate() override;
    const char* TypeName() const override { return "ZombieGroupRecycler"; }

private:
    float lastZ_ = 0.0f;
    int recycles_ = 0;
};

}  // namespace game
