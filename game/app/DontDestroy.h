// Keeps its object (and everything under it) alive across scene loads.
#pragma once
#include "engine/core/Behaviour.h"

namespace game {

class DontDestroy : public rv::Behaviour {
public:
    void Awake() override;
    const char* TypeName() const override { return "DontDestroy"; }
};

}  // namespace game
