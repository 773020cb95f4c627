// Curve evaluation. Smooth keys use Catmull-Rom style tangents (the slope between the
// neighbours), which keeps eased UI moves free of overshoot on two-key curves.
#include "engine/render/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace rv {

// Keeps keys sorted by time and blends between the two that surround a requested time. The
// constructor and the three factories pass each key through AddKey, which holds the ordering that
// Evaluate's binary search relies on, so keys may arrive in any order. An empty curve evaluates to
// 0.
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys, CurveInterpolation mode) : interpolation(mode) {
    for (auto& k : keys) AddKey(k.time, k.value);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0}, {t1, v1}}, CurveInterpolation::Linear);
}
AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0}, {t1, v1}}, CurveInterpolation::Smooth);
}
AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value}, {t1, value}}, CurveInterpolation::Constant);
}

void AnimationCurve::AddKey(float time, float value) {
    if (!std::isfinite(time) || !std::isfinite(value)) return;
    auto it = std::lower_bound(keys_.begin(), keys_.end(), time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    // A key at an existing time overwrites its value, so times stay strictly increasing;
    // Constant(1, 1, v) ends up with one key.
    if (it != keys_.end() && it->time == time) it->value = value;
    else keys_.insert(it, Keyframe{time, value});
}

float AnimationCurve::Evaluate(float t) const {
    if (keys_.empty()) return 0.0f;
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    // The checks above leave a finite t strictly inside the curve, so a key exists on both sides.
    // A t exactly on a key starts the segment to its right: a Constant curve steps at the key
    // itself.
    auto hi = std::upper_bound(keys_.begin(), keys_.end(), t,
                               [](float x, const Keyframe& k) { return x < k.time; });
    const size_t i1 = static_cast<size_t>(hi - keys_.begin()), i0 = i1 - 1;
    const Keyframe &a = keys_[i0], &b = keys_[i1];
    const float span = b.time - a.time;
    const float u = span > 0 ? (t - a.time) / span : 1.0f;
    switch (interpolation) {
        case CurveInterpolation::Constant: return a.value;
        case CurveInterpolation::Linear: return a.value + (b.value - a.value) * u;
        case CurveInterpolation::Smooth: break;
    }
    auto slope = [&](size_t i) {
        if (i == 0 || i + 1 >= keys_.size()) return 0.0f;  // ease in and out at the ends
        const float dt = keys_[i + 1].time - keys_[i - 1].time;
        return dt > 0 ? (keys_[i + 1].value - keys_[i - 1].value) / dt : 0.0f;
    };
    // Slopes are per second while the cubic runs on u from 0 to 1, hence the scaling by span.
    // EaseInOut(0, 0, 2, 10) at t = 0.5 has u = 0.25 and flat ends, giving 0.15625 * 10 = 1.5625.
    const float m0 = slope(i0) * span, m1 = slope(i1) * span;
    const float u2 = u * u, u3 = u2 * u;
    return (2 * u3 - 3 * u2 + 1) * a.value + (u3 - 2 * u2 + u) * m0 + (-2 * u3 + 3 * u2) * b.value +
           (u3 - u2) * m1;
}

}  // namespace rv
