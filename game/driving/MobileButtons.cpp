// Phone and VR driving input. The car only ever sees its control struct; this component is
// one of its drivers. While paused or finished it writes nothing, so the car keeps the
// inputs it was last given.
#include "game/driving/MobileButtons.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameKeys.h"
#include "game/core/GamePrefs.h"
#include "game/driving/GamePlayManager.h"
#include "game/menus/GamePlayModeSelection.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/VehicleSettings.h"
#include "kits/vehicle/controls/SteeringWheelWidget.h"
#include "kits/vehicle/controls/TouchButton.h"

namespace game {

using rv::vehicle::CarController;
using rv::vehicle::VehicleSettings;

namespace {
constexpr float kVrGyroSensitivity = 4.0f;
constexpr float kPhoneGyroSensitivity = 3.0f;
constexpr float kBoostMax = 2.5f;
// A full "Horizontal" (arrow keys, A / D, the left stick) leans the phone as far as the
// desktop's Z / C tilt does: 45 degrees of roll.
constexpr float kKeyLeanRollDeg = 45.0f;

float Amount(const rv::Handle<rv::vehicle::TouchButton>& b) { return b ? b->pressed : 0.0f; }

template <class T>
void Show(const rv::Handle<T>& c, bool on) {
    if (!c) return;
    // Only switch what needs switching: re-activating would restart the widget's state.
    if (c->gameObject()->activeSelf() != on) c->gameObject()->SetActive(on);
}
}  // namespace

void MobileButtons::Awake() { Register(this); }

void MobileButtons::OnDestroy() { Unregister(this); }

void MobileButtons::Start() {
    VehicleSettings::SetControllerType(static_cast<int>(rv::vehicle::ControllerType::Mobile));
    if (brakeButton)
        orgBrakeButtonPos = rv::ui::RectTransform::Of(brakeButton->gameObject())->anchoredPosition;
    if (rv::SceneManager::GetActiveScene().name == "ParkingJamMode") {
        SetEnabled(false);
        return;
    }
    vrModeValue = GamePrefs::GetInt(GameKeys::VrMode);
    VehicleSettings::SetGyroSensitivity(vrModeValue == 1 ? kVrGyroSensitivity : kPhoneGyroSensitivity);
    // The car's control type: tilt in VR, the stored choice on the phone.
    ChangeController(vrModeValue == 1 ? 2 : GamePrefs::ControllerType());
    gyroSensitivityFun();
}

void MobileButtons::Update() {
    if (GamePlayManager::isPaused || GamePlayManager::isFinished) return;
    const float sens = VehicleSettings::gyroSensitivity;

    if (vrModeValue == 1) {
        if (GamePlayModeSelection::gamePadConnectBool) {
            gasInput = rv::Input::GetAxis("Race");
            if (gasInput > 0) triggerExitBrake();
            brakeInput = rv::Input::GetAxis("Brake");
            if (VehicleSettings::useAccelerometerForSteering)
                gyroInput = rv::Input::GetAxis("Horizontal") * sens;
        } else {
            gasInput = 1;  // full throttle, steering by head tilt
            gyroInput = rv::Input::acceleration().x * sens;
            triggerExitBrake();
        }
    } else {
        const bool wheel = VehicleSettings::useSteeringWheelForSteering;
        const bool tilt = VehicleSettings::useAccelerometerForSteering;
        gasInput = Amount(gasButton);
        brakeInput = (wheel || !tilt) ? Amount(brakeButton) : Amount(TiltBrakeButton);
        leftInput = Amount(leftButton);
        rightInput = Amount(rightButton);
        if (steeringWheel) steeringWheelInput = steeringWheel->input();
        // On a desktop without a tilt sensor the arrow keys and the stick lean the phone, so
        // tilt steering answers the same keys the arrows do (a phone reads 0 there).
        const float keyLean = std::sin(glm::radians(rv::Input::GetAxis("Horizontal") * kKeyLeanRollDeg));
        gyroInput = tilt ? (rv::Input::acceleration().x + keyLean) * sens : 0.0f;
        handbrakeInput = Amount(handbrakeButton);
        NOSInput = std::clamp(Amount(NOSButton) * kBoostMax, 1.0f, kBoostMax);
    }

    CarController* car = CarController::playerVehicle.Get();
    if (!car) return;
    car->control.throttle = gasInput;
    car->control.brake = brakeInput;
    car->control.steering = rightInput - leftInput + steeringWheelInput + gyroInput;
    car->control.handbrake = handbrakeInput > 0.5f;
    car->control.boost = NOSInput > 1.0f;
}

void MobileButtons::ChangeController(int type) {
    VehicleSettings::SetSteeringMode(type);
    buttonPositionManager();
}

void MobileButtons::buttonPositionManager() {
    if (VehicleSettings::useSteeringWheelForSteering) {
        VehicleSettings::useAccelerometerForSteering = false;
        Show(steeringWheel, true);
        Show(leftButton, false);
        Show(rightButton, false);
        Show(TiltBrakeButton, false);
        Show(brakeButton, true);
    } else if (VehicleSettings::useAccelerometerForSteering) {
        Show(brakeButton, false);
        Show(TiltBrakeButton, true);
        Show(steeringWheel, false);
        Show(leftButton, false);
        Show(rightButton, false);
    } else {
        Show(TiltBrakeButton, false);
        Show(steeringWheel, false);
        Show(brakeButton, true);
        Show(leftButton, true);
        Show(rightButton, true);
    }
}

void MobileButtons::gyroSensitivityFun() {
    if (gyroSensitivityText)
        gyroSensitivityText->SetText(fmt::format("{:g}", VehicleSettings::gyroSensitivity));
}

void MobileButtons::triggerExitBrake() {
    if (CarController* car = CarController::playerVehicle.Get()) car->TriggerExitBrake();
}

const rv::MethodTable& MobileButtons::Methods() const {
    static const rv::MethodTable table(
        rv::Behaviour::Methods(),
        {RV_METHOD(MobileButtons, ChangeController), RV_METHOD(MobileButtons, buttonPositionManager),
         RV_METHOD(MobileButtons, gyroSensitivityFun), RV_METHOD(MobileButtons, triggerExitBrake)});
    return table;
}

void MobileButtons::Describe(nlohmann::json& out) const {
    out["gasInput"] = gasInput;
    out["brakeInput"] = brakeInput;
    out["steering"] = rightInput - leftInput + steeringWheelInput + gyroInput;
    out["handbrakeInput"] = handbrakeInput;
    out["NOSInput"] = NOSInput;
}

}  // namespace game
