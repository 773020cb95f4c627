#include "engine/input/Input.h"

#include <algorithm>
#include <map>
#include <set>

namespace rv {
namespace {
struct State {
    std::set<std::string> held, down, up;
    std::vector<Touch> touches;
    std::map<int, glm::vec2> lastTouchPos;
    bool mouse[3] = {false, false, false}, mouseDown[3] = {}, mouseUp[3] = {};
    glm::vec2 mouse_{0};
    std::map<std::string, float> axes;
    glm::vec3 accel{0, 0, -1};
    std::vector<std::string> joysticks;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

bool Input::GetKey(const std::string& k) { return S().held.count(k) > 0; }
bool Input::GetKeyDown(const std::string& k) { return S().down.count(k) > 0; }
bool Input::GetKeyUp(const std::string& k) { return S().up.count(k) > 0; }
bool Input::anyKeyDown() { return !S().down.empty(); }

int Input::touchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int i) {
    auto& t = S().touches;
    return (i >= 0 && i < static_cast<int>(t.size())) ? t[static_cast<size_t>(i)] : Touch{};
}
const std::vector<Touch>& Input::touches() { return S().touches; }
bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && S().mouse[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && S().mouseDown[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && S().mouseUp[b]; }
glm::vec2 Input::mousePosition() { return S().mouse_; }

float Input::GetAxis(const std::string& axis) {
    auto it = S().axes.find(axis);
    return it == S().axes.end() ? 0.0f : it->second;
}
glm::vec3 Input::acceleration() { return S().accel; }
std::vector<std::string> Input::GetJoystickNames() { return S().joysticks; }

void Input::BeginFrame() {
    State& s = S();
    s.down.clear();
    s.up.clear();
    for (int b = 0; b < 3; ++b) s.mouseDown[b] = s.mouseUp[b] = false;
    // Ended touches leave; the rest become stationary until moved again.
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
}

void Input::InjectKey(const std::string& k, bool isDown) {
    State& s = S();
    if (isDown) {
        if (s.held.insert(k).second) s.down.insert(k);
    } else if (s.held.erase(k)) {
        s.up.insert(k);
    }
}

void Input::InjectTouch(int id, glm::vec2 pos, TouchPhase phase) {
    State& s = S();
    auto it = std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& t) { return t.fingerId == id; });
    if (it == s.touches.end()) {
        if (phase != TouchPhase::Began) phase = TouchPhase::Began;  // a move without a down starts a touch
        s.touches.push_back({id, pos, {0, 0}, phase});
        return;
    }
    it->deltaPosition += pos - it->position;
    it->position = pos;
    // A touch that began this frame keeps reporting Began until the next frame.
    if (!(it->phase == TouchPhase::Began && phase == TouchPhase::Moved)) it->phase = phase;
}

void Input::InjectMouseButton(int b, bool isDown, glm::vec2 pos) {
    if (b < 0 || b > 2) return;
    State& s = S();
    s.mouse_ = pos;
    if (isDown && !s.mouse[b]) s.mouseDown[b] = true;
    if (!isDown && s.mouse[b]) s.mouseUp[b] = true;
    s.mouse[b] = isDown;
}
void Input::InjectMouseMove(glm::vec2 pos) { S().mouse_ = pos; }
void Input::InjectAxis(const std::string& axis, float v) { S().axes[axis] = std::clamp(v, -1.0f, 1.0f); }
void Input::InjectAcceleration(const glm::vec3& g) { S().accel = g; }
void Input::InjectJoystickNames(std::vector<std::string> names) { S().joysticks = std::move(names); }
void Input::Reset() { S() = State{}; }

}  // namespace rv
