// The lens distortion of a VR eye camera, over the renderer's camera effect
// (rv::CameraEffect). The bend is radial about the eye's viewport centre: a point at
// distance r (in half viewport heights) shows the picture from
//     r' = r * (1 + _k * r^2 + _kcube * r^3)
// so positive strengths pull the edges in (barrel) and the viewer's lenses undo it. The
// renderer bends the eye's vertices as it draws them (no pass over the picture). With
// `useDistortion` off, or the component disabled (phone play), the eye draws unbent.
#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace rv {
class CameraEffect;
}

namespace game {

class NewLensCorrection : public rv::Behaviour {
public:
    float strengthX = 0.2f, strengthY = 0.05f;   // "_k" and "_kcube" (0..1)
    float initStrengthX = 0, initStrengthY = 0;  // copies taken when the material is made
    std::string LensCorrectionShader = "LensCorrection";
    bool useDistortion = true;

    // The one material every eye of the scene shares: made by the first eye that starts,
    // gone with the last eye, so the next scene makes it afresh from its settings.
    struct SharedMaterial {
        bool made = false;
        std::string shader;
        float k = 0, kcube = 0;
    };
    static const SharedMaterial& material() { return material_; }
    inline static bool materialMade = false;  // material().made, as the dump shows it

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "NewLensCorrection"; }

private:
    rv::CameraEffect* Effect();
    void Apply();

    bool started_ = false;
    static SharedMaterial material_;  // defined in the .cpp (the struct is complete there)
    inline static int instances_ = 0;
};

}  // namespace game
