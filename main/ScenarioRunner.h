// Plays a scenario script: each step fires at the first frame whose real time since start is
// at least its `at`. Added to the engine right after input, so injected keys and touches are
// seen by this same frame.
#pragma once
#include <string>
#include <vector>

#include "engine/core/System.h"
#include "main/ScenarioScript.h"

namespace app {

class ScenarioRunner : public rv::System {
public:
    explicit ScenarioRunner(std::vector<ScenarioStep> steps) : steps_(std::move(steps)) {}
    const char* Name() const override { return "ScenarioRunner"; }
    void BeginFrame() override;
    bool firedLastFrame() const { return fired_; }  // a step fired in the last frame's BeginFrame
    bool Finished() const { return next_ >= steps_.size() && pendingKeyUps_.empty(); }

    // Press and release (or hold) the first active pointer target named `name`.
    static bool PointerDown(const std::string& name);
    static bool PointerUp(const std::string& name);
    static bool CallByName(const std::string& objectDotMethod);

private:
    void Fire(const ScenarioStep& s);
    static void PlugGamepad(const std::string& name, bool plugged);
    std::vector<ScenarioStep> steps_;
    size_t next_ = 0;
    bool fired_ = false;
    std::vector<std::string> pendingKeyUps_;
};

}  // namespace app
