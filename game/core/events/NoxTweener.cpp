/*
 * Plays one tween at a time on its object. beginTween records the start and shows the first value,
 * then Update turns game time into progress, ValueAt eases it and Apply writes it, until the end
 * value is reached and onComplete is raised.
 */
#include "game/core/events/NoxTweener.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace game {

void NoxTweener::beginTween() {
    const double now = rv::Time::TimeSinceLevelLoad();
    // started_ lets the first start through: with lastStart_ still 0, a start 0.1 s after the
    // scene loaded would otherwise be ignored.
    if (started_ && now - lastStart_ < TweenRepeatDelay) return;
    started_ = true;
    playing_ = true;
    lastStart_ = now;
    startTime_ = rv::Time::GameTime();
    ++starts_;
    Apply(tweenBegin);  // no frame shows the old value once the tween has started
}

glm::vec3 NoxTweener::ValueAt(float t) const {
    const float e = NoxEase::Evaluate(easeType, t);
    // The eased value is not clamped, so EaseOutBack carries a scale from 0 to 1 past its target,
    // to about 1.088 at half time, before it settles.
    return tweenBegin + (tweenFinish - tweenBegin) * e;
}

void NoxTweener::Apply(const glm::vec3& v) {
    rv::GameObject* g = gameObject();
    switch (selectedType) {
        case TweenType::Position: g->transform()->SetLocalPosition(v); break;
        case TweenType::Scale: g->transform()->SetLocalScale(v); break;
        case TweenType::UiPosition:
            if (auto* r = rv::ui::RectTransform::Of(g)) r->anchoredPosition = glm::vec2(v);
            break;
    }
}

void NoxTweener::OnEnable() {
    if (PlayTweenOnStart) beginTween();
}

void NoxTweener::Update() {
    if (!playing_) return;
    const double elapsed = rv::Time::GameTime() - startTime_ - delayTime;
    if (elapsed < 0) return;
    // A duration of zero or less jumps to the end instead of dividing by it.
    const float t = duration > 0 ? static_cast<float>(std::min(1.0, elapsed / duration)) : 1.0f;
    Apply(ValueAt(t));
    if (t >= 1) {
        // Cleared before the event, so a listener that calls beginTween keeps its new run.
        playing_ = false;
        onComplete.Raise(this);
    }
}

void NoxTweener::Describe(nlohmann::json& out) const {
    Behaviour::Describe(out);
    out["playing"] = playing_;
    out["starts"] = starts_;
    out["tweenBegin"] = {tweenBegin.x, tweenBegin.y, tweenBegin.z};
    out["tweenFinish"] = {tweenFinish.x, tweenFinish.y, tweenFinish.z};
    out["ease"] = NoxEase::Name(easeType);
}

const rv::MethodTable& NoxTweener::Methods() const {
    static const rv::MethodTable table(Behaviour::Methods(), {RV_METHOD(NoxTweener, beginTween)});
    return table;
}

}  // namespace game
