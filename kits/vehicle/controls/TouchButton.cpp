// The pressed amount moves on real time: a driving button should answer the thumb the
// same way whatever the game's time scale (slow motion, the paused 1e-5).
#include "kits/vehicle/controls/TouchButton.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace rv::vehicle {

bool TouchButton::isHeld() const {
    if (!IsInteractable()) return false;
    if (isPressed()) return true;
    if (!keyName.empty() && Input::GetKey(keyName)) return true;
    if (!altKeyName.empty() && Input::GetKey(altKeyName)) return true;
    if (!gamepadButton.empty() && Input::GetKey(gamepadButton)) return true;
    if (!gamepadAxis.empty() && Input::GetAxis(gamepadAxis) >= std::max(0.01f, axisThreshold)) return true;
    return false;
}

void TouchButton::Update() {
    ui::Button::Update();
    const float dt = Time::UnscaledDeltaTime();
    if (isHeld()) pressed = riseTime > 0 ? pressed + dt / riseTime : 1.f;
    else pressed = fallTime > 0 ? pressed - dt / fallTime : 0.f;
    pressed = std::clamp(pressed, 0.f, 1.f);
}

void TouchButton::Describe(nlohmann::json& out) const {
    ui::Button::Describe(out);
    out["pressed"] = pressed;
}

}  // namespace rv::vehicle
