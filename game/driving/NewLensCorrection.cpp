// The eye camera's distortion pass over the renderer's full-screen camera effect.
#include "game/driving/NewLensCorrection.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/CameraEffect.h"

void NewLensCorrection::Start() {
    if (!useDistortion) return;
    if (!materialMade) {
        materialMade = true;
        initStrengthX = strengthX;
        initStrengthY = strengthY;
    }
    auto* effect = gameObject()->GetComponent<rv::CameraEffect>();
    if (!effect) effect = gameObject()->AddComponent<rv::CameraEffect>(LensCorrectionShader);
    effect->SetFloat("_k", strengthX);
    effect->SetFloat("_kcube", strengthY);
}

void NewLensCorrection::Describe(nlohmann::json& out) const {
    out["_k"] = strengthX;
    out["_kcube"] = strengthY;
    out["useDistortion"] = useDistortion;
}
