// The HUD's dimming under panels. Checked after every frame's updates, so a panel opened by
// any component this frame blocks the HUD before the next touch is read. It follows what is
// on screen, not the events that open and close panels: a panel counts while something of
// it is drawn, and the HUD's groups are set from that every frame, so no order of closes,
// reopens, adverts or pauses can leave the HUD dim once nothing covers it.
#include "game/driving/HudDimmer.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace game {

namespace {
// Whether anything under `g` is drawn: an enabled graphic on an active object that is not
// faded out. A panel object left active with all its parts hidden covers nothing.
bool Draws(rv::GameObject* g) {
    if (!g->activeSelf()) return false;
    for (auto& c : g->components())
        if (auto* gr = dynamic_cast<rv::ui::Graphic*>(c.get());
            gr && gr->enabled() && gr->FinalColor().a > 0.01f)
            return true;
    for (rv::Transform* t : g->transform()->children())
        if (Draws(t->gameObject())) return true;
    return false;
}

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
        if (p && p->activeInHierarchy() && Draws(p.Get())) up = true;
    Apply(up);
}

void HudDimmer::Apply(bool blocked) {
    blocked_ = blocked;
    for (const auto& c : controls) {
        if (!c) continue;
        rv::CanvasGroup* group = GroupOf(c.Get());
        const float alpha = blocked ? dimAlpha : 1.0f;
        // Written only when they differ: the draw list and layout watch these objects.
        if (group->alphaMultiplier != alpha) group->alphaMultiplier = alpha;
        if (group->interactable == blocked) group->interactable = !blocked;
        if (group->blocksRaycasts == blocked) group->blocksRaycasts = !blocked;
        if (!group->enabled()) group->SetEnabled(true);
    }
}

void HudDimmer::Describe(nlohmann::json& out) const { out["blocked"] = blocked_; }

}  // namespace game
