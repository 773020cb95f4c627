// Device happenings to input state. Pixel positions are the drawable's (what the renderer and
// the UI use), flipped so that y grows upwards like the touch positions game code expects.
#include "engine/input/DeviceInput.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"

namespace rv {
namespace {
constexpr float kStandardGravity = 9.80665f;  // m/s^2 per g
constexpr float kMaxEmulatedRollDeg = 45.0f;  // full emulated tilt
constexpr float kTiltKeySpeed = 3.0f;         // emulated tilt units per second from Z / C

float MoveTowards(float v, float target, float maxStep) {
    if (std::fabs(target - v) <= maxStep) return target;
    return v + (target > v ? maxStep : -maxStep);
}
}  // namespace

void DeviceInput::SetWindowSize(glm::ivec2 windowPoints, glm::ivec2 drawablePixels) {
    if (windowPoints.x < 1 || windowPoints.y < 1 || drawablePixels.x < 1 || drawablePixels.y < 1) return;
    windowPoints_ = windowPoints;
    drawable_ = drawablePixels;
    view_ = Letterbox::Fit(drawable_.x, drawable_.y);
}

// Drawable pixels, flipped, then made relative to the game's (letterboxed) picture: a
// touch on a bar lands outside the game's screen and hits nothing.
glm::vec2 DeviceInput::ToScreenPixels(glm::vec2 p) const {
    const glm::vec2 scale = glm::vec2(drawable_) / glm::vec2(windowPoints_);
    const glm::vec2 d{p.x * scale.x, static_cast<float>(drawable_.y) - p.y * scale.y};
    return d - glm::vec2(static_cast<float>(view_.x), static_cast<float>(view_.y));
}

glm::vec2 DeviceInput::FingerToPixels(glm::vec2 n) const {
    n = glm::clamp(n, glm::vec2(0), glm::vec2(1));
    const glm::vec2 d{n.x * static_cast<float>(drawable_.x), (1.0f - n.y) * static_cast<float>(drawable_.y)};
    return d - glm::vec2(static_cast<float>(view_.x), static_cast<float>(view_.y));
}

void DeviceInput::Key(const std::string& name, bool down) {
    if (!name.empty()) Input::InjectPressedKey(name, down);
}

// Smallest id not held by a finger, the mouse, or a touch that ended this frame (its slot is
// still reported until the next frame, and reusing it would swallow the Ended phase).
int DeviceInput::AllocateFingerId() const {
    for (int id = 0;; ++id) {
        bool used = mouseTouch_ && id == 0;
        for (const auto& [dev, fid] : fingers_) used = used || fid == id;
        for (const auto& t : Input::touches()) used = used || t.fingerId == id;
        if (!used) return id;
    }
}

void DeviceInput::MouseButton(int button, bool down, glm::vec2 windowPoint) {
    mouse_ = ToScreenPixels(windowPoint);
    Input::InjectMouseButton(button, down, mouse_);
    if (button != 0) return;
    if (down && !mouseTouch_) {
        // The mouse is finger 0; a real finger already on 0 keeps it and the mouse waits.
        bool zeroTaken = false;
        for (const auto& [dev, fid] : fingers_) zeroTaken = zeroTaken || fid == 0;
        for (const auto& t : Input::touches()) zeroTaken = zeroTaken || t.fingerId == 0;
        if (zeroTaken) return;
        mouseTouch_ = true;
        Input::InjectTouch(0, mouse_, TouchPhase::Began);
    } else if (!down && mouseTouch_) {
        mouseTouch_ = false;
        Input::InjectTouch(0, mouse_, TouchPhase::Ended);
    }
}

void DeviceInput::MouseMotion(glm::vec2 windowPoint) {
    mouse_ = ToScreenPixels(windowPoint);
    Input::InjectMouseMove(mouse_);
    if (mouseTouch_) Input::InjectTouch(0, mouse_, TouchPhase::Moved);
}

void DeviceInput::FingerDown(int64_t finger, glm::vec2 normalized) {
    if (fingers_.count(finger)) return FingerMotion(finger, normalized);
    const int id = AllocateFingerId();
    fingers_[finger] = id;
    Input::InjectTouch(id, FingerToPixels(normalized), TouchPhase::Began);
}

void DeviceInput::FingerMotion(int64_t finger, glm::vec2 normalized) {
    auto it = fingers_.find(finger);
    if (it == fingers_.end()) return FingerDown(finger, normalized);  // its down was lost
    Input::InjectTouch(it->second, FingerToPixels(normalized), TouchPhase::Moved);
}

void DeviceInput::FingerUp(int64_t finger, glm::vec2 normalized, bool canceled) {
    auto it = fingers_.find(finger);
    if (it == fingers_.end()) return;
    Input::InjectTouch(it->second, FingerToPixels(normalized),
                       canceled ? TouchPhase::Canceled : TouchPhase::Ended);
    fingers_.erase(it);
}

void DeviceInput::ControllerAxisMotion(ControllerAxis axis, float value) {
    Input::InjectControllerAxis(axis, value);
}

void DeviceInput::ControllerButtonChange(ControllerButton button, bool down) {
    Input::InjectPadButton(button, down);
}

void DeviceInput::Accelerometer(glm::vec3 a, ScreenOrientation orientation) {
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(a.z)) return;
    // The sensor reads the push against gravity; the game wants gravity itself, in g.
    const glm::vec3 g = -a / kStandardGravity;
    // Rotate from the device's natural (portrait) frame into the screen's, so x always runs
    // along the screen's width: tilting a landscape phone steers.
    glm::vec3 s = g;
    switch (orientation) {
        case ScreenOrientation::PortraitUpsideDown: s = {-g.x, -g.y, g.z}; break;
        case ScreenOrientation::LandscapeLeft: s = {-g.y, g.x, g.z}; break;
        case ScreenOrientation::LandscapeRight: s = {g.y, -g.x, g.z}; break;
        default: break;
    }
    Input::InjectAcceleration(s);
}

