// Builds the traffic side of a highway scene (call inside a scene build, after the driving
// scene builder): the handler object "HWY_GameplayHandler" (with the rain loop source), the
// endless road "HWY_RoadPooling" (road pieces with coins "coin", magnets "Magnet", barriers
// "LeftBarrier"/"RightBarrier", obstacles "Hardle", tunnels with "TunnelStart"/"TunnelEnd"
// triggers when the look has tunnels), the inactive pools "OneWayTrafficPool" and
// "TwoWayTrafficPool" with traffic cars of several body types and paints, the player car
// templates by "CurrentCar" (vehicle kit car, content meshes, HWY_PlayerHandler and the
// camera parts firstPersonCam, firstPersonView, driverHand, thirdPersonView, numberPlate),
// and the HUD of the highway: the near-miss flash "HWY_Viewport" and the menu handler
// "HWY_MenuHandlerGameplay" with the "Btn_ResetCar" and "Btn_Mute" buttons.
#pragma once
#include <functional>
#include <vector>

#include "game/scenes/LocationLook.h"

namespace rv {
class GameObject;
namespace ui {
class Canvas;
}
namespace vehicle {
class ChaseCamera;
}
}  // namespace rv
class HWY_GameplayHandler;
class HWY_RoadPooling;
class HWY_TrafficPooling;
class HWY_Pool;
class HWY_Viewport;
class HWY_MenuHandlerGameplay;

struct TrafficSceneOptions {
    LocationLook look;  // road piece look (location) and whether tunnels appear
    rv::vehicle::ChaseCamera* chaseCamera = nullptr;  // HWY_GameplayHandler.vehicleCamera
    rv::ui::Canvas* canvas = nullptr;  // the HUD goes here; null: no highway HUD
    bool autopilot = false;            // the spawned car drives itself (HWY_Autopilot)
    bool meshes = true;                // road, car and prop meshes (off: bare physics, benchmarks)
    // Called once for every road piece after it is built (roadside scenery hangs under it).
    std::function<void(rv::GameObject* piece, int index)> decoratePiece;
};

struct TrafficSceneObjects {
    rv::GameObject* handlerGO = nullptr;  // "HWY_GameplayHandler"
    HWY_GameplayHandler* handler = nullptr;
    rv::GameObject* spawnPoint = nullptr;  // "spawnPoint"
    rv::GameObject* roadPoolGO = nullptr;  // "HWY_RoadPooling"
    HWY_RoadPooling* roadPooling = nullptr;
    std::vector<rv::GameObject*> roadPieces;  // "RoadPiece_0".. in road order
    rv::GameObject* OneWayTrafficPool = nullptr;  // inactive until the handler starts
    rv::GameObject* TwoWayTrafficPool = nullptr;
    HWY_TrafficPooling* oneWayPooling = nullptr;   // on OneWayTrafficPool
    HWY_TrafficPooling* twoWayPooling = nullptr;   // on TwoWayTrafficPool (same-way cars)
    HWY_Pool* twoWayPool = nullptr;                // on TwoWayTrafficPool (oncoming cars)
    rv::GameObject* viewportGO = nullptr;          // "HWY_Viewport" (with a canvas only)
    HWY_Viewport* viewport = nullptr;
    rv::GameObject* menuHandlerGO = nullptr;       // "HWY_MenuHandlerGameplay"
    HWY_MenuHandlerGameplay* menuHandler = nullptr;
    rv::GameObject* resetButton = nullptr;         // "Btn_ResetCar"
    rv::GameObject* muteButton = nullptr;          // "Btn_Mute"
};

class TrafficSceneBuilder {
public:
    static TrafficSceneObjects Build(const TrafficSceneOptions& options);
    // The prefab of player car `index` (0..count-1; others log and give car 0), at `position`.
    static rv::GameObject* BuildPlayerCar(int index, bool meshes, bool autopilot);
    static int PlayerCarCount();
};
