// How a surface is shaded. Three built-in shader kinds: Lit (directional light + ambient +
// fog, flat-shaded from face normals, vertex colours), Unlit (colour only, fog applies)
// and Transparent (lit, alpha-blended, drawn after opaque geometry back to front).
// Named properties the built-in shaders read:
//   "_Color"               colour multiplier (same as `color`)
//   "_TintColor"           a second multiplier, white by default (random tints)
//   "_Albedo"              colour added on top, rgb scaled by a (shine flashes), default 0
//   "_GrayscaleIntensity"  0 = normal colours, 1 = fully grey (0..1)
//   "_Emission"            0..1: how much of the colour ignores the light
// A renderer's MaterialPropertyBlock overrides any of these for that renderer only.
#pragma once
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>

#include "engine/render/Draw2D.h"

namespace rv {

class MaterialPropertyBlock;

enum class ShaderKind { Lit, Unlit, Transparent };

class Material {
public:
    Material() = default;
    explicit Material(ShaderKind kind, const glm::vec4& color = glm::vec4(1.0f), std::string name = {})
        : name(std::move(name)), kind(kind), color(color) {}
    static std::shared_ptr<Material> Create(ShaderKind kind, const glm::vec4& color = glm::vec4(1.0f),
                                            std::string name = {});
    // A copy with its own properties (what a renderer's per-object material is).
    std::shared_ptr<Material> Clone() const;

    std::string name;
    ShaderKind kind = ShaderKind::Lit;
    glm::vec4 color{1.0f};      // linear RGBA 0..1; alpha matters for Transparent
    TextureId mainTexture = 0;  // Draw2D texture sampled with the mesh uvs; 0 = white
    bool doubleSided = false;   // draw back faces too (flat signs, leaves)

    void SetFloat(const std::string& name, float value);
    void SetColor(const std::string& name, const glm::vec4& value);
    float GetFloat(const std::string& name, float fallback = 0.0f) const;
    glm::vec4 GetColor(const std::string& name, const glm::vec4& fallback = glm::vec4(0.0f)) const;
    bool HasProperty(const std::string& name) const;

    // What the built-in shaders get for one renderer: material values overridden by `block`.
    struct Resolved {
        glm::vec4 color{1.0f};      // _Color x _TintColor
        glm::vec4 albedoAdd{0.0f};  // _Albedo rgb x a
        float grayscale = 0.0f;     // _GrayscaleIntensity, clamped 0..1
        float emission = 0.0f;      // _Emission, 0..1
    };
    Resolved Resolve(const MaterialPropertyBlock* block) const;

private:
    std::map<std::string, float> floats_;
    std::map<std::string, glm::vec4> colors_;
};

}  // namespace rv
