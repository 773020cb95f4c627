/*
 * Plays a list of timed steps into the running engine as if a player or the platform had caused
 * them. BeginFrame compares the step times with the real time since start-up and passes the due
 * ones to Fire, which turns each into injected input, a pointer call on a named object, an
 * application event or a direct request. The state carried between frames is the index of the next
 * step and the keys to let go at the next BeginFrame. Missing objects are skipped, so a script
 * goes on after a failed click.
 */
#include "main/ScenarioRunner.h"

#include <algorithm>

#include "engine/core/AppEvents.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Pointer.h"
#include "engine/core/StateDump.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"

namespace app {
namespace {
// Finds the first enabled pointer handler on an active object of that name. Names may repeat: if
// the first "Gas" is a plain picture and the second a button, the picture sets foundObject and the
// search goes on to the button. A null result with foundObject true means that the object is there
// but can't be pressed, which PointerDown reports differently from a wrong name.
rv::PointerHandler* FindTarget(const std::string& name, bool& foundObject) {
    rv::PointerHandler* target = nullptr;
    foundObject = false;
    rv::GameObject::ForEachObject([&](rv::GameObject* g) {
        // Testing target first turns the rest of the walk into a no-op once a handler is found, so
        // a later object of the same name can't replace it.
        if (target || g->name() != name || !g->activeInHierarchy()) return;
        foundObject = true;
        for (auto& c : g->components())
            if (auto* p = dynamic_cast<rv::PointerHandler*>(c.get()); p && c->isActiveAndEnabled()) {
                target = p;
                return;
            }
    });
    return target;
}
}  // namespace

bool ScenarioRunner::PointerDown(const std::string& name) {
    bool found = false;
    rv::PointerHandler* t = FindTarget(name, found);
    if (!t) {
        if (found) rv::Log::Warn("click: '{}' has nothing to press", name);
        else rv::Log::Warn("click: no active object named '{}'", name);
        return false;
    }
    // Refused before the handler hears of it, and the false result keeps a Click step from sending
    // the matching release.
    if (!t->AcceptsPointer()) {
        rv::Log::Info("click: '{}' is not interactable", name);
        return false;
    }
    t->OnPointerDown();
    return true;
}

// Looks the object up again instead of keeping the pointer from the press, because the press may
// have destroyed or disabled it. AcceptsPointer isn't asked, so a control that stopped being
// interactable while held still gets its release. A missing target gives false without a log line.
bool ScenarioRunner::PointerUp(const std::string& name) {
    bool found = false;
    rv::PointerHandler* t = FindTarget(name, found);
    if (!t) return false;
    t->OnPointerUp();
    return true;
}

bool ScenarioRunner::CallByName(const std::string& text) {
    // The last dot splits the text, so object names may contain dots: "Menu.Shop.Open" calls Open
    // on "Menu.Shop".
    auto dot = text.rfind('.');
    std::string objName = text.substr(0, dot), method = text.substr(dot + 1);
    rv::GameObject* g = rv::GameObject::Find(objName);
    if (!g) g = rv::GameObject::FindIncludingInactive(objName);
    if (!g) {
        rv::Log::Warn("call: no object named '{}'", objName);
        return false;
    }
    g->SendMessage(method);
    // True says that the object was found, not that one of its components had such a method.
    return true;
}

// Changes one pad in the list of connected names and reports it as an event. An empty name marks a
// free slot: from {"A", "B"}, unplugging A gives {"", "B"} with 1 left, and plugging C then gives
// {"C", "B"} with 2.
void ScenarioRunner::PlugGamepad(const std::string& name, bool plugged) {
    std::vector<std::string> names = rv::Input::GetJoystickNames();
    auto it = std::find(names.begin(), names.end(), name);
    // True when the list already is as asked. Past this test an unplug has a valid `it`, which the
    // clear() below relies on.
    if (plugged == (it != names.end())) {
        rv::Log::Warn("{}: gamepad '{}' is {} connected", plugged ? "plug" : "unplug", name,
                      plugged ? "already" : "not");
        return;
    }
    if (plugged) {
        // A new pad takes the first slot a removed one left empty, as on the device.
        auto empty = std::find(names.begin(), names.end(), std::string());
        if (empty != names.end()) *empty = name;
        else names.push_back(name);
    } else {
        // Cleared, not erased, so the pads after it keep their index.
        it->clear();
    }
    const int left =
        static_cast<int>(std::count_if(names.begin(), names.end(), [](auto& n) { return !n.empty(); }));
    // The new list goes in before the event is reported, so the event doesn't run ahead of the
    // names it is about.
    rv::Input::InjectJoystickNames(names);
    rv::AppEvents::Report(
        {plugged ? rv::AppEventKind::DeviceAdded : rv::AppEventKind::DeviceRemoved, name, true, left});
}

void ScenarioRunner::BeginFrame() {
    // Lets go of the keys pressed by Key steps in the previous call, so such a key is down for one
    // frame. This comes before the new steps: a Key step for the same key now gives a fresh press
    // instead of being released at once.
    for (auto& k : pendingKeyUps_) rv::Input::InjectPressedKey(k, false);
    pendingKeyUps_.clear();
    double now = rv::Time::RealtimeSinceStartup();
    // Worked out before the loop, which moves next_ on. The steps must be in time order, as the
    // first one that isn't due stops the loop. After a long frame several fire together: at 0.5 s,
    // steps for 0.1, 0.3 and 0.5 run in that order.
    fired_ = next_ < steps_.size() && steps_[next_].at <= now + 1e-9;
    // A small epsilon: 1/60 steps add up to just under whole seconds.
    while (next_ < steps_.size() && steps_[next_].at <= now + 1e-9) Fire(steps_[next_++]);
}

void ScenarioRunner::Fire(const ScenarioStep& s) {
    using K = ScenarioStep::Kind;
    switch (s.kind) {
        case K::Click:
            // Press and release happen within one call, with no frame between them; a hold needs
            // separate Press and Release steps.
            if (PointerDown(s.text)) PointerUp(s.text);
            break;
        case K::Press: PointerDown(s.text); break;
        case K::Release: PointerUp(s.text); break;
        // Keys are pressed as the player presses them: through the player's bindings.
        case K::Key:
            rv::Input::InjectPressedKey(s.text, true);
            pendingKeyUps_.push_back(s.text);
            break;
        case K::KeyDown: rv::Input::InjectPressedKey(s.text, true); break;
        case K::KeyUp: rv::Input::InjectPressedKey(s.text, false); break;
        case K::Touch: {
            // Any phase other than "down" or "move", an empty one included, ends the touch.
            auto phase = s.phase == "down"   ? rv::TouchPhase::Began
                         : s.phase == "move" ? rv::TouchPhase::Moved
                                             : rv::TouchPhase::Ended;
            rv::Input::InjectTouch(s.finger, {s.vec.x, s.vec.y}, phase);
            break;
        }
        case K::Axis: rv::Input::InjectAxis(s.text, s.value); break;
        case K::Tilt: rv::Input::InjectAcceleration(s.vec); break;
        // Replaces the whole list and reports no event, unlike Plug and Unplug.
        case K::Gamepads: rv::Input::InjectJoystickNames(s.names); break;
        case K::Call: CallByName(s.text); break;
        case K::Dump: rv::StateDump::WriteFile(s.text); break;
        case K::Quit:
            // For Quit, Focus and Background a value above 0 means true, so a quit step with false
            // does nothing.
            if (s.value > 0 && rv::Engine::Current()) rv::Engine::Current()->RequestQuit();
            break;
        // What the platform pump reports in a windowed run, played from the script.
        case K::Focus:
            rv::AppEvents::Report(
                {s.value > 0 ? rv::AppEventKind::FocusGained : rv::AppEventKind::FocusLost});
            break;
        case K::Background:
            rv::AppEvents::Report(
                {s.value > 0 ? rv::AppEventKind::EnteredBackground : rv::AppEventKind::EnteredForeground});
            break;
        case K::Plug:
        case K::Unplug: PlugGamepad(s.text, s.kind == K::Plug); break;
        case K::Resize:
            // A window is resized (leaving full screen); a headless run's drawable takes the
            // size. The renderer, the cameras and the UI follow it.
            rv::Screen::SetResolution(static_cast<int>(s.vec.x), static_cast<int>(s.vec.y), false);
            break;
    }
}

}  // namespace app
