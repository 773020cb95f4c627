// Legacy clip playback. Only channels with keys are written, so a fade clip leaves the
// position alone and a move clip leaves the alpha alone. A clip played "Once" stays on
// its last frame when it ends (menus rely on panels staying where they slid to).
#include "engine/render/Animation.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Fadeable.h"

namespace rv {

void Animation::AddClip(AnimationClip c) {
    for (auto& existing : clips_)
        if (existing.name == c.name) {
            existing = std::move(c);
            return;
        }
    // The first clip added becomes the default unless one is set. This must come before the move
    // below, which may empty c.name.
    if (clip.empty()) clip = c.name;
    clips_.push_back(std::move(c));
}

AnimationClip* Animation::GetClip(const std::string& name) {
    for (auto& c : clips_)
        if (c.name == name) return &c;
    return nullptr;
}

bool Animation::Play() { return Play(clip); }

bool Animation::Play(const std::string& name) {
    AnimationClip* c = GetClip(name);
    if (!c) {
        Log::Warn("Animation on '{}': no clip named '{}'", gameObject() ? gameObject()->name() : "", name);
        return false;
    }
    current_ = name;
    time_ = 0.0f;
    playing_ = true;
    // Shows the first frame at once instead of waiting for the next Update.
    Apply(*c, 0.0f);
    return true;
}

// current_ and time_ are kept, so the pose stays and SetTime can still move within the clip.
void Animation::Stop() { playing_ = false; }

bool Animation::IsPlaying(const std::string& name) const { return playing_ && current_ == name; }

// Works whether or not the clip is playing. Events that are jumped over are not sent, because the
// next Update counts from the new time.
void Animation::SetTime(float seconds) {
    AnimationClip* c = GetClip(current_);
    if (!c) return;
    time_ = std::max(0.0f, seconds);
    bool finished = false;
    Apply(*c, LocalTime(*c, time_, finished));
}

// Only poses the object: current_, time_ and playing_ stay as they are, so a running clip carries
// on at the next Update.
void Animation::Sample(const std::string& name, float seconds) {
    if (AnimationClip* c = GetClip(name)) {
        bool finished = false;
        Apply(*c, LocalTime(*c, seconds, finished));
    }
}

void Animation::OnEnable() {
    // The GetClip test keeps a default that names no clip from logging Play's warning.
    if (playAutomatically && !clip.empty() && GetClip(clip)) Play(clip);
}

float Animation::LocalTime(const AnimationClip& c, float t, bool& finished) const {
    const float len = c.length();
    finished = false;
    // fmod by zero would give NaN, so a clip without length stays at time 0. Once ends right away;
    // the other modes go on playing.
    if (len <= 0.0f) {
        finished = c.wrapMode == WrapMode::Once;
        return 0.0f;
    }
    switch (c.wrapMode) {
        case WrapMode::Loop: return std::fmod(t, len);
        case WrapMode::PingPong: {
            // With len 2, t = 3 gives p = 3 and returns 4 - 3 = 1 on the way back; t = 5 gives 1,
            // forward again.
            float p = std::fmod(t, 2.0f * len);
            return p <= len ? p : 2.0f * len - p;
        }
        case WrapMode::Once:
            if (t >= len) finished = true;
            return std::min(t, len);
        // Holds the end like Once but never reports finished, so Update keeps the clip playing.
        case WrapMode::ClampForever: return std::min(t, len);
    }
    return t;
}

void Animation::Update() {
    if (!playing_) return;
    AnimationClip* c = GetClip(current_);
    if (!c) {
        playing_ = false;
        return;
    }
    const float dt = unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    const float before = time_;
    time_ += std::max(0.0f, dt);
    bool finished = false;
    const float local = LocalTime(*c, time_, finished);
    Apply(*c, local);
    // Events fire once per pass over their time (again each loop cycle; a ping-pong
    // clip counts its forward and backward halves as one cycle of twice the length).
    const float len = c->length() * (c->wrapMode == WrapMode::PingPong ? 2.0f : 1.0f);
    if (!c->events.empty() && len > 0.0f) {
        const bool repeats = c->wrapMode == WrapMode::Loop || c->wrapMode == WrapMode::PingPong;
        const std::vector<AnimationEvent> events = c->events;  // a handler may replace the clip
        // Copied so the test after each handler can tell whether another clip was started. len and
        // repeats are taken beforehand too, and c is not used once handlers run.
        const std::string clipName = current_;
        for (const AnimationEvent& e : events) {
            // With len 2 and an event at 0.5, a frame from 1.9 to 2.6 covers cycles 0 and 1. at is
            // 0.5, then 2.5, and only 2.5 is due.
            const int first = repeats ? static_cast<int>(std::floor(before / len)) : 0;
            const int last = repeats ? static_cast<int>(std::floor(time_ / len)) : 0;
            for (int cyc = first; cyc <= last; ++cyc) {
                const float at = static_cast<float>(cyc) * len + e.time;
                // before is left out and time_ included, so an event falling exactly on a frame's
                // time is not sent again by the next one. Time 0 has no earlier frame and needs
                // its own case.
                const bool due = (at > before || (before == 0.0f && at == 0.0f)) && at <= time_;
                if (!due) continue;
                gameObject()->SendMessage(e.functionName, {}, SendMessageOptions::DontRequireReceiver);
                // Returning also skips the line that clears playing_, so another clip started by
                // the handler keeps running.
                if (!playing_ || current_ != clipName) return;  // the event changed the animation
            }
        }
    }
    if (finished) playing_ = false;
}

void Animation::Apply(const AnimationClip& c, float t) {
    Transform* tr = transform();
    // Starts from the current value and replaces only the axes that have keys: with a y curve
    // alone, x and z stay. any is false when no axis has keys, and the setter is then not called.
    auto channel = [&](const AnimationCurve(&curves)[3], glm::vec3 v) {
        bool any = false;
        for (int i = 0; i < 3; ++i)
            if (!curves[i].empty()) v[i] = curves[i].Evaluate(t), any = true;
        return std::pair<bool, glm::vec3>(any, v);
    };
    if (auto [any, v] = channel(c.position, tr->localPosition()); any) tr->SetLocalPosition(v);
    if (auto [any, v] = channel(c.scale, tr->localScale()); any) tr->SetLocalScale(v);
    if (auto [any, v] = channel(c.rotation, tr->localEulerAngles()); any) tr->SetLocalEulerAngles(v);
    if (!c.alpha.empty()) {
        const float a = std::clamp(c.alpha.Evaluate(t), 0.0f, 1.0f);
        for (Fadeable* f : gameObject()->GetComponents<Fadeable>()) f->SetAlpha(a);
    }
}

// A "Play" message whose argument converts to an empty name plays the default clip. The casts are
// unchecked, so the table fits Animation components only.
const MethodTable& Animation::Methods() const {
    static const MethodTable t{
        {"Play",
         [](Component& c, const MessageArg& a) {
             auto& anim = static_cast<Animation&>(c);
             const std::string name = detail::ConvertArg<std::string>(a);
             if (name.empty()) anim.Play();
             else anim.Play(name);
         }},
        {"Stop", [](Component& c, const MessageArg&) { static_cast<Animation&>(c).Stop(); }},
    };
    return t;
}

void Animation::Describe(nlohmann::json& out) const {
    out["isPlaying"] = playing_;
    // Reports the clip last started, which may differ from the default held in the field named
    // clip.
    out["clip"] = current_;
}

}  // namespace rv
