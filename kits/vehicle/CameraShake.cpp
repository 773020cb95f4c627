// The shake's envelope is quadratic (strong at once, then settling quickly) and its motion a
// sum of unrelated frequencies, so it reads as a jolt rather than a wobble.
#include "kits/vehicle/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace rv::vehicle {
namespace {
struct State {
    double start = -1e9;  // real seconds
    float strength = 0.0f;
};
State& Current() {
    static State s;
    return s;
}
}  // namespace

float CameraShake::Duration(float strength) { return 0.3f + 0.4f * std::clamp(strength, 0.0f, 1.0f); }

void CameraShake::Kick(float strength) { KickAt(Time::UnscaledTime(), strength); }

void CameraShake::KickAt(double now, float strength) {
    if (!std::isfinite(strength)) return;
    strength = std::clamp(strength, 0.0f, 1.0f);
    if (strength <= Amplitude(now)) return;
    Current() = {now, strength};
}

float CameraShake::Amplitude(double now) {
    const State& s = Current();
    const double t = now - s.start;
    const float d = Duration(s.strength);
    if (t < 0.0 || t >= d || s.strength <= 0.0f) return 0.0f;
    const float left = 1.0f - static_cast<float>(t) / d;
    return s.strength * left * left;
}

CameraShake::Sample CameraShake::At(double now, float metres, float degrees) {
    Sample out;
    const float a = Amplitude(now);
    if (a <= 0.0f) return out;
    const float t = static_cast<float>(now - Current().start);
    // Each term is at most 1 in size: |offset| <= a * metres per axis.
    out.offset = glm::vec3(0.6f * std::sin(t * 47.0f + 0.3f) + 0.4f * std::sin(t * 83.0f + 1.9f),
                           0.6f * std::sin(t * 59.0f + 2.2f) + 0.4f * std::sin(t * 97.0f + 0.7f), 0.0f) *
                 (a * metres);
    out.rollDegrees = a * degrees * std::sin(t * 41.0f + 1.1f);
    out.pitchDegrees = 0.5f * a * degrees * std::sin(t * 53.0f + 2.9f);
    return out;
}

CameraShake::Sample CameraShake::Now(float metres, float degrees) {
    return At(Time::UnscaledTime(), metres, degrees);
}

void CameraShake::Reset() { Current() = State{}; }

}  // namespace rv::vehicle
