// The magnet effect on the player car: its trigger starts every "coin" it touches flying
// toward `targetGo`.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

class Magnet : public rv::Behaviour {
public:
    rv::Handle<rv::GameObject> targetGo;  // what coins fly to (default: this object)

    void OnTriggerEnter(rv::Collider* other) override;
    const char* TypeName() const override { return "Magnet"; }
};

}  // namespace game
