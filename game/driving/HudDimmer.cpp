// The HUD's dimming under panels. Checked after every frame's updates, so a panel opened by
// any component this frame blocks the HUD before the next touch is read.
#include "game/driving/HudDimmer.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/CanvasGroup.h"

namespace {
rv::CanvasGroup* GroupOf(rv::GameObject* g) {
    auto* group = g->GetComponent<rv::CanvasGroup>();
    return group ? group : g->AddComponent<rv::CanvasGroup>();
}
}  // namespace

void HudDimmer::AddControl(rv::GameObject* control) {
    if (!control) return;
    controls.emplace_back(control);
    GroupOf(control);
}

void HudDimmer::Start() { Apply(false); }

void HudDimmer::LateUpdate() {
    bool up = false;
    for (const auto& p : panels)
        if (p && p->activeInHierarchy()) up = true;
    if (up != blocked_) Apply(up);
}

void HudDimmer::Apply(bool blocked) {
    blocked_ = blocked;
    for (const auto& c : controls) {
        if (!c) continue;
        rv::CanvasGroup* group = GroupOf(c.Get());
        group->alphaMultiplier = blocked ? dimAlpha : 1.0f;
        group->interactable = !blocked;
        group->blocksRaycasts = !blocked;
    }
}

void HudDimmer::Describe(nlohmann::json& out) const { out["blocked"] = blocked_; }
