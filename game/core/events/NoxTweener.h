// The framework's tween component: moves its object's position, scale or UI position from
// `tweenBegin` to `tweenFinish` over `duration` seconds of game time with an ease curve,
// after `delayTime`. A restart within `TweenRepeatDelay` seconds (time since the scene
// loaded) of the last start is ignored, so a request repeated quickly does not reverse a
// panel twice. With `PlayTweenOnStart` set it starts whenever it is enabled.
#pragma once
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game/core/events/NoxEase.h"

namespace game {

class NoxTweener : public rv::Behaviour {
public:
    enum class TweenType { Position = 0, Scale = 1, UiPosition = 2 };

    TweenType selectedType = TweenType::Scale;
    NoxEaseType easeType = NoxEaseType::EaseOutBack;
    glm::vec3 tweenBegin{0};
    glm::vec3 tweenFinish{1};
    float duration = 0.35f;          // s of game time, > 0
    float delayTime = 0;             // s before moving
    float TweenRepeatDelay = 0.25f;  // s; restarts closer than this to the last start are ignored
    bool PlayTweenOnStart = true;

    // Raised when a run reaches `tweenFinish`.
    rv::Event<NoxTweener*> onComplete;

    // Restart from tweenBegin to tweenFinish (subject to TweenRepeatDelay).
    void beginTween();
    bool playing() const { return playing_; }
    int startCount() const { return starts_; }  // starts that were not ignored
    // The value at eased progress `t` (0..1), and putting it on the object.
    glm::vec3 ValueAt(float t) const;
    void Apply(const glm::vec3& v);

    void OnEnable() override;
    void Update() override;
    void Describe(nlohmann::json& out) const override;
    const rv::MethodTable& Methods() const override;
    const char* TypeName() const override { return "NoxTweener"; }

private:
    bool playing_ = false;
    bool started_ = false;
    double lastStart_ = 0;  // time since scene load of the last start (s)
    double startTime_ = 0;  // game time of the last start (s)
    int starts_ = 0;
};

}  // namespace game
