// Turns raw device happenings (mouse in window points, fingers in 0..1 of the window, keys,
// gamepad axes and buttons, the accelerometer) into the input state: screen pixels with the
// origin bottom-left, the mouse acting as finger 0, small finger ids, acceleration in g in
// the screen's frame. Knows nothing of SDL, so it is tested without a display.
//
// Desktop tilt (no accelerometer): hold Alt and move the mouse across the window (left edge
// = full left tilt), or hold Z / C to tilt left / right (ramped). These keys are not used by
// any gameplay control.
#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <string>

#include "engine/input/InputAxisMap.h"
#include "engine/platform/Screen.h"

namespace rv {

class DeviceInput {
public:
    // Window size in points and drawable size in pixels (they differ on high-dpi displays).
    // Positions come out in the pixels of the game's picture (Screen::viewRect()).
    void SetWindowSize(glm::ivec2 windowPoints, glm::ivec2 drawablePixels);
    glm::vec2 ToScreenPixels(glm::vec2 windowPoint) const;

    void Key(const std::string& name, bool down);
    // button: 0 left, 1 right, 2 middle. The left button is also finger 0.
    void MouseButton(int button, bool down, glm::vec2 windowPoint);
    void MouseMotion(glm::vec2 windowPoint);
    // finger: the device's id; normalized: 0..1 across the window, origin top-left.
    void FingerDown(int64_t finger, glm::vec2 normalized);
    void FingerMotion(int64_t finger, glm::vec2 normalized);
    void FingerUp(int64_t finger, glm::vec2 normalized, bool canceled = false);
    void ControllerAxisMotion(ControllerAxis axis, float value);  // sticks -1..1 (+Y up), triggers 0..1
    void ControllerButtonChange(ControllerButton button, bool down);
    // A sensor reading in m/s^2 in the device's natural frame (gravity included: face up
    // reads +9.8 on z); stored in g, turned into the screen's frame.
    void Accelerometer(glm::vec3 metresPerSecond2, ScreenOrientation orientation);
    // A gyroscope reading in rad/s in the device's natural frame; turned into the screen's.
    void Gyroscope(glm::vec3 radPerSecond, ScreenOrientation orientation);

    // After the frame's events: desktop tilt emulation when no accelerometer is open.
    void EndEvents(float dt, bool hasAccelerometer);
    float emulatedTilt() const { return tilt_; }  // -1..1

    // Forget fingers and pressed controls (focus lost, devices closed).
    void ReleaseAll();

private:
    int AllocateFingerId() const;
    glm::vec2 FingerToPixels(glm::vec2 normalized) const;

    glm::ivec2 windowPoints_{1280, 720};
    glm::ivec2 drawable_{1280, 720};
    ViewRect view_{0, 0, 1280, 720};  // the game's picture within the drawable
    glm::vec2 mouse_{0};              // last mouse position, screen pixels
    bool mouseTouch_ = false;         // left button down: finger 0 is the mouse
    std::map<int64_t, int> fingers_;  // device finger -> finger id
    float tilt_ = 0;
    float keyTilt_ = 0;
    float lastTiltSent_ = 0;
    bool tiltActive_ = false;
};

}  // namespace rv
