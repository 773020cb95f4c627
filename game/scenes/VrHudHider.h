// In VR the phone-screen HUD (pause and camera buttons, the clock and score panels, the car
// reset and mute buttons) would float flat across both eyes; each eye has its own clock and
// score. This keeps those objects hidden for the whole VR run, whoever shows them.
#pragma once
#include <vector>

#include "engine/core/Behaviour.h"

namespace game {

class VrHudHider : public rv::Behaviour {
public:
    std::vector<rv::Handle<rv::GameObject>> phoneOnly;

    void Start() override;
    void LateUpdate() override;
    const char* TypeName() const override { return "VrHudHider"; }

private:
    bool vr_ = false;
};

}  // namespace game
