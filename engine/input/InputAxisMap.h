// The table of named input axes ("Horizontal", "Vertical", "Race", "Brake") and gamepad button
// names, read from assets/input/axes.json. An axis is fed by keys (ramped: sensitivity toward
// the pressed value, gravity back to rest) and/or one gamepad axis (with a dead zone); when
// several feed one name, the largest magnitude wins.
#pragma once
#include <array>
#include <string>
#include <vector>

namespace rv {

// Gamepad axes as the input layer sees them: sticks -1..1 with +Y up, triggers 0..1.
enum class ControllerAxis : int {
    None,
    LeftStickX,
    LeftStickY,
    RightStickX,
    RightStickY,
    LeftTrigger,
    RightTrigger,
    Count
};
enum class ControllerButton : int {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};

struct AxisDefinition {
    std::string name;
    std::vector<std::string> positiveKeys;  // key names as Input::GetKey takes them
    std::vector<std::string> negativeKeys;
    float gravity = 3.0f;      // units per second back to 0 with no key held, >= 0
    float sensitivity = 3.0f;  // units per second toward a held key's value, > 0
    bool snap = true;          // pressing the opposite way jumps through 0 at once
    ControllerAxis stick = ControllerAxis::None;
    float deadZone = 0.19f;         // 0..0.95: stick travel read as rest; the rest is rescaled to 0..1
    float stickSensitivity = 1.0f;  // multiplier on the stick value, > 0
    bool invert = false;            // flips the stick's sign
};

class InputAxisMap {
public:
    // The built-in table, identical to the shipped assets/input/axes.json.
    static InputAxisMap Defaults();
    // Parses a table; false with a reason on malformed data (out is then untouched).
    static bool Parse(const std::string& jsonText, InputAxisMap& out, std::string& error);
    // Reads a file; a missing or bad file gives Defaults() and a log line.
    static InputAxisMap LoadFile(const std::string& path);
    // The shipped table with the player's file over it, key by key: an axis entry of the same
    // name takes the fields the player's entry gives, a new name is added, "buttons" merge
    // by button. No player file (or "" as its path) reads the shipped one alone; a bad one is
    // one log line and the shipped table.
    static InputAxisMap LoadWithOverride(const std::string& shippedPath, const std::string& userPath);
    // The merge itself, on texts; false with a reason when the player's text is bad.
    static bool ParseWithOverride(const std::string& shippedText, const std::string& userText,
                                  InputAxisMap& out, std::string& error);

    const std::vector<AxisDefinition>& axes() const { return axes_; }
    bool Has(const std::string& axis) const;
    // The key name a gamepad button presses ("joystick button 0" for A by default).
    const std::string& ButtonKey(ControllerButton button) const;

    static const char* ControllerAxisName(ControllerAxis axis);        // "LeftStickX", ...
    static const char* ControllerButtonName(ControllerButton button);  // "A", "DpadUp", ...

private:
    std::vector<AxisDefinition> axes_;
    std::array<std::string, static_cast<size_t>(ControllerButton::Count)> buttons_;
};

}  // namespace rv
