// The phone driving input: every frame it turns the on-screen arrows, pedals, steering wheel
// and the phone's tilt (or, in VR, head tilt and a gamepad) into the player car's control
// struct. Desktop keys and gamepad buttons press the same on-screen buttons.
#pragma once
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"

namespace rv {
namespace ui {
class Text;
}
namespace vehicle {
class TouchButton;
class SteeringWheelWidget;
}  // namespace vehicle
}  // namespace rv

namespace game {

class MobileButtons : public rv::Behaviour, public rv::SceneSingleton<MobileButtons> {
public:
    // Instance(): the scene's controls, null when none (rv::SceneSingleton).

    rv::Handle<rv::vehicle::TouchButton> gasButton, brakeButton, TiltBrakeButton, leftButton, rightButton,
        handbrakeButton, NOSButton;
    rv::Handle<rv::vehicle::SteeringWheelWidget> steeringWheel;
    // The last values read (each 0..1 except steering -1..1 and boost 1..2.5).
    float gasInput = 0, brakeInput = 0, leftInput = 0, rightInput = 0, steeringWheelInput = 0,
          handbrakeInput = 0, NOSInput = 1, gyroInput = 0;
    int vrModeValue = 0;
    glm::vec2 orgBrakeButtonPos{0};
    rv::Handle<rv::ui::Text> gyroSensitivityText;

    void ChangeController(int type);  // 0 arrows, 1 wheel, 2 tilt; then the layout
    void buttonPositionManager();
    void gyroSensitivityFun();
    void triggerExitBrake();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    const rv::MethodTable& Methods() const override;
    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "MobileButtons"; }
};

}  // namespace game
