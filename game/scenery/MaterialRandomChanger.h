// Gives the object's renderer one of a set of materials at random when it starts, so rows
// of identical props (houses, trees) do not all look the same.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

namespace game {

class MaterialRandomChanger : public rv::Behaviour {
public:
    std::vector<std::shared_ptr<rv::Material>> materials;

    void Start() override;
    const char* TypeName() const override { return "MaterialRandomChanger"; }
};

}  // namespace game