void DeviceInput::Gyroscope(glm::vec3 w, ScreenOrientation orientation) {
    // The same turn as the accelerometer's, so both sensors agree on the screen's axes.
    glm::vec3 s = w;
    switch (orientation) {
        case ScreenOrientation::PortraitUpsideDown: s = {-w.x, -w.y, w.z}; break;
        case ScreenOrientation::LandscapeLeft: s = {-w.y, w.x, w.z}; break;
        case ScreenOrientation::LandscapeRight: s = {w.y, -w.x, w.z}; break;
        default: break;
    }
    Input::InjectGyro(s);
}

void DeviceInput::EndEvents(float dt, bool hasAccelerometer) {
    if (hasAccelerometer) return;
    const float keyTarget = (Input::GetKey("C") ? 1.0f : 0.0f) - (Input::GetKey("Z") ? 1.0f : 0.0f);
    keyTilt_ = MoveTowards(keyTilt_, keyTarget, kTiltKeySpeed * std::max(0.0f, dt));
    if (Input::GetKey("LeftAlt") || Input::GetKey("RightAlt"))
        tilt_ = std::clamp(mouse_.x / static_cast<float>(view_.width) * 2.0f - 1.0f, -1.0f, 1.0f);
    else tilt_ = keyTilt_;
    // Only a change is sent, so a resting desktop leaves injected tilt (scripts) alone.
    if (tilt_ == lastTiltSent_) return;
    lastTiltSent_ = tilt_;
    const float roll = glm::radians(tilt_ * kMaxEmulatedRollDeg);
    Input::InjectAcceleration({std::sin(roll), 0.0f, -std::cos(roll)});
}

void DeviceInput::ReleaseAll() {
    const std::vector<Touch> touches = Input::touches();  // copied: injecting changes the list
    for (const auto& t : touches) {
        const bool ours = (mouseTouch_ && t.fingerId == 0) ||
                          std::any_of(fingers_.begin(), fingers_.end(),
                                      [&](const auto& f) { return f.second == t.fingerId; });
        if (ours) Input::InjectTouch(t.fingerId, t.position, TouchPhase::Canceled);
    }
    fingers_.clear();
    mouseTouch_ = false;
}

}  // namespace rv
