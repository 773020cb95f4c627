// Tints a set of materials with a colour picked from a palette when it starts. The last
// palette entry is never picked (it is the designer's "spare" colour); a palette of one
// always gives its only colour.
#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

namespace game {

class MeterialcolorChange : public rv::Behaviour {
public:
    std::vector<std::shared_ptr<rv::Material>> materials;
    std::vector<glm::vec4> Colors;

    void Start() override;
    // Palette index for a roll: 0 .. count - 2, and 0 for a palette of one.
    static int PickIndex(int count);
    const char* TypeName() const override { return "MeterialcolorChange"; }
};

}  // namespace game
