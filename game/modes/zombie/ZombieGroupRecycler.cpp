// A piece only ever jumps forward by whole road lengths, so any move of more than a metre
// along the road is a recycle.
#include "game/modes/zombie/ZombieGroupRecycler.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/modes/zombie/PatchResetZombie.h"

namespace game {

void ZombieGroupRecycler::Start() { lastZ_ = transform()->position().z; }

void ZombieGroupRecycler::LateUpdate() {
    const float z = transform()->position().z;
    if (std::abs(z - lastZ_) < 1.0f) return;
    lastZ_ = z;
    ++recycles_;
    if (rv::GameObject* g = group.Get()) {
        // Back in place first: the holders save their place again when the group wakes,
        // and a zombie left mid-lunge must not make that its new place.
        if (auto* reset = g->GetComponent<PatchResetZombie>()) reset->ResetAll();
        g->SetActive(false);
        g->SetActive(true);
    }
}

}  // namespace game
