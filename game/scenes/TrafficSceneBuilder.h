// Builds the traffic side of a highway scene (call inside a scene build, after the driving
// scene builder), one part per builder: the handler object "HWY_GameplayHandler" (with the
// rain loop source, the weather and the player car templates by "CurrentCar", see
// PlayerCarBuilder), the endless road (HighwayRoadBuilder), the inactive traffic pools
// (TrafficPoolBuilder) and, given a canvas, the highway HUD (HighwayHudBuilder).
#pragma once
#include <functional>

#include "game/catalog/LocationLook.h"
#include "game/scenes/HighwayHudBuilder.h"
#include "game/scenes/HighwayRoadBuilder.h"
#include "game/scenes/TrafficPoolBuilder.h"

namespace rv {
namespace vehicle {
class ChaseCamera;
}
}  // namespace rv
namespace game {

class HWY_GameplayHandler;

struct TrafficSceneOptions {
    LocationLook look;                                // road piece look (location) and whether tunnels appear
    rv::vehicle::ChaseCamera* chaseCamera = nullptr;  // HWY_GameplayHandler.vehicleCamera
    rv::ui::Canvas* canvas = nullptr;                 // the HUD goes here; null: no highway HUD
    bool autopilot = false;                           // the spawned car drives itself (Autopilot)
    bool meshes = true;  // road, car and prop meshes (off: bare physics, benchmarks)
    // Called once for every road piece after it is built (roadside scenery hangs under it).
    std::function<void(rv::GameObject* piece, int index)> decoratePiece;
};

struct TrafficSceneObjects {
    rv::GameObject* handlerGO = nullptr;  // "HWY_GameplayHandler"
    HWY_GameplayHandler* handler = nullptr;
    rv::GameObject* spawnPoint = nullptr;  // "spawnPoint"
    HighwayRoad road;
    TrafficPools pools;
    HighwayHud hud;  // empty without a canvas
};

class TrafficSceneBuilder {
public:
    static TrafficSceneObjects Build(const TrafficSceneOptions& options);
    // The prefab of player car `index` (0..count-1; others log and give car 0).
    static rv::GameObject* BuildPlayerCar(int index, bool meshes, bool autopilot);
    static int PlayerCarCount();
};

}  // namespace game
