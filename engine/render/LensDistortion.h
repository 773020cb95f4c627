// The barrel bend of a phone-held VR viewer's eye, as the 3D shaders' vertex stage applies
// it (the GLSL twin is LensBend in the renderer's frame block). A point of the lens-free
// picture at distance r' from the eye's centre, in units of half the eye's viewport height
// (so the bend is round on screen), is drawn at the r for which
//     r' = r * (1 + k * r^2 + kcube * r^3)
// so positive strengths pull the edges in and the viewer's pincushion lenses undo it.
// Moving vertices instead of pixels needs no full-screen pass; straight edges between two
// vertices stay straight, which the game's finely cut road and scenery barely show.
#pragma once
#include <glm/glm.hpp>

namespace rv {

class LensDistortion {
public:
    // Newton steps of Inverse; three are well under a thousandth of a pixel off on screen.
    static constexpr int kNewtonSteps = 3;

    // r' of r (k, kcube >= 0).
    static float Forward(float r, float k, float kcube);
    // r of r' (>= 0): started from an upper bound of the root, so the steps close in from
    // above and never overshoot (the formula is convex and rising for r >= 0). Negative
    // strengths count as 0.
    static float Inverse(float rPrime, float k, float kcube);
    // A clip-space position moved to where the bent picture shows it; `aspect` is the
    // viewport's width / height. Points on or behind the eye (w <= 0) are left alone.
    static glm::vec4 BendClip(const glm::vec4& clip, float k, float kcube, float aspect);
};

}  // namespace rv
