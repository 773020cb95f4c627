// The eye camera's lens distortion. The shared material is plain data (shader name and the
// two strengths) that every eye's camera effect takes; the renderer does the bending.
#include "game/driving/NewLensCorrection.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/CameraEffect.h"

namespace game {

NewLensCorrection::SharedMaterial NewLensCorrection::material_;

void NewLensCorrection::Awake() { ++instances_; }

void NewLensCorrection::OnDestroy() {
    if (--instances_ <= 0) {
        instances_ = 0;
        material_ = SharedMaterial{};
        materialMade = false;
    }
}

rv::CameraEffect* NewLensCorrection::Effect() {
    auto* effect = gameObject()->GetComponent<rv::CameraEffect>();
    if (!effect) effect = gameObject()->AddComponent<rv::CameraEffect>("Copy");
    return effect;
}

void NewLensCorrection::Start() {
    started_ = true;
    if (useDistortion && !material_.made) {
        if (!rv::CameraEffect::IsKnownShader(LensCorrectionShader))
            rv::Log::Warn("NewLensCorrection: no shader '{}'; the eye is drawn undistorted",
                          LensCorrectionShader);
        material_.made = materialMade = true;
        material_.shader = LensCorrectionShader;
        material_.k = strengthX;
        material_.kcube = strengthY;
        initStrengthX = strengthX;
        initStrengthY = strengthY;
    }
    Apply();
}

void NewLensCorrection::OnEnable() {
    // The first enable comes before Start, which applies the pass itself.
    if (started_) Apply();
}

void NewLensCorrection::OnDisable() {
    if (auto* effect = gameObject()->GetComponent<rv::CameraEffect>()) effect->SetEnabled(false);
}

void NewLensCorrection::Apply() {
    rv::CameraEffect* effect = Effect();
    if (useDistortion && material_.made && rv::CameraEffect::IsKnownShader(material_.shader)) {
        effect->shaderName = material_.shader;
        effect->SetFloat("_k", material_.k);
        effect->SetFloat("_kcube", material_.kcube);
    } else {
        effect->shaderName = "Copy";  // distortion off: the picture is drawn unbent
    }
    effect->SetEnabled(true);
}

void NewLensCorrection::Describe(nlohmann::json& out) const {
    out["_k"] = material_.made ? material_.k : strengthX;
    out["_kcube"] = material_.made ? material_.kcube : strengthY;
    out["useDistortion"] = useDistortion;
}

}  // namespace game
