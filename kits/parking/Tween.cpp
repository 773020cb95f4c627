// Easing curves and the tween runner.
#include "kits/parking/Tween.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/MathConstants.h"
#include "engine/core/Time.h"
#include "kits/parking/TweenRunner.h"

namespace rv::parking {

namespace {
// Shapes progress with easing curves and runs delayed calls, physics-step calls and local moves
// from one shared list. The Tween functions fill an Item and hand it to the runner, which
// TweenRunner::Get creates when needed. Update and FixedUpdate both go through Run, which advances
// or drops items and fires the finished callbacks last.
constexpr float kPi = 3.14159265358979f;
// Four parabolas of equal steepness, each shifting t to its own centre and lifted so that the
// pieces meet at 1. For t = 0.5 the second applies: t becomes about -0.045 and the result is
// 0.765625.
float BounceOut(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) return t -= 1.5f / 2.75f, 7.5625f * t * t + 0.75f;
    if (t < 2.5f / 2.75f) return t -= 2.25f / 2.75f, 7.5625f * t * t + 0.9375f;
    return t -= 2.625f / 2.75f, 7.5625f * t * t + 0.984375f;
}
float InOut(float t, float (*in)(float)) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }
float PowIn2(float t) { return t * t; }
float PowIn3(float t) { return t * t * t; }
float PowIn4(float t) { return t * t * t * t; }
float PowIn5(float t) { return t * t * t * t * t; }
// Zero is special because the power alone would start at 2^-10, about 0.001.
float ExpoIn(float t) { return t == 0 ? 0 : std::pow(2.0f, 10 * (t - 1)); }
float CircIn(float t) { return 1 - std::sqrt(std::fmax(0.0f, 1 - t * t)); }
}  // namespace

float Tween::Evaluate(int e, float t) {
    switch (static_cast<Ease>(e)) {
        case Ease::QuadIn: return PowIn2(t);
        case Ease::QuadOut: return 1 - PowIn2(1 - t);
        case Ease::QuadInOut: return InOut(t, PowIn2);
        case Ease::CubicIn: return PowIn3(t);
        case Ease::CubicOut: return 1 - PowIn3(1 - t);
        case Ease::CubicInOut: return InOut(t, PowIn3);
        case Ease::QuartIn: return PowIn4(t);
        case Ease::QuartOut: return 1 - PowIn4(1 - t);
        case Ease::QuartInOut: return InOut(t, PowIn4);
        case Ease::QuintIn: return PowIn5(t);
        case Ease::QuintOut: return 1 - PowIn5(1 - t);
        case Ease::QuintInOut: return InOut(t, PowIn5);
        case Ease::SineIn: return 1 - std::cos(t * kPi / 2);
        case Ease::SineOut: return std::sin(t * kPi / 2);
        case Ease::SineInOut: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::ExpoIn: return ExpoIn(t);
        case Ease::ExpoOut: return 1 - ExpoIn(1 - t);
        case Ease::ExpoInOut: return InOut(t, ExpoIn);
        case Ease::CircIn: return CircIn(t);
        case Ease::CircOut: return 1 - CircIn(1 - t);
        case Ease::CircInOut: return InOut(t, CircIn);
        case Ease::BackOut: {
            // Overshoots before settling: t = 0.5 gives u = -0.5 and a result of about 1.088.
            const float c = 1.70158f, u = t - 1;
            return 1 + (c + 1) * u * u * u + c * u * u;
        }
        case Ease::BounceOut: return BounceOut(t);
        case Ease::ElasticOut:
            // The end is pinned because the formula would stop near 1.0005 at t = 1.
            return t <= 0   ? 0
                   : t >= 1 ? 1
                            : std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
        default: return t;
    }
}

