// The slide area is the handle's (or fill's) parent when there is one, so the handle's
// centre sits under the finger at both ends, as in the usual slider layout.
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace rv::ui {

void Slider::SetRange(float lo, float hi) {
    if (std::isnan(lo) || std::isnan(hi)) {
        Log::Warn("Slider '{}': range is not a number, kept {}..{}", name(), min_, max_);
        return;
    }
    // std::clamp in Clean needs its lower bound no greater than its upper one.
    if (lo > hi) std::swap(lo, hi);
    min_ = lo;
    max_ = hi;
    // Fits the current value into the new range: 8 in 0..10 becomes 5 in 0..5 and listeners are
    // told. A value that still fits only has its visuals moved.
    Set(value_, true);
}

float Slider::Clean(float v) const {
    // NaN has to go first: it would pass through the clamp, and since it differs even from itself,
    // Set would report a change every time.
    if (std::isnan(v)) v = min_;
    if (wholeNumbers) v = std::round(v);
    v = std::clamp(v, min_, max_);
    if (wholeNumbers) {
        // Rounded ends of a fractional range stay inside it.
        if (v < min_) v = std::ceil(min_);
        if (v > max_) v = std::floor(max_);
    }
    return v;
}

void Slider::Set(float v, bool notify) {
    v = Clean(v);
    // Compared after cleaning, so with wholeNumbers a drag from 3.1 to 3.4 stays at 3 and raises
    // no event. The value is stored before the event, so a listener reads the new one.
    const bool changed = v != value_;
    value_ = v;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.f; }

void Slider::SetNormalizedValue(float t) {
    if (std::isnan(t)) t = 0;
    Set(min_ + (max_ - min_) * std::clamp(t, 0.f, 1.f), true);
}

glm::vec4 Slider::SlideArea() const {
    RectTransform* area = nullptr;
    if (handleRect) area = handleRect->parentRect();
    if (!area && fillRect) area = fillRect->parentRect();
    if (!area && gameObject()) area = gameObject()->GetComponent<RectTransform>();
    return area ? area->GetWorldRect() : glm::vec4(0);
}

float Slider::ValueAtScreenX(float x) const {
    const glm::vec4 a = SlideArea();
    // With an area at x 100 and 200 wide, a pointer at 150 gives t = 0.25; right to left that
    // turns into 0.75, or 7.5 in a 0..10 range.
    float t = a.z > 0 ? (x - a.x) / a.z : 0.f;
    t = std::clamp(t, 0.f, 1.f);
    if (direction == Direction::RightToLeft) t = 1 - t;
    return Clean(min_ + (max_ - min_) * t);
}

void Slider::OnUiPointerDown(const PointerEventData& e) {
    // The base goes first because isPressed() must already count this press. A scripted press has
    // no position and leaves the value alone.
    Selectable::OnUiPointerDown(e);
    if (isPressed() && e.hasPosition) SetValue(ValueAtScreenX(e.position.x));
}

void Slider::OnUiDrag(const PointerEventData& e) {
    // Interactability is tested again because the graphic's group can turn it off in mid-press
    // without ReleaseAll running.
    if (isPressed() && IsInteractable() && e.hasPosition) SetValue(ValueAtScreenX(e.position.x));
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    const bool rtl = direction == Direction::RightToLeft;
    if (fillRect) {
        fillRect->anchorMin.x = rtl ? 1 - t : 0;
        fillRect->anchorMax.x = rtl ? 1 : t;
    }
    if (handleRect) handleRect->anchorMin.x = handleRect->anchorMax.x = rtl ? 1 - t : t;
}

// Assigning the rects or the direction does not move anything by itself, so the first placement
// happens here.
void Slider::Start() { UpdateVisuals(); }

void Slider::Describe(nlohmann::json& out) const {
    Selectable::Describe(out);
    out["value"] = value_;
}

}  // namespace rv::ui
