// One highway location as a scene: its look (sky, fog, sun, roadside scenery), the camera
// rig (cockpit rig and chase camera), the driving scene's managers and HUD, the traffic
// set-up, and the "game" section of the runner's dump. Level1..Level4 are this with their
// own location.
#pragma once

#include "game/content/meshes/RoadMeshes.h"

namespace rv {
class GameObject;
namespace vehicle {
class ChaseCamera;
}
}  // namespace rv

struct DrivingSceneObjects;

struct LocationSceneObjects {
    rv::GameObject* sun = nullptr;               // "Sun"
    rv::GameObject* cameraParent = nullptr;      // cockpit rig, mounted on the spawned car
    rv::GameObject* cameraPivot = nullptr;
    rv::GameObject* camera1 = nullptr;
    rv::GameObject* camera2 = nullptr;
    rv::vehicle::ChaseCamera* chaseCamera = nullptr;  // on "ChaseCamera" (tag "MainCamera")
    rv::GameObject* scenery = nullptr;           // "Scenery": ground and roadside props
};

class LocationScene {
public:
    // Builds the whole location into the scene being built (call inside a scene build).
    static LocationSceneObjects Build(content::Location location);

    // The demo/benchmark driver: when on, the traffic set-up drives the player car by
    // itself (set from the command line before the first scene loads).
    static void SetAutopilot(bool on);
    static bool Autopilot();
};
