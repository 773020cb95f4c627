// Keyboard driving for the desktop and for scripted runs: "Vertical" above 0 is throttle,
// below 0 is brake; the car's own controller decides what a blocked car does with it.
#include "kits/vehicle/KeyboardCarInput.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/VehicleSettings.h"

namespace rv::vehicle {

void KeyboardCarInput::Awake() { car_ = gameObject()->GetComponent<CarController>(); }

void KeyboardCarInput::Update() {
    if (!car_ || car_->IsDestroyed()) car_ = gameObject()->GetComponent<CarController>();
    if (!car_ || VehicleSettings::controllerType != ControllerType::Keyboard) return;
    const float v = Input::GetAxis("Vertical");
    const float h = Input::GetAxis("Horizontal");
    VehicleControl c;
    c.throttle = std::max(0.0f, v);
    c.brake = std::max(0.0f, -v);
    c.steering = h;
    c.handbrake = Input::GetKey("Space");
    c.boost = Input::GetKey("LeftShift");
    car_->control = c.Clamped();
}

}  // namespace rv::vehicle
