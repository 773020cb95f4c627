// An on-screen driving button (gas, brake, left, right, handbrake, boost). While a finger
// holds it, or its desktop key or gamepad button is held, its pressed amount rises to 1;
// released, it falls back to 0. The driving input reads the amount; the button never
// touches the car itself.
#pragma once
#include <string>

#include "engine/ui/Button.h"

namespace rv::vehicle {

class TouchButton : public ui::Button {
public:
    float pressed = 0;           // 0..1, read by the driving input
    float riseTime = 0.12f;      // s from 0 to 1 while held (0: at once)
    float fallTime = 0.12f;      // s from 1 to 0 once released (0: at once)
    std::string keyName;         // desktop key holding it ("Up", "W", ...), empty: none
    std::string altKeyName;      // a second key ("Right" and "D")
    std::string gamepadButton;   // key name of a gamepad button, empty: none
    std::string gamepadAxis;     // an axis whose positive value holds it ("Race"), empty: none
    float axisThreshold = 0.5f;  // axis value that counts as held (0..1)

    // Held by a pointer, a key or the gamepad this frame.
    bool isHeld() const;

    void Update() override;
    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "TouchButton"; }
};

}  // namespace rv::vehicle
