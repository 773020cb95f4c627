#include "game/scenes/VrHudHider.h"

#include "engine/core/Settings.h"

void VrHudHider::Start() { vr_ = rv::Settings::GetInt("VrMode") == 1; }

void VrHudHider::LateUpdate() {
    if (!vr_) return;
    for (auto& h : phoneOnly)
        if (rv::GameObject* g = h.Get(); g && g->activeSelf()) g->SetActive(false);
}
