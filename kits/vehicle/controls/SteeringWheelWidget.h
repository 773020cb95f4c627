// The on-screen steering wheel: dragging a finger around it turns the wheel picture up to
// maxAngle either way; the output is the angle as -1 (full left) .. 1 (full right). When
// let go, the wheel springs back to the centre. An optional axis (a gamepad stick) turns
// it while no finger holds it. The driving input reads `input`; the car is never touched.
#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Pointer.h"
#include "engine/ui/PointerEventData.h"

namespace rv::ui {
class Graphic;
}

namespace rv::vehicle {

class SteeringWheelWidget : public Behaviour, public PointerHandler, public ui::UiPointerTarget {
public:
    ui::Graphic* wheelGraphic = nullptr;  // turned with the wheel (its Transform's z angle); default: own
    float maxAngle = 270;                 // degrees either way (> 0)
    float returnSpeed = 540;              // degrees per second back to the centre
    std::string axisName;                 // e.g. "Horizontal"; empty: none

    float input() const { return input_; }  // -1..1, right positive
    float angle() const { return angle_; }  // degrees, right positive
    bool isHeld() const { return held_; }

    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnUiPointerDown(const ui::PointerEventData& e) override;
    void OnUiDrag(const ui::PointerEventData& e) override;
    void OnUiPointerUp(const ui::PointerEventData& e) override;

    void Update() override;
    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "SteeringWheelWidget"; }

private:
    float PointerAngle(glm::vec2 screen) const;  // degrees, clockwise from up
    void Apply();
    float angle_ = 0, input_ = 0;
    float lastPointerAngle_ = 0;
    bool held_ = false;
    int holder_ = 0;
};

}  // namespace rv::vehicle
