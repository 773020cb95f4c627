// The sun: one directional light shining along its object's forward (+Z) axis. When
// several are enabled the brightest wins; with none, RenderSettings' sun is used.
#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace rv {

enum class LightType { Directional };

class Light : public Component {
public:
    Light();
    ~Light() override;

    LightType type = LightType::Directional;
    glm::vec3 color{1.0f, 0.96f, 0.9f};  // linear RGB 0..1
    float intensity = 1.0f;              // 0..8

    glm::vec3 direction() const;  // world direction the light travels (unit)

    // The light the scene is lit by, or null.
    static Light* Main();
    static const std::vector<Light*>& All();

    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "Light"; }
};

}  // namespace rv
