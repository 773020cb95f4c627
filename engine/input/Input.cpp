/*
 * Keeps one shared input state that Inject* calls write and game code reads, with no lock, so both
 * sides must run on one thread. BeginFrame has to run before a frame's injections, because it
 * clears the press and release sets and ages the touches. Pressed keys and pad buttons pass
 * through a running capture or KeyBindings before InjectKey records them. Named axes are worked
 * out when read: an injected value wins, otherwise the mapping table combines key ramps with stick
 * values. The ramps take in each frame's time once, at the first smoothed read or at the next
 * BeginFrame.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/KeyBindings.h"
#include "engine/platform/Application.h"

namespace rv {
namespace {
struct State {
    // held lasts across frames, while down and up last one frame. A key tapped within a single
    // frame ends up in both down and up but not in held.
    std::set<std::string> held, down, up;
    std::vector<Touch> touches;
    std::map<int, glm::vec2> lastTouchPos;
    bool mouse[3] = {false, false, false}, mouseDown[3] = {}, mouseUp[3] = {};
    glm::vec2 mouse_{0};
    // Injected overrides by axis name. An entry hides the mapping table for that axis until it is
    // erased, even when its value is 0.
    std::map<std::string, float> axes;
    glm::vec3 accel{0, 0, -1};
    glm::vec3 gyro{0};
    bool gyroPresent = false;
    std::vector<std::string> joysticks;
    // Mapped axes: one ramp per table entry, the gamepad's raw axes, and the real time of the
    // frame whose key state the ramps have not yet taken in.
    std::vector<float> ramps;
    // Indexed by the ControllerAxis value. The None slot is never written, so it stays 0.
    std::array<float, static_cast<size_t>(ControllerAxis::Count)> controller{};
    float frameDt = 0;
    // Starts true so that the first BeginFrame has no earlier frame to settle.
    bool rampsAdvanced = true;
    // Axis names already reported as missing, so a read repeated every frame logs once.
    std::set<std::string> warnedAxes;
    // The controls panel's capture of the next pressed key or pad button.
    bool capture = false, captureDone = false;
    // The first press wins, so at most one of capturedKey and capturedPad is set; -1 means no pad
    // button.
    std::string capturedKey;
    int capturedPad = -1;
};
State& S() {
    static State s;
    return s;
}

// Kept apart from State so that Reset, which replaces the whole State, leaves the table and the
// player's folder in place.
struct MapHolder {
    InputAxisMap map;
    bool loaded = false;
    std::string userDir;
};
MapHolder& M() {
    static MapHolder m;
    return m;
}
// Loads the table on first use. The flag is set whatever the load came back with, so a bad file is
// not read again on every axis read.
const InputAxisMap& Map() {
    MapHolder& m = M();
    if (!m.loaded) {
        m.map = InputAxisMap::LoadWithOverride(Application::dataPath() + "/input/axes.json",
                                               m.userDir.empty() ? "" : m.userDir + "/axes.json");
        m.loaded = true;
    }
    return m.map;
}

// Lands exactly on the target instead of overshooting: from 0.9 towards 1 with a step of 0.3 it
// returns 1.
float MoveTowards(float v, float target, float maxStep) {
    if (std::fabs(target - v) <= maxStep) return target;
    return v + (target > v ? maxStep : -maxStep);
}

bool AnyHeld(const std::vector<std::string>& keys) {
    for (const auto& k : keys)
        if (S().held.count(k)) return true;
    return false;
}

// Opposite keys held together cancel to 0, which the ramp treats the same as no key at all.
float KeyTarget(const AxisDefinition& d) {
    return (AnyHeld(d.positiveKeys) ? 1.0f : 0.0f) - (AnyHeld(d.negativeKeys) ? 1.0f : 0.0f);
}

float StickValue(const AxisDefinition& d) {
    if (d.stick == ControllerAxis::None) return 0;
    float raw = S().controller[static_cast<size_t>(d.stick)];
    if (d.invert) raw = -raw;
    const float mag = std::fabs(raw);
    // Example with dead zone 0.19 and stickSensitivity 1: a raw 0.595 gives (0.595 - 0.19) / 0.81
    // = 0.5. Parse caps the dead zone at 0.95, so a parsed table never brings the divisor near
    // zero.
    if (mag <= d.deadZone) return 0;
    // Rescale past the dead zone so the axis still starts from 0 and reaches full travel.
    const float v = (mag - d.deadZone) / (1.0f - d.deadZone) * d.stickSensitivity;
    // The sign comes back here; the clamp matters once stickSensitivity exceeds 1.
    return std::clamp(raw < 0 ? -v : v, -1.0f, 1.0f);
}

// Keys ramp per frame of real time, so pausing the game (time scale ~0) does not freeze them.
void AdvanceRamps(float dt) {
    State& s = S();
    const auto& axes = Map().axes();
    // The table may have been swapped for one of another length since the last call.
    s.ramps.resize(axes.size(), 0.0f);
    for (size_t i = 0; i < axes.size(); ++i) {
        const AxisDefinition& d = axes[i];
        float& v = s.ramps[i];
        const float target = KeyTarget(d);
        if (target != 0) {
            // With snap, a reversal starts from 0 instead of unwinding first: at 0.8 with target
            // -1 and a step of 0.3 the result is -0.3, not 0.5.
            if (d.snap && v * target < 0) v = 0;
            v = MoveTowards(v, target, d.sensitivity * dt);
        } else {
            // A gravity of 0 makes the step 0, so the axis holds its value after the keys are let
            // go.
            v = MoveTowards(v, 0, d.gravity * dt);
        }
    }
    // Marks this frame's time as spent; without it, each further read in the frame would ramp
    // again.
    s.rampsAdvanced = true;
}

// Largest magnitude of the axis's feeds; nullopt-like `found` false for an axis not in the table.
float MappedAxis(const std::string& axis, bool raw, bool& found) {
    State& s = S();
    // Ramping waits for the first smoothed read so that keys injected after BeginFrame count in
    // the same frame. Raw reads leave the ramps alone.
    if (!raw && !s.rampsAdvanced) AdvanceRamps(s.frameDt);
    const auto& axes = Map().axes();
    if (s.ramps.size() != axes.size()) s.ramps.resize(axes.size(), 0.0f);
    float best = 0;
    found = false;
    for (size_t i = 0; i < axes.size(); ++i) {
        // Several entries may share a name, so the search goes on after a match and the strongest
        // feed of them all wins. The comparisons are strict, so on a tie the earlier feed stays,
        // keys before stick.
        if (axes[i].name != axis) continue;
        found = true;
        const float keys = raw ? KeyTarget(axes[i]) : s.ramps[i];
        const float stick = StickValue(axes[i]);
        if (std::fabs(keys) > std::fabs(best)) best = keys;
        if (std::fabs(stick) > std::fabs(best)) best = stick;
    }
    return std::clamp(best, -1.0f, 1.0f);
}

float ReadAxis(const std::string& axis, bool raw) {
    State& s = S();
    auto it = s.axes.find(axis);
    // An override answers raw and smoothed reads alike, with no ramp or dead zone.
    if (it != s.axes.end()) return it->second;
    bool found = false;
    const float v = MappedAxis(axis, raw, found);
    if (!found && s.warnedAxes.insert(axis).second)
        Log::Warn("Input: axis '{}' is not in the axis table", axis);
    return v;
}
}  // namespace

bool Input::GetKey(const std::string& k) { return S().held.count(k) > 0; }
bool Input::GetKeyDown(const std::string& k) { return S().down.count(k) > 0; }
bool Input::GetKeyUp(const std::string& k) { return S().up.count(k) > 0; }
// Counts keys and bound pad buttons pressed this frame; mouse buttons and touches are not in this
// set.
bool Input::anyKeyDown() { return !S().down.empty(); }

int Input::touchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int i) {
    auto& t = S().touches;
    // A bad index yields a default Touch, which looks like finger 0 in phase Began, so callers
    // should check touchCount first.
    return (i >= 0 && i < static_cast<int>(t.size())) ? t[static_cast<size_t>(i)] : Touch{};
}
const std::vector<Touch>& Input::touches() { return S().touches; }
bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && S().mouse[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && S().mouseDown[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && S().mouseUp[b]; }
glm::vec2 Input::mousePosition() { return S().mouse_; }

float Input::GetAxis(const std::string& axis) { return ReadAxis(axis, false); }
float Input::GetAxisRaw(const std::string& axis) { return ReadAxis(axis, true); }
float Input::GetControllerAxis(ControllerAxis axis) {
    const auto i = static_cast<size_t>(axis);
    return i < S().controller.size() ? S().controller[i] : 0.0f;
}
glm::vec3 Input::acceleration() { return S().accel; }
glm::vec3 Input::gyro() { return S().gyro; }
bool Input::gyroPresent() { return S().gyroPresent; }
std::vector<std::string> Input::GetJoystickNames() { return S().joysticks; }

void Input::BeginFrame() {
    State& s = S();
    // The frame that just ended still owes its key time to the ramps if no one read an axis.
    if (!s.rampsAdvanced) AdvanceRamps(s.frameDt);
    // Must follow the catch-up above, which still needs the ended frame's duration.
    s.frameDt = Time::UnscaledDeltaTime();
    s.rampsAdvanced = false;
    s.down.clear();
    s.up.clear();
    for (int b = 0; b < 3; ++b) s.mouseDown[b] = s.mouseUp[b] = false;
    // Ended touches leave; the rest become stationary until moved again.
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    // Deltas restart at zero because InjectTouch adds up all moves within a frame.
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
}

void Input::InjectKey(const std::string& k, bool isDown) {
    State& s = S();
    if (isDown) {
        // Only a real change of state counts, so the auto-repeat of a held key does not report
        // another press, and releasing a key that is not held reports nothing.
        if (s.held.insert(k).second) s.down.insert(k);
    } else if (s.held.erase(k)) {
        s.up.insert(k);
    }
}

void Input::InjectPressedKey(const std::string& k, bool isDown) {
    State& s = S();
    // An empty name must stop here: during a capture its release would equal the still empty
    // capturedKey and finish the capture with nothing.
    if (k.empty()) return;
    if (s.capture) {
        if (isDown && s.capturedKey.empty() && s.capturedPad < 0) s.capturedKey = k;
        else if (!isDown && k == s.capturedKey) s.capture = false, s.captureDone = true;
        // Everything is swallowed while capturing, including keys other than the captured one.
        return;
    }
    const std::string listened = KeyBindings::ToListened(k);
    if (!listened.empty()) InjectKey(listened, isDown);
}

void Input::InjectPadButton(ControllerButton b, bool isDown) {
    State& s = S();
    if (s.capture) {
        const int n = static_cast<int>(b);
        if (isDown && s.capturedKey.empty() && s.capturedPad < 0) s.capturedPad = n;
        else if (!isDown && n == s.capturedPad) s.capture = false, s.captureDone = true;
        return;
    }
    const std::string listened = KeyBindings::PadToListened(b);
    if (!listened.empty()) InjectKey(listened, isDown);
}

// Starting again also discards a finished result that no one has taken yet.
void Input::BeginCapture() {
    State& s = S();
    s.capture = true;
    s.captureDone = false;
    s.capturedKey.clear();
    s.capturedPad = -1;
}
void Input::CancelCapture() {
    S().capture = false;
    S().captureDone = false;
}
bool Input::capturing() { return S().capture; }
// On false, key and pad are left untouched.
bool Input::TakeCapture(std::string& key, int& pad) {
    State& s = S();
    if (!s.captureDone) return false;
    s.captureDone = false;
    key = s.capturedKey;
    pad = s.capturedPad;
    return true;
}

void Input::ReleaseKeys() {
    State& s = S();
    for (const auto& k : s.held) s.up.insert(k);
    s.held.clear();
}

void Input::InjectTouch(int id, glm::vec2 pos, TouchPhase phase) {
    State& s = S();
    auto it =
        std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& t) { return t.fingerId == id; });
    if (it == s.touches.end()) {
        if (phase != TouchPhase::Began) phase = TouchPhase::Began;  // a move without a down starts a touch
        s.touches.push_back({id, pos, {0, 0}, phase});
        return;
    }
    // Several moves in one frame add up: 10 to 14 to 20 gives a delta of 10, not 6.
    it->deltaPosition += pos - it->position;
    it->position = pos;
    // A touch that began this frame keeps reporting Began until the next frame.
    if (!(it->phase == TouchPhase::Began && phase == TouchPhase::Moved)) it->phase = phase;
}

void Input::InjectMouseButton(int b, bool isDown, glm::vec2 pos) {
    if (b < 0 || b > 2) return;
    State& s = S();
    s.mouse_ = pos;
    // Press and release are flagged only on a change, and both flags can be set in the same frame
    // for a quick click.
    if (isDown && !s.mouse[b]) s.mouseDown[b] = true;
    if (!isDown && s.mouse[b]) s.mouseUp[b] = true;
    s.mouse[b] = isDown;
}
void Input::InjectMouseMove(glm::vec2 pos) { S().mouse_ = pos; }
void Input::InjectAxis(const std::string& axis, float v) {
    // std::clamp lets NaN through, so it has to be caught before the value is stored.
    if (!std::isfinite(v)) {
        Log::Warn("Input: axis '{}' given a non-number; read as 0", axis);
        v = 0;
    }
    S().axes[axis] = std::clamp(v, -1.0f, 1.0f);
}
void Input::InjectAcceleration(const glm::vec3& g) { S().accel = g; }
void Input::InjectGyro(const glm::vec3& w) {
    // A bad sample (driver glitch) would turn the view to NaN for good: read it as still.
    const bool ok = std::isfinite(w.x) && std::isfinite(w.y) && std::isfinite(w.z);
    if (!ok) Log::Warn("Input: gyroscope gave a non-number; read as still");
    S().gyro = ok ? w : glm::vec3(0);
    S().gyroPresent = true;
}
void Input::InjectJoystickNames(std::vector<std::string> names) { S().joysticks = std::move(names); }
void Input::InjectControllerAxis(ControllerAxis axis, float value) {
    const auto i = static_cast<size_t>(axis);
    if (axis == ControllerAxis::None || i >= S().controller.size()) return;
    if (!std::isfinite(value)) value = 0;
    // Triggers have no negative half, so their lower limit is 0 where a stick's is -1.
    const bool trigger = axis == ControllerAxis::LeftTrigger || axis == ControllerAxis::RightTrigger;
    S().controller[i] = std::clamp(value, trigger ? 0.0f : -1.0f, 1.0f);
}
void Input::ClearInjectedAxis(const std::string& axis) { S().axes.erase(axis); }
void Input::SetUserConfigDir(const std::string& dir) {
    M().userDir = dir;
    // The new folder takes effect at the next use of the table, which also replaces one given
    // through SetAxisMap.
    M().loaded = false;  // read again with the player's file
}
const std::string& Input::userConfigDir() { return M().userDir; }
void Input::SetAxisMap(const InputAxisMap& map) {
    M().map = map;
    M().loaded = true;
    // Ramps are matched to table entries by position, so old values would land on the wrong axes.
    S().ramps.assign(map.axes().size(), 0.0f);
}
const InputAxisMap& Input::axisMap() { return Map(); }
// Overrides, ramps, held keys and any capture go as well, and a missing axis can be warned about
// again.
void Input::Reset() { S() = State{}; }

}  // namespace rv
