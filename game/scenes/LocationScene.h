// One highway location as a scene: its look (sky, fog, sun, roadside scenery), the camera
// rig (cockpit rig and chase camera), the driving scene's managers and HUD, the traffic
// set-up, and the "game" section of the runner's dump. The scenes "Level1".."LevelN" are this
// with the catalogue's location 0..N-1 (LocationLooks).
#pragma once

#include <string>

namespace rv {
class GameObject;
namespace vehicle {
class ChaseCamera;
}
}  // namespace rv

namespace game {

struct DrivingSceneObjects;

struct LocationSceneObjects {
    rv::GameObject* sun = nullptr;           // "Sun"
    rv::GameObject* cameraParent = nullptr;  // cockpit rig, mounted on the spawned car
    rv::GameObject* cameraPivot = nullptr;
    rv::GameObject* camera1 = nullptr;
    rv::GameObject* camera2 = nullptr;
    rv::vehicle::ChaseCamera* chaseCamera = nullptr;  // on "ChaseCamera" (tag "MainCamera")
    rv::GameObject* scenery = nullptr;                // "Scenery": ground and roadside props
};

class LocationScene {
public:
    // Builds the whole location into the scene being built (call inside a scene build).
    // `location` indexes the location catalogue; one it does not hold builds the first.
    static LocationSceneObjects Build(int location);
    // The scene of catalogue location `location`: "Level" + (location + 1).
    static std::string SceneName(int location);
    // Registers "Level1".."LevelN", one scene per catalogue entry.
    static void RegisterScenes();

    // The demo/benchmark driver: when on, the traffic set-up drives the player car by
    // itself (set from the command line before the first scene loads).
    static void SetAutopilot(bool on);
    static bool Autopilot();
};

}  // namespace game
