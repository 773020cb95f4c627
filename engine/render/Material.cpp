// Material properties and how the built-in shaders combine them with a property block.
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/render/MaterialPropertyBlock.h"

namespace rv {

std::shared_ptr<Material> Material::Create(ShaderKind kind, const glm::vec4& color, std::string name) {
    return std::make_shared<Material>(kind, color, std::move(name));
}

std::shared_ptr<Material> Material::Clone() const { return std::make_shared<Material>(*this); }

// "_Color" is the same value as `color`, so both spellings stay in step.
void Material::SetFloat(const std::string& n, float value) { floats_[n] = value; }
void Material::SetColor(const std::string& n, const glm::vec4& value) {
    // Kept in the field and not in colors_, so a direct write to `color` and a SetColor can never
    // disagree.
    if (n == "_Color") color = value;
    else colors_[n] = value;
}

float Material::GetFloat(const std::string& n, float fallback) const {
    auto it = floats_.find(n);
    return it == floats_.end() ? fallback : it->second;
}

glm::vec4 Material::GetColor(const std::string& n, const glm::vec4& fallback) const {
    if (n == "_Color") return color;
    auto it = colors_.find(n);
    return it == colors_.end() ? fallback : it->second;
}

bool Material::HasProperty(const std::string& n) const {
    return n == "_Color" || floats_.count(n) > 0 || colors_.count(n) > 0;
}

Material::Resolved Material::Resolve(const MaterialPropertyBlock* block) const {
    // The block's override comes first, then the material's own value, then the default. A null
    // block goes straight to the material.
    auto color4 = [&](const char* n, const glm::vec4& def) {
        if (block && block->HasColor(n)) return block->GetColor(n);
        return GetColor(n, def);
    };
    auto float1 = [&](const char* n, float def) {
        if (block && block->HasFloat(n)) return block->GetFloat(n);
        return GetFloat(n, def);
    };
    Resolved r;
    // Multiplied per channel, alpha included: alpha 0.5 with a tint alpha of 0.5 gives 0.25.
    r.color = color4("_Color", color) * color4("_TintColor", glm::vec4(1.0f));
    glm::vec4 albedo = color4("_Albedo", glm::vec4(0.0f));
    // An rgb of 0.8 with alpha 0.25 adds 0.2, so animating alpha alone fades the added colour. The
    // result's own alpha is 0 whatever was set.
    r.albedoAdd = glm::vec4(glm::vec3(albedo) * albedo.a, 0.0f);
    // Clamped here rather than in SetFloat, so GetFloat still returns the value as it was stored.
    r.grayscale = std::clamp(float1("_GrayscaleIntensity", 0.0f), 0.0f, 1.0f);
    r.emission = std::clamp(float1("_Emission", 0.0f), 0.0f, 1.0f);
    return r;
}

}  // namespace rv
