// The kit's proving ground, built into the scene being built: a straight road along +Z made
// of road pieces (static boxes of sane size) with barriers on both sides, a player car with
// keyboard input, a chase camera and a few boxes to push. Used by the "VehicleTest" scene,
// the kit's tests and its benchmark.
//
// Objects: "Road" (parent of "RoadPiece_<n>", tag "Road"), "LeftBarrier" and "RightBarrier"
// (parents of "LeftBarrier_<n>"/"RightBarrier_<n>", tagged like their parent), "PlayerCar"
// (tag "Player"), "ChaseCamera" (tag "MainCamera"), "Boxes" (parent of "Box_<n>"), "Sun".
// The road's surface is y = 0, from z = -50 to z = length - 50, centred on x = 0.
#pragma once
#include <string>

#include "kits/vehicle/CarTuning.h"

namespace rv::vehicle {

class CarController;

struct VehicleTestTrackOptions {
    float length = 3000.0f;     // metres of road from z = -50, > 0
    float roadWidth = 14.0f;    // metres between the barriers, 4..60
    float pieceLength = 60.0f;  // metres per road piece, 5..200
    int boxes = 4;              // loose boxes ahead of the car, 0..10000
    bool movingBoxes = false;   // boxes dropped from a height and given a spin
    CarTuning car;              // the player car's handling
    bool keyboardInput = true;  // the car reads "Vertical"/"Horizontal"
    bool carMeshes = true;
    bool carSounds = true;
};

class VehicleTestTrack {
public:
    // Builds into the active scene and returns the player car.
    static CarController* Build(const VehicleTestTrackOptions& options = {});
    // Makes sure the running engine has physics (adding a physics system when
    // none is there, with a log line), so the scene drives under any host.
    static void EnsurePhysics();
};

}  // namespace rv::vehicle
