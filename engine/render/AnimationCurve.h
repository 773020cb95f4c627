// A keyframed float curve: linear, constant (step) or smooth (cubic Hermite with automatic
// tangents) between keys. Evaluating before the first key gives the first value, after
// the last key the last value.
#pragma once
#include <vector>

namespace rv {

struct Keyframe {
    float time = 0.0f;  // seconds
    float value = 0.0f;
};

enum class CurveInterpolation { Linear, Constant, Smooth };

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::vector<Keyframe> keys, CurveInterpolation mode = CurveInterpolation::Linear);
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    void AddKey(float time, float value);  // kept sorted by time
    float Evaluate(float time) const;
    const std::vector<Keyframe>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }
    float duration() const { return keys_.empty() ? 0.0f : keys_.back().time; }

    CurveInterpolation interpolation = CurveInterpolation::Linear;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace rv
