// Spins a prop by a fixed speed per axis (degrees per second), in world or its own space.
#pragma once
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"

namespace game {

class ObjectRotate : public rv::Behaviour {
public:
    enum class Space { World, Self };
    glm::vec3 speedVector{0, 90, 0};  // degrees per second about x, y, z
    Space space = Space::Self;

    void Update() override;
    const char* TypeName() const override { return "ObjectRotate"; }
};

}  // namespace game
