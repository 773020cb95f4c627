// A small state machine driven by named parameters (bool, float, int, trigger), the way
// game code talks to character animations ("Walk", "Run", "Attack", "death"). States are
// named; transitions fire on conditions; game code can listen to state switches. Each
// state may play a clip of a sibling legacy Animation of the same name.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace rv {

class Animator : public Behaviour {
public:
    enum class Condition { If, IfNot, Greater, Less, Trigger };
    struct Transition {
        std::string from;  // "" or "*" = any state
        std::string to;
        std::string parameter;
        Condition condition = Condition::If;
        float threshold = 0.0f;
    };

    void AddState(const std::string& name);  // the first added is the default state
    void AddTransition(Transition t);
    const std::string& currentState() const { return state_; }
    bool IsInState(const std::string& name) const { return state_ == name; }
    void Play(const std::string& state);  // switch now

    bool GetBool(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    int GetInteger(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    float speed = 1.0f;  // playback speed of state clips

    // Called with (from, to) on every state switch.
    std::function<void(const std::string&, const std::string&)> onStateChanged;

    // Evaluates transitions now (Update does it every frame).
    void Evaluate();

    void OnEnable() override;
    void Update() override;
    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "Animator"; }

private:
    void SwitchTo(const std::string& to);
    std::vector<std::string> states_;
    std::vector<Transition> transitions_;
    std::string state_;
    std::map<std::string, float> values_;  // bools and ints as 0/1 and whole numbers
    std::map<std::string, bool> triggers_;
};

}  // namespace rv
