// Spins an object about its own x axis (wind turbines, fans): 200 degrees per second.
#pragma once
#include "engine/core/Behaviour.h"

namespace game {

class WindRotate : public rv::Behaviour {
public:
    void Update() override;
    const char* TypeName() const override { return "WindRotate"; }
};

}  // namespace game
