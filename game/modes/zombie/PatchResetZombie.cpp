// The wait runs as a routine of this object, so a group switched off again before the 2 s
// are up is not reset behind its back.
#include "game/modes/zombie/PatchResetZombie.h"

#include "game/modes/zombie/AnimationFix.h"
#include "game/modes/zombie/NormalZombieController.h"

namespace game {

namespace {
constexpr float kResetDelay = 2.0f;  // s
}

void PatchResetZombie::OnEnable() { StartCoroutine(ResetLater()); }

rv::Routine PatchResetZombie::ResetLater() {
    co_await rv::WaitForSeconds{kResetDelay};
    ResetAll();
}

void PatchResetZombie::ResetAll() {
    for (auto& z : normalZombie)
        if (NormalZombieController* c = z.Get()) c->ResetPosition();
    for (auto& h : smartZombie)
        if (AnimationFix* f = h.Get()) f->ResetZombie();
}

const rv::MethodTable& PatchResetZombie::Methods() const {
    static const rv::MethodTable table(rv::Behaviour::Methods(), {RV_METHOD(PatchResetZombie, ResetAll)});
    return table;
}

}  // namespace game
