// The animation-driven close of the doubling offer: hides `Hideme` and, in a driving scene,
// closes the double-coins panel as if the player had refused.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

class KestorSelfDisable : public rv::Behaviour {
public:
    rv::Handle<rv::GameObject> Hideme;

    void DisableMe();

    const rv::MethodTable& Methods() const override;
    const char* TypeName() const override { return "KestorSelfDisable"; }
};

}  // namespace game
