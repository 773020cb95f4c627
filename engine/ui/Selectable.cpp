// Press bookkeeping shared by every widget: a count of the pointers holding it, so two
// fingers on one button release it only when both lift, and a click only when the last
// one lifts over it.
#include "engine/ui/Selectable.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace rv::ui {

// A targetGraphic assigned beforehand is kept; only an empty one is looked up on the same object.
void Selectable::Awake() {
    if (!targetGraphic && gameObject()) targetGraphic = gameObject()->GetComponent<Graphic>();
    ApplyTint();
}

void Selectable::OnEnable() { ApplyTint(); }

void Selectable::OnDisable() { ReleaseAll(); }

void Selectable::SetInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    // ReleaseAll is virtual, so a derived widget can drop its own press state here too. No click
    // results, even if the pointer later lifts over the widget.
    if (!on) ReleaseAll();
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    if (!interactable_ || !isActiveAndEnabled()) return false;
    if (targetGraphic && !targetGraphic->GroupInteractable()) return false;
    return true;
}

Selectable::State Selectable::state() const {
    if (!IsInteractable()) return State::Disabled;
    return pressCount_ > 0 ? State::Pressed : State::Normal;
}

void Selectable::OnPointerDown() {
    PointerEventData e;
    e.pointerId = -1;
    e.hasPosition = false;
    OnUiPointerDown(e);
}

void Selectable::OnPointerUp() {
    PointerEventData e;
    e.pointerId = -1;
    e.hasPosition = false;
    // There is no position to test, so a release by name counts as inside and can click.
    e.inside = true;
    OnUiPointerUp(e);
}

void Selectable::OnUiPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    ++pressCount_;
    armed_ = true;
    ApplyTint();
}

void Selectable::OnUiPointerUp(const PointerEventData& e) {
    // After ReleaseAll has zeroed the count, fingers still down will yet send their releases; this
    // drops them and keeps the count from going negative.
    if (pressCount_ <= 0) return;
    if (--pressCount_ > 0) return;
    // Worked out before armed_ is cleared. OnClicked runs last, so its handler already sees the
    // widget released and may disable it.
    const bool click = armed_ && e.inside && IsInteractable();
    armed_ = false;
    ApplyTint();
    if (click) OnClicked();
}

void Selectable::ReleaseAll() {
    pressCount_ = 0;
    armed_ = false;
    ApplyTint();
}

void Selectable::ApplyTint() {
    if (!targetGraphic) return;
    glm::vec4 c = colors.normalColor;
    switch (state()) {
        case State::Normal: c = colors.normalColor; break;
        case State::Highlighted: c = colors.highlightedColor; break;
        case State::Pressed: c = colors.pressedColor; break;
        case State::Disabled: c = colors.disabledColor; break;
    }
    // A multiplier above 1 saturates: 0.78 * 1.5 = 1.17 becomes 1. Alpha is scaled along with the
    // colour.
    targetGraphic->SetTint(glm::clamp(c * colors.colorMultiplier, glm::vec4(0), glm::vec4(1)));
}

void Selectable::Describe(nlohmann::json& out) const { out["interactable"] = interactable_; }

}  // namespace rv::ui
