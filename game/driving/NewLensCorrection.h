// The lens-distortion pass of a VR eye camera (thin for now: it keeps its strengths and
// the shader parameters it would hand to the camera's full-screen pass).
#pragma once
#include <string>

#include "engine/core/Behaviour.h"

class NewLensCorrection : public rv::Behaviour {
public:
    float strengthX = 0.2f, strengthY = 0.05f;   // "_k" and "_kcube"
    float initStrengthX = 0, initStrengthY = 0;  // copies taken when the material is made
    std::string LensCorrectionShader = "LensCorrection";
    bool useDistortion = true;
    inline static bool materialMade = false;     // the one material shared by every eye

    void Start() override;
    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "NewLensCorrection"; }
};
