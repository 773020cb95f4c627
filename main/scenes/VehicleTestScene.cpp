// The vehicle proving ground as a scene: the car stored under "CurrentCar" (from the car
// tunings, with the levels bought for it) on the straight test road, driven by the "Vertical" and
// "Horizontal" axes.
#include "main/scenes/VehicleTestScene.h"

#include "engine/core/Settings.h"
#include "game/catalog/PlayerCars.h"
#include "kits/vehicle/VehicleTestTrack.h"

namespace app {

void BuildVehicleTestScene() {
    rv::vehicle::VehicleTestTrackOptions o;
    o.car = game::PlayerCars::Tuning(rv::Settings::GetInt("CurrentCar"));  // with its bought levels
    rv::vehicle::VehicleTestTrack::Build(o);
}

}  // namespace app
