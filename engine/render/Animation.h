// The legacy animation player: named clips that move, scale, rotate or fade the object
// over time. One clip plays at a time; Play restarts it. Clips advance in Update on game
// time (or real time with `unscaledTime`, for menus during pause).
#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/AnimationClip.h"

namespace rv {

class Animation : public Behaviour {
public:
    bool playAutomatically = true;  // play `clip` when enabled
    std::string clip;               // the default clip's name
    bool unscaledTime = false;

    void AddClip(AnimationClip clip);  // replaces a clip of the same name
    AnimationClip* GetClip(const std::string& name);
    int GetClipCount() const { return static_cast<int>(clips_.size()); }

    bool Play();                         // the default clip
    bool Play(const std::string& name);  // false (and a log line) for an unknown clip
    void Stop();
    bool IsPlaying(const std::string& name) const;
    bool isPlaying() const { return playing_; }
    const std::string& current() const { return current_; }
    float time() const { return time_; }
    // Jump to `seconds` into the current clip and apply it now.
    void SetTime(float seconds);
    // Apply `name` at `seconds` without playing (editor-style sampling).
    void Sample(const std::string& name, float seconds);

    void OnEnable() override;
    void Update() override;
    const MethodTable& Methods() const override;
    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "Animation"; }

private:
    void Apply(const AnimationClip& c, float localTime);
    float LocalTime(const AnimationClip& c, float t, bool& finished) const;

    std::vector<AnimationClip> clips_;
    std::string current_;
    float time_ = 0.0f;
    bool playing_ = false;
};

}  // namespace rv
