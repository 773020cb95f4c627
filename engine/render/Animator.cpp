// The parameter-driven state switch. Transitions are checked in the order added; the
// first whose condition holds switches the state, and a trigger it used is consumed.
#include "engine/render/Animator.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Animation.h"

namespace rv {

// Keeps a current state and moves it along transitions as parameters change. Setters store a value
// and, while the component is active, call Evaluate at once; OnEnable and Update call it too, so
// changes made while inactive are picked up later. Evaluate and Play both change state through
// SwitchTo, which starts the matching clip and then tells the listener. The first state added is
// adopted directly, with no clip started and no callback.
void Animator::AddState(const std::string& name) {
    for (auto& s : states_)
        if (s == name) return;
    states_.push_back(name);
    if (state_.empty()) state_ = name;
}

void Animator::AddTransition(Transition t) {
    // Registers the target so that Play accepts it too; this has to come before t is moved. The
    // source state is not registered.
    AddState(t.to);
    transitions_.push_back(std::move(t));
}

void Animator::Play(const std::string& state) {
    bool known = false;
    for (auto& s : states_) known |= s == state;
    if (!known) {
        Log::Warn("Animator on '{}': no state named '{}'", gameObject() ? gameObject()->name() : "", state);
        return;
    }
    // Conditions are not consulted, and asking for the current state does nothing, so its clip is
    // not restarted.
    SwitchTo(state);
}

bool Animator::GetBool(const std::string& n) const {
    auto it = values_.find(n);
    // Bools, ints and floats share one map, so a name set as a float reads as true when it is not
    // zero. A name never set reads as false.
    return it != values_.end() && it->second != 0.0f;
}
void Animator::SetBool(const std::string& n, bool v) {
    values_[n] = v ? 1.0f : 0.0f;
    if (isActiveAndEnabled()) Evaluate();
}
float Animator::GetFloat(const std::string& n) const {
    auto it = values_.find(n);
    return it == values_.end() ? 0.0f : it->second;
}
void Animator::SetFloat(const std::string& n, float v) {
    values_[n] = v;
    if (isActiveAndEnabled()) Evaluate();
}
// The fraction is cut off, so a stored 2.7 reads as 2.
int Animator::GetInteger(const std::string& n) const { return static_cast<int>(GetFloat(n)); }
void Animator::SetInteger(const std::string& n, int v) { SetFloat(n, static_cast<float>(v)); }
void Animator::SetTrigger(const std::string& n) {
    // Stays set until a transition uses it or ResetTrigger clears it; setting it twice before then
    // still counts once.
    triggers_[n] = true;
    if (isActiveAndEnabled()) Evaluate();
}
void Animator::ResetTrigger(const std::string& n) { triggers_[n] = false; }

void Animator::Evaluate() {
    // A few rounds let chained transitions settle (Idle -> Walk -> Run in one call) but
    // a cycle of always-true conditions cannot spin forever.
    for (int round = 0; round < 8; ++round) {
        bool switched = false;
        for (const Transition& t : transitions_) {
            if (!t.from.empty() && t.from != "*" && t.from != state_) continue;
            // Tested before the condition, so a transition into the current state cannot use up a
            // trigger.
            if (t.to == state_) continue;
            bool ok = false;
            switch (t.condition) {
                case Condition::If: ok = GetBool(t.parameter); break;
                case Condition::IfNot: ok = !GetBool(t.parameter); break;
                case Condition::Greater: ok = GetFloat(t.parameter) > t.threshold; break;
                case Condition::Less: ok = GetFloat(t.parameter) < t.threshold; break;
                case Condition::Trigger: {
                    auto it = triggers_.find(t.parameter);
                    ok = it != triggers_.end() && it->second;
                    // Cleared before the switch, so neither the next round nor a listener that
                    // sets a parameter can fire on it again.
                    if (ok) it->second = false;
                    break;
                }
            }
            if (ok) {
                SwitchTo(t.to);
                switched = true;
                // The next round starts again from the top of the list, matching against the new
                // state.
                break;
            }
        }
        if (!switched) return;
    }
}

void Animator::SwitchTo(const std::string& to) {
    if (to == state_) return;
    const std::string from = state_;
    // Set before the clip and the callback, so a listener that reads the state or sets a parameter
    // works from the new one.
    state_ = to;
    // A state without a clip of its name leaves the sibling Animation as it is, without a warning.
    if (gameObject())
        if (Animation* a = gameObject()->GetComponent<Animation>(); a && a->GetClip(to)) a->Play(to);
    if (onStateChanged) onStateChanged(from, to);
}

void Animator::OnEnable() { Evaluate(); }
void Animator::Update() { Evaluate(); }

void Animator::Describe(nlohmann::json& out) const {
    out["state"] = state_;
    for (auto& [k, v] : values_) out["parameters"][k] = v;
}

}  // namespace rv
