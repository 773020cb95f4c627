// Input state of the current frame: keys, touches (the mouse acts as one finger), named axes,
// the accelerometer and the reported joystick names. Device back ends (SDL) and the scenario
// runner feed it through the Inject* calls; game code only reads.
//
// Named axes: a value set with InjectAxis (the scenario runner) overrides the axis from then
// on; otherwise the axis comes from the mapping table (assets/input/axes.json): held keys ramp
// in real time, gamepad axes pass through their dead zone, the largest magnitude wins.
#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/input/InputAxisMap.h"

namespace rv {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0};  // screen pixels, origin bottom-left
    glm::vec2 deltaPosition{0};
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // Keys by name: "Escape" (the phone's back key), "Space", "Left", "A", "LeftShift", ...
    static bool GetKey(const std::string& key);
    static bool GetKeyDown(const std::string& key);
    static bool GetKeyUp(const std::string& key);
    static bool anyKeyDown();

    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec2 mousePosition();

    // Named axes ("Horizontal", "Vertical", "Race", "Brake", ...), -1..1.
    static float GetAxis(const std::string& axis);
    // Keys alone give -1, 0 or 1 (no ramp); gamepad axes after their dead zone.
    static float GetAxisRaw(const std::string& axis);
    static glm::vec3 acceleration();  // in g; flat phone face up reads (0, 0, -1)
    // The gyroscope's angular velocity in the screen's frame (rad/s, right-handed as the
    // sensors report: x along the screen's width, y up the screen, z out of the screen
    // toward the viewer). Zero, and gyroPresent() false, until a gyroscope reports.
    static glm::vec3 gyro();
    static bool gyroPresent();
    static std::vector<std::string> GetJoystickNames();
    static float GetControllerAxis(ControllerAxis axis);  // raw device value as injected

    // Back ends and the runner.
    static void BeginFrame();  // clears the per-frame down/up sets, ages touches
    static void InjectKey(const std::string& key, bool down);  // a key as game code names it
    // A key or gamepad button the player pressed, through the player's bindings
    // (KeyBindings); while a capture is on it goes to the capture instead.
    static void InjectPressedKey(const std::string& key, bool down);
    static void InjectPadButton(ControllerButton button, bool down);
    // Capturing the next key or pad button (the controls panel's "press a key"): it finishes
    // when that key is let go, so neither its press nor its release reaches the game.
    static void BeginCapture();
    static void CancelCapture();
    static bool capturing();
    // True once, when a capture finished: the key's name, or the pad button (then key is "").
    static bool TakeCapture(std::string& key, int& padButton);
    static void ReleaseKeys();  // lets go of every held key (their up reported this frame)
    static void InjectTouch(int fingerId, glm::vec2 position, TouchPhase phase);
    static void InjectMouseButton(int button, bool down, glm::vec2 position);
    static void InjectMouseMove(glm::vec2 position);
    static void InjectAxis(const std::string& axis, float value);
    static void InjectAcceleration(const glm::vec3& g);
    static void InjectGyro(const glm::vec3& radPerSecond);  // also marks a gyroscope present
    static void InjectJoystickNames(std::vector<std::string> names);
    // Gamepad axes from a device back end: sticks -1..1 (+Y up), triggers 0..1.
    static void InjectControllerAxis(ControllerAxis axis, float value);
    static void ClearInjectedAxis(const std::string& axis);  // back to the mapped devices
    // The folder of the player's own axes.json (overriding the shipped one key by key);
    // set before the first use of the table.
    static void SetUserConfigDir(const std::string& dir);
    static const std::string& userConfigDir();
    // The mapping table; loaded from the assets on first use unless set here.
    static void SetAxisMap(const InputAxisMap& map);
    static const InputAxisMap& axisMap();
    static void Reset();  // clears the state (the mapping table stays)
};

}  // namespace rv
