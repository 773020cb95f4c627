// The vehicle proving ground as a scene: the car stored under "CurrentCar" (from the car
// tunings) on the straight test road, driven by the "Vertical" and "Horizontal" axes.
#include "main/scenes/VehicleTestScene.h"

#include "engine/core/Settings.h"
#include "kits/vehicle/CarTuningCatalog.h"
#include "kits/vehicle/VehicleTestTrack.h"

namespace app {

void BuildVehicleTestScene() {
    rv::vehicle::VehicleTestTrackOptions o;
    o.car = rv::vehicle::CarTuningCatalog::Shared().PlayerCar(rv::Settings::GetInt("CurrentCar"));
    rv::vehicle::VehicleTestTrack::Build(o);
}

}  // namespace app
