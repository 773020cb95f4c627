// A scrollbar: a handle of `size` (0..1 of the track) at `value` (0..1). Dragging the
// handle moves the value; the menus reset scrollbars to 0 when a list panel closes.
#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace rv::ui {

class RectTransform;

class Scrollbar : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    RectTransform* handleRect = nullptr;
    Direction direction = Direction::LeftToRight;
    int numberOfSteps = 0;  // 0 = continuous, else the value snaps to that many positions
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v);  // limited to 0..1 (NaN: 0)
    void SetValueWithoutNotify(float v);
    float size() const { return size_; }
    void SetSize(float s);  // limited to 0..1

    void OnUiPointerDown(const PointerEventData& e) override;
    void OnUiDrag(const PointerEventData& e) override;
    void Start() override;
    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "Scrollbar"; }

private:
    float Clean(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    float ValueAt(glm::vec2 screen) const;
    float value_ = 0, size_ = 0.2f;
    float grabOffset_ = 0;  // value units between the pointer and the handle's position
};

}  // namespace rv::ui