void Tween::DelayedCall(float delay, std::function<void()> fn, GameObject* owner) {
    TweenRunner::Item it;
    it.kind = TweenRunner::Item::Kind::Delay;
    it.duration = delay;
    it.fn = std::move(fn);
    if (owner) it.ownerLife = owner->Life(), it.hasOwner = true;
    if (auto* r = TweenRunner::Get()) r->Add(std::move(it));
}

void Tween::NextFixedStep(std::function<void()> fn, GameObject* owner) {
    TweenRunner::Item it;
    it.kind = TweenRunner::Item::Kind::FixedStep;
    it.fn = std::move(fn);
    if (owner) it.ownerLife = owner->Life(), it.hasOwner = true;
    if (auto* r = TweenRunner::Get()) r->Add(std::move(it));
}

void Tween::MoveLocal(Transform* target, const glm::vec3& to, float duration, int easeIndex,
                      std::function<void()> done) {
    if (!target) return;
    TweenRunner::Item it;
    it.kind = TweenRunner::Item::Kind::Move;
    it.target = target;
    // Run uses the raw target pointer, so the life token is what keeps it from touching a
    // destroyed object.
    it.ownerLife = target->gameObject()->Life();
    it.hasOwner = true;
    it.from = target->localPosition();
    it.to = to;
    it.duration = duration;
    it.ease = easeIndex;
    it.fn = std::move(done);
    if (auto* r = TweenRunner::Get()) r->Add(std::move(it));
}

void Tween::CancelAll() {
    // From inside a tween callback this also drops the survivors of that pass, which Run has
    // already put back, but not callbacks it has already gathered.
    if (auto* r = TweenRunner::Get()) r->items.clear();
}

int Tween::PendingCount() {
    auto* r = TweenRunner::Get();
    return r ? static_cast<int>(r->items.size()) : 0;
}

TweenRunner* TweenRunner::Get() {
    if (current_) return current_.Get();
    GameObject* g = GameObject::Create("TweenRunner");
    current_ = g->AddComponent<TweenRunner>();
    return current_.Get();
}

void TweenRunner::OnDestroy() {
    // Compares first, so destroying an older runner cannot clear the handle to a newer one.
    if (current_.Get() == this) current_ = nullptr;
}

void TweenRunner::Update() { Run(false); }
void TweenRunner::FixedUpdate() { Run(true); }

void TweenRunner::Run(bool fixedStep) {
    // Calls may add tweens: take the list first and put the survivors and newcomers back.
    std::vector<Item> now = std::move(items);
    items.clear();
    std::vector<Item> keep;
    std::vector<std::function<void()>> calls;
    const float dt = Time::DeltaTime();
    for (auto& it : now) {
        // Comes before any other work: an item whose owner is gone neither moves its target nor
        // fires its callback.
        if (it.hasOwner && (!it.ownerLife || !*it.ownerLife)) continue;
        if (it.kind == Item::Kind::FixedStep) {
            if (fixedStep) calls.push_back(std::move(it.fn));
            else keep.push_back(std::move(it));
            continue;
        }
        if (fixedStep) {
            keep.push_back(std::move(it));
            continue;
        }
        it.elapsed += dt;
        if (it.kind == Item::Kind::Move) {
            // The clamp makes a late frame land on the curve's end: 0.6 s elapsed of 0.5 s gives
            // 1. A zero duration skips the division and jumps there.
            const float t = it.duration > 0 ? std::fmin(it.elapsed / it.duration, 1.0f) : 1.0f;
            it.target->SetLocalPosition(it.from + (it.to - it.from) * Tween::Evaluate(it.ease, t));
        }
        if (it.elapsed >= it.duration) {
            if (it.fn) calls.push_back(std::move(it.fn));
        } else {
            keep.push_back(std::move(it));
        }
    }
    for (auto& it : items) keep.push_back(std::move(it));
    items = std::move(keep);
    // Callbacks wait until items is whole again, so they can add, count or cancel tweens without
    // disturbing the loop; what they add is first handled in a later pass.
    for (auto& fn : calls) fn();
}

}  // namespace rv::parking
