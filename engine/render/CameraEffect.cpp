// Named looks of a camera's picture.
#include "engine/render/CameraEffect.h"

#include <nlohmann/json.hpp>

namespace rv {

// Answers lookups of named float parameters, with the caller's fallback for a name that was not
// set, and reports the effect as JSON; Describe adds "params" only when some float exists.
float CameraEffect::GetFloat(const std::string& name, float fallback) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? fallback : it->second;
}

bool CameraEffect::IsKnownShader(const std::string& name) {
    return name == "LensCorrection" || name == "Copy";
}

void CameraEffect::Describe(nlohmann::json& out) const {
    out["shader"] = shaderName;
    out["effectEnabled"] = enabled();
    for (auto& [k, v] : floats_) out["params"][k] = v;
}

}  // namespace rv
