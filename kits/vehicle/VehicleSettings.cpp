// The kit's shared settings; out-of-range requests are mended here so no caller can leave
// the cars with a control type or tilt gain they cannot use.
#include "kits/vehicle/VehicleSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace rv::vehicle {

void VehicleSettings::SetControllerType(int type) {
    if (type < 0 || type > 2) {
        Log::Warn("VehicleSettings: unknown controller type {}, using keyboard", type);
        type = 0;
    }
    controllerType = static_cast<ControllerType>(type);
}

void VehicleSettings::SetSteeringMode(int mode) {
    if (mode < 0 || mode > 2) {
        Log::Warn("VehicleSettings: unknown steering mode {}, using arrows", mode);
        mode = 0;
    }
    useSteeringWheelForSteering = mode == 1;
    useAccelerometerForSteering = mode == 2;
}

void VehicleSettings::SetGyroSensitivity(float sensitivity) {
    if (!std::isfinite(sensitivity)) {
        Log::Warn("VehicleSettings: tilt sensitivity is not a number, keeping {}", gyroSensitivity);
        return;
    }
    gyroSensitivity = std::clamp(sensitivity, 0.1f, 10.0f);
}

void VehicleSettings::Reset() {
    controllerType = ControllerType::Keyboard;
    useAccelerometerForSteering = false;
    useSteeringWheelForSteering = false;
    gyroSensitivity = 3.0f;
}

}  // namespace rv::vehicle
