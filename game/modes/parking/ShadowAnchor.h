// Keeps a flat shadow on the ground under its parent, shifted the way the sun throws it:
// the parent may move and turn, the shadow stays at a fixed world offset and height.
#pragma once
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"

class ShadowAnchor : public rv::Behaviour {
public:
    // World offset from the parent's position, metres; y is the shadow's height above the
    // ground (y 0), not an offset.
    glm::vec3 groundOffset{0.0f, 0.01f, 0.0f};

    void OnEnable() override { Place(); }
    void LateUpdate() override { Place(); }
    const char* TypeName() const override { return "ShadowAnchor"; }

private:
    void Place();
};
