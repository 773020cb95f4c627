// The dead body of a zombie the car hit: when it starts it turns to one of six headings and
// is knocked along the world's forward, every rigid part of it along its own forward.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace rv {
class Rigidbody;
}

namespace game {

class DeadZombie : public rv::Behaviour {
public:
    float Force = 120.0f;          // impulse, N s
    rv::Handle<rv::Rigidbody> rb;  // the body's main rigid body

    void Start() override;
    const char* TypeName() const override { return "DeadZombie"; }
};

}  // namespace game
