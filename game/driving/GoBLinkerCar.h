// The blinking of the player car after a revive: the car's visible parts flash for a few
// seconds and it ends visible. Disabled until the revive enables it.
#pragma once
#include "engine/core/Behaviour.h"

namespace game {

class GoBLinkerCar : public rv::Behaviour {
public:
    float timecounter = 0;        // radians of the blink wave
    float modulationMul = 20;     // blink rate (radians per second)
    float DisableScriptTime = 3;  // s of blinking
    int camStatus = 0;            // 1 chase view parts, 0 cockpit body

    void EndBlink();  // disable and leave the car shown

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    const rv::MethodTable& Methods() const override;
    const char* TypeName() const override { return "GoBLinkerCar"; }

private:
    void ShowCar(bool on);
};

}  // namespace game
