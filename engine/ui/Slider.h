// A horizontal slider between minValue and maxValue. Pressing or dragging maps the
// pointer's x across the slide area into the value (clamped, rounded when wholeNumbers);
// the fill rect grows to the value and the handle follows it.
#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace rv::ui {

class RectTransform;

class Slider : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft };

    RectTransform* fillRect = nullptr;    // anchored from 0 to the value
    RectTransform* handleRect = nullptr;  // anchored at the value
    Direction direction = Direction::LeftToRight;
    bool wholeNumbers = false;
    UiEvent<float> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void SetRange(float minValue, float maxValue);  // swapped if reversed; NaN ignored
    float value() const { return value_; }
    void SetValue(float v);  // clamped (and rounded); notifies on change
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;  // 0..1
    void SetNormalizedValue(float t);

    // The screen rect the pointer slides across (the fill or handle area, else the slider).
    glm::vec4 SlideArea() const;
    // The value a pointer at screen x stands for.
    float ValueAtScreenX(float x) const;

    void OnUiPointerDown(const PointerEventData& e) override;
    void OnUiDrag(const PointerEventData& e) override;
    void Start() override;
    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "Slider"; }

private:
    float Clean(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    float min_ = 0, max_ = 1, value_ = 0;
};

}  // namespace rv::ui
