// Puts a group of placed zombies back: 2 s after the object carrying it becomes active,
// every walking zombie returns to its place and every roadside holder is reset, in order.
#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

class NormalZombieController;
class AnimationFix;

class PatchResetZombie : public rv::Behaviour {
public:
    std::vector<rv::Handle<NormalZombieController>> normalZombie;
    std::vector<rv::Handle<AnimationFix>> smartZombie;

    void ResetAll();  // the reset itself, now
    void OnEnable() override;
    const rv::MethodTable& Methods() const override;
    const char* TypeName() const override { return "PatchResetZombie"; }

private:
    rv::Routine ResetLater();
};

}  // namespace game
