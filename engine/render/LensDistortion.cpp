// The lens bend's maths on the CPU: the reference the shaders' LensBend follows step for step.
#include "engine/render/LensDistortion.h"

#include <algorithm>
#include <cmath>

namespace rv {

float LensDistortion::Forward(float r, float k, float kcube) {
    return r * (1.0f + k * r * r + kcube * r * r * r);
}

float LensDistortion::Inverse(float rPrime, float k, float kcube) {
    k = std::max(k, 0.0f);
    kcube = std::max(kcube, 0.0f);
    if (!(rPrime > 0.0f)) return 0.0f;
    // Each term alone reaches r' sooner than the whole formula does: every candidate is
    // at or above the root.
    float r = rPrime;
    if (k > 1e-6f) r = std::min(r, std::cbrt(rPrime / k));
    if (kcube > 1e-6f) r = std::min(r, std::sqrt(std::sqrt(rPrime / kcube)));
    for (int i = 0; i < kNewtonSteps; ++i) {
        const float r2 = r * r;
        const float f = r * (1.0f + k * r2 + kcube * r2 * r) - rPrime;
        const float df = 1.0f + 3.0f * k * r2 + 4.0f * kcube * r2 * r;
        r -= f / df;
    }
    return r;
}

glm::vec4 LensDistortion::BendClip(const glm::vec4& clip, float k, float kcube, float aspect) {
    if (!(clip.w > 0.0f)) return clip;
    const glm::vec2 p = glm::vec2(clip.x, clip.y) / clip.w * glm::vec2(aspect, 1.0f);
    const float rPrime = glm::length(p);
    if (rPrime < 1e-6f) return clip;
    const float s = Inverse(rPrime, k, kcube) / rPrime;
    return {clip.x * s, clip.y * s, clip.z, clip.w};
}

}  // namespace rv
