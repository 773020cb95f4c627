// Per-renderer overrides of material properties by name ("_Albedo", "_GrayscaleIntensity",
// "_TintColor", "_Color"): the same shared material can look different on each car.
#pragma once
#include <glm/glm.hpp>
#include <map>
#include <string>

namespace rv {

// Floats and colours live in separate maps, so one name can hold both at once. Material::Resolve
// asks HasFloat or HasColor before reading, which lets a stored zero override the material.
class MaterialPropertyBlock {
public:
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    void SetColor(const std::string& name, const glm::vec4& value) { colors_[name] = value; }
    // Vectors share the colour map: SetVector and SetColor on the same name overwrite each other,
    // and HasColor and GetColor see either one.
    void SetVector(const std::string& name, const glm::vec4& value) { colors_[name] = value; }
    bool HasFloat(const std::string& name) const { return floats_.count(name) > 0; }
    bool HasColor(const std::string& name) const { return colors_.count(name) > 0; }
    float GetFloat(const std::string& name, float fallback = 0.0f) const;
    glm::vec4 GetColor(const std::string& name, const glm::vec4& fallback = glm::vec4(0.0f)) const;
    bool isEmpty() const { return floats_.empty() && colors_.empty(); }
    void Clear() {
        floats_.clear();
        colors_.clear();
    }
    const std::map<std::string, float>& floats() const { return floats_; }
    const std::map<std::string, glm::vec4>& colors() const { return colors_; }

private:
    std::map<std::string, float> floats_;
    std::map<std::string, glm::vec4> colors_;
};

}  // namespace rv
