// The desktop driver: the axes "Vertical" (up throttle, down brake) and "Horizontal"
// (steering), Space for the handbrake and LeftShift for boost, written into the car's
// control struct every frame while the kit's controller type is keyboard.
#pragma once
#include "engine/core/Behaviour.h"

namespace rv::vehicle {

class CarController;

class KeyboardCarInput : public Behaviour {
public:
    void Awake() override;
    void Update() override;
    const char* TypeName() const override { return "KeyboardCarInput"; }

private:
    CarController* car_ = nullptr;
};

}  // namespace rv::vehicle
