// A named look applied to what a camera draws, with named float parameters. Disabled, the
// camera draws as it would without it. Built-in looks:
//   "LensCorrection"  radial barrel distortion for phone-held VR viewers: "_k" (r^2 term)
//                     and "_kcube" (r^3 term), applied to the vertices as the camera draws
//                     (see LensDistortion), with black outside the bent picture
//   "Copy"            the picture unchanged (for tests and as a fallback for unknown names)
#pragma once
#include <map>
#include <string>

#include "engine/core/Component.h"

namespace rv {

class CameraEffect : public Component {
public:
    CameraEffect() = default;
    explicit CameraEffect(std::string shaderName) : shaderName(std::move(shaderName)) {}

    std::string shaderName = "LensCorrection";
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    float GetFloat(const std::string& name, float fallback = 0.0f) const;
    const std::map<std::string, float>& floats() const { return floats_; }

    static bool IsKnownShader(const std::string& name);

    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "CameraEffect"; }

private:
    std::map<std::string, float> floats_;
};

}  // namespace rv
