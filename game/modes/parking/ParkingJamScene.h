// "ParkingJamMode": the parking puzzle scene. Built like every gameplay scene on the
// driving scene manager (pause, end dialog, menu), with the lot, its camera and services,
// the level controller and the parking HUD on top.
#pragma once

namespace game {

void BuildParkingJamModeScene();

}  // namespace game
