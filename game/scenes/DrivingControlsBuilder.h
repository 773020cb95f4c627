// The phone's driving controls under "Canvas/HUD/gameControllerGO": the steering arrows, the
// on-screen wheel "Steeringbtn", the gas and brake pedals, the tilt brake, the handbrake
// and NOS discs. Each carries its keyboard keys and gamepad axis.
#pragma once

namespace game {

class UiKit;

}  // namespace game
namespace rv {
class GameObject;
class Transform;
namespace vehicle {
class TouchButton;
class SteeringWheelWidget;
}  // namespace vehicle
}  // namespace rv

namespace game {

struct DrivingControls {
    rv::GameObject* gameControllerGO = nullptr;
    rv::GameObject* Steeringbtn = nullptr;
    rv::vehicle::TouchButton* gasButton = nullptr;
    rv::vehicle::TouchButton* brakeButton = nullptr;
    rv::vehicle::TouchButton* TiltBrakeButton = nullptr;
    rv::vehicle::TouchButton* leftButton = nullptr;
    rv::vehicle::TouchButton* rightButton = nullptr;
    rv::vehicle::TouchButton* handbrakeButton = nullptr;
    rv::vehicle::TouchButton* NOSButton = nullptr;
    rv::vehicle::SteeringWheelWidget* steeringWheel = nullptr;
};

class DrivingControlsBuilder {
public:
    static DrivingControls Build(const UiKit& kit, rv::Transform* hud);
};

}  // namespace game
