// The vertex-stage lens bend's maths: the inverse of the radial formula and the clip-space move.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/LensDistortion.h"

namespace {

using rv::LensDistortion;

TEST(LensDistortion, InverseUndoesTheRadialFormula) {
    struct Case {
        float rPrime, k, kcube;
    } cases[] = {
        {0.5f, 0.2f, 0.05f}, {1.34f, 0.2f, 0.05f},  // the game's default at an eye's corner
        {2.0f, 1.0f, 0.25f}, {0.8f, 0.35f, 0.1f},  {3.0f, 0.0f, 0.25f},  // kcube alone
        {1.0f, 0.5f, 0.0f},  {0.01f, 0.2f, 0.05f},
    };
    for (const Case& c : cases) {
        const float r = LensDistortion::Inverse(c.rPrime, c.k, c.kcube);
        EXPECT_LT(r, c.rPrime + 1e-6f) << c.rPrime;  // barrel: pulled in, never pushed out
        EXPECT_NEAR(LensDistortion::Forward(r, c.k, c.kcube), c.rPrime, 1e-4f * (1 + c.rPrime))
            << c.rPrime << " k " << c.k << " kcube " << c.kcube;
    }
    // No strength: no bend. Negative strengths count as none.
    EXPECT_FLOAT_EQ(LensDistortion::Inverse(0.9f, 0.0f, 0.0f), 0.9f);
    EXPECT_FLOAT_EQ(LensDistortion::Inverse(0.9f, -0.5f, -0.1f), 0.9f);
    EXPECT_EQ(LensDistortion::Inverse(0.0f, 0.2f, 0.05f), 0.0f);
    // Far outside the picture (a vertex close to the eye's plane) the answer stays finite
    // and ordered, so a triangle reaching there is not turned inside out.
    const float far = LensDistortion::Inverse(1e4f, 0.2f, 0.05f),
                farther = LensDistortion::Inverse(1e5f, 0.2f, 0.05f);
    EXPECT_TRUE(std::isfinite(far));
    EXPECT_LT(far, farther);
    EXPECT_NEAR(LensDistortion::Forward(far, 0.2f, 0.05f), 1e4f, 10.0f);
}

TEST(LensDistortion, BendClipMovesAlongTheRayFromTheEyesCentre) {
    const float k = 0.2f, kcube = 0.05f, aspect = 0.5f;
    // On the x axis at NDC x = 1 with a viewport half as wide as high: r' = 0.5 half heights.
    const glm::vec4 onX = LensDistortion::BendClip({2.0f, 0.0f, 0.3f, 2.0f}, k, kcube, aspect);
    EXPECT_NEAR(onX.x / onX.w * aspect, LensDistortion::Inverse(0.5f, k, kcube), 1e-6f);
    EXPECT_FLOAT_EQ(onX.y, 0.0f);
    EXPECT_FLOAT_EQ(onX.z, 0.3f);  // depth untouched
    EXPECT_FLOAT_EQ(onX.w, 2.0f);
    // Off the axes the direction is kept.
    const glm::vec4 p{0.6f, 0.8f, 0.1f, 1.0f};
    const glm::vec4 q = LensDistortion::BendClip(p, k, kcube, 1.0f);
    EXPECT_NEAR(q.x / q.y, p.x / p.y, 1e-5f);
    EXPECT_NEAR(std::hypot(q.x, q.y), LensDistortion::Inverse(1.0f, k, kcube), 1e-5f);
    // The centre, and points on or behind the eye, stay put.
    const glm::vec4 centre{0, 0, 0.5f, 1};
    EXPECT_EQ(LensDistortion::BendClip(centre, k, kcube, aspect), centre);
    for (const glm::vec4 behind : {glm::vec4(1, 1, -2, 0), glm::vec4(3, -1, -2, -0.5f)})
        EXPECT_EQ(LensDistortion::BendClip(behind, k, kcube, aspect), behind);
}

}  // namespace
