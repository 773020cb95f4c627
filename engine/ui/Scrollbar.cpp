// The handle keeps its centre under the pointer while dragged; the value is the handle's
// position along the part of the track it can travel (track length x (1 - size)).
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/ui/RectTransform.h"

namespace rv::ui {

float Scrollbar::Clean(float v) const {
    // NaN is replaced first because clamp would let it through.
    if (std::isnan(v)) v = 0;
    v = std::clamp(v, 0.f, 1.f);
    // With 5 steps, 0.6 * 4 = 2.4 rounds to 2 and gives 0.5; one step is excluded, as it would
    // divide by zero.
    if (numberOfSteps > 1) v = std::round(v * (numberOfSteps - 1)) / static_cast<float>(numberOfSteps - 1);
    return v;
}

void Scrollbar::Set(float v, bool notify) {
    v = Clean(v);
    // Compared after cleaning, so a drag within one step raises no event; listeners run last and
    // see the new value and handle anchors.
    const bool changed = v != value_;
    value_ = v;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Scrollbar::SetValue(float v) { Set(v, true); }
void Scrollbar::SetValueWithoutNotify(float v) { Set(v, false); }

void Scrollbar::SetSize(float s) {
    size_ = std::isnan(s) ? 0.f : std::clamp(s, 0.f, 1.f);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    if (!handleRect) return;
    const float start = value_ * (1 - size_);
    const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    // Value 0.25 and size 0.2 give 0.2..0.4, or 0.6..0.8 reversed.
    const float a = reversed ? 1 - start - size_ : start, b = a + size_;
    if (vertical) {
        handleRect->anchorMin.y = a;
        handleRect->anchorMax.y = b;
    } else {
        handleRect->anchorMin.x = a;
        handleRect->anchorMax.x = b;
    }
}

float Scrollbar::ValueAt(glm::vec2 p) const {
    // The handle's anchors are fractions of its parent rect, so that rect is the track.
    RectTransform* track = handleRect ? handleRect->parentRect() : nullptr;
    if (!track && gameObject()) track = gameObject()->GetComponent<RectTransform>();
    if (!track) return value_;
    const glm::vec4 r = track->GetWorldRect();
    const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const float len = vertical ? r.w : r.z, pos = vertical ? p.y - r.y : p.x - r.x;
    const float travel = len * (1 - size_);
    // A handle filling the track cannot travel: keep the value and avoid dividing by zero.
    if (travel <= 0) return value_;
    // On a 200 px track with size 0.2, pos 100 gives (100 - 20) / 160 = 0.5; results outside 0..1
    // are left for Clean to limit.
    float t = (pos - len * size_ * 0.5f) / travel;
    if (reversed) t = 1 - t;
    return t;
}

void Scrollbar::OnUiPointerDown(const PointerEventData& e) {
    Selectable::OnUiPointerDown(e);
    if (isPressed() && e.hasPosition) SetValue(ValueAt(e.position));
}

void Scrollbar::OnUiDrag(const PointerEventData& e) {
    // Interactability is tested on each drag, so disabling the bar midway freezes its value.
    if (isPressed() && IsInteractable() && e.hasPosition) SetValue(ValueAt(e.position));
}

// Fields assigned directly, such as direction, do not move the handle themselves.
void Scrollbar::Start() { UpdateVisuals(); }

void Scrollbar::Describe(nlohmann::json& out) const {
    Selectable::Describe(out);
    out["value"] = value_;
}

}  // namespace rv::ui
