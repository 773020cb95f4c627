/*
 * Reads the VR setting once at Start, then in each LateUpdate switches off any listed object that
 * is active.
 */
#include "game/scenes/VrHudHider.h"

#include "game/core/GamePrefs.h"

namespace game {

void VrHudHider::Start() { vr_ = GamePrefs::VrMode(); }

void VrHudHider::LateUpdate() {
    if (!vr_) return;
    for (auto& h : phoneOnly)
        if (rv::GameObject* g = h.Get(); g && g->activeSelf()) g->SetActive(false);
}

}  // namespace game
