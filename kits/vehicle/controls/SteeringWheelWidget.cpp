// Dragging follows the change of the finger's angle around the wheel's centre, frame to
// frame, so the wheel can be wound past half a turn without jumping; the total is limited
// to maxAngle either way.
#include "kits/vehicle/controls/SteeringWheelWidget.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/MathConstants.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace rv::vehicle {
namespace {}

float SteeringWheelWidget::PointerAngle(glm::vec2 screen) const {
    glm::vec2 centre{0};
    if (auto* r = gameObject()->GetComponent<ui::RectTransform>()) {
        const glm::vec4 rect = r->GetWorldRect();
        centre = {rect.x + rect.z * 0.5f, rect.y + rect.w * 0.5f};
    }
    const glm::vec2 d = screen - centre;
    return std::atan2(d.x, d.y) * 180.f / kPi;  // clockwise from up
}

void SteeringWheelWidget::OnPointerDown() {
    held_ = true;
    holder_ = -1;
}

void SteeringWheelWidget::OnPointerUp() { held_ = false; }

void SteeringWheelWidget::OnUiPointerDown(const ui::PointerEventData& e) {
    if (held_) return;  // one finger steers
    held_ = true;
    holder_ = e.pointerId;
    if (e.hasPosition) lastPointerAngle_ = PointerAngle(e.position);
}

void SteeringWheelWidget::OnUiDrag(const ui::PointerEventData& e) {
    if (!held_ || e.pointerId != holder_ || !e.hasPosition) return;
    const float a = PointerAngle(e.position);
    float delta = a - lastPointerAngle_;
    while (delta > 180.f) delta -= 360.f;
    while (delta < -180.f) delta += 360.f;
    lastPointerAngle_ = a;
    const float limit = std::max(1.f, maxAngle);
    angle_ = std::clamp(angle_ + delta, -limit, limit);
    Apply();
}

void SteeringWheelWidget::OnUiPointerUp(const ui::PointerEventData& e) {
    if (e.pointerId == holder_) held_ = false;
}

void SteeringWheelWidget::Update() {
    const float limit = std::max(1.f, maxAngle);
    if (!held_) {
        const float axis = axisName.empty() ? 0.f : std::clamp(Input::GetAxis(axisName), -1.f, 1.f);
        const float target = axis * limit;
        const float step = std::max(0.f, returnSpeed) * Time::UnscaledDeltaTime();
        if (angle_ < target) angle_ = std::min(target, angle_ + step);
        else if (angle_ > target) angle_ = std::max(target, angle_ - step);
    }
    angle_ = std::clamp(angle_, -limit, limit);
    Apply();
}

void SteeringWheelWidget::Apply() {
    const float limit = std::max(1.f, maxAngle);
    input_ = std::clamp(angle_ / limit, -1.f, 1.f);
    // The picture turns clockwise for a right turn: a negative angle about z on screen.
    GameObject* pic = wheelGraphic ? wheelGraphic->gameObject() : gameObject();
    if (!pic) return;
    glm::vec3 e = pic->transform()->localEulerAngles();
    pic->transform()->SetLocalEulerAngles({e.x, e.y, -angle_});
}

void SteeringWheelWidget::Describe(nlohmann::json& out) const {
    out["steering"] = input_;
    out["interactable"] = true;
}

}  // namespace rv::vehicle
