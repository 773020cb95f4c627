// The endless road "HWY_RoadPooling": road pieces "RoadPiece_0".. (tag "Road") with their
// barriers, the advance trigger, a row of coins "Coin_N", now and then a magnet pickup and
// a shoulder obstacle, and a tunnel with its mouth triggers when asked.
#pragma once
#include <functional>
#include <vector>

namespace game {

struct HighwayMeshes;
struct TrafficTuning;
class HWY_RoadPooling;

}  // namespace game
namespace rv {
class GameObject;
}

namespace game {

struct HighwayRoad {
    rv::GameObject* roadPoolGO = nullptr;  // "HWY_RoadPooling"
    HWY_RoadPooling* roadPooling = nullptr;
    std::vector<rv::GameObject*> roadPieces;  // in road order
};

class HighwayRoadBuilder {
public:
    // `tunnels`: some pieces run through a tunnel (TrafficTuning::tunnelEvery); `decorate`
    // is called once for each piece after it is built.
    static HighwayRoad Build(const TrafficTuning& tune, bool twoWay, bool tunnels, HighwayMeshes& meshes,
                             const std::function<void(rv::GameObject* piece, int index)>& decorate);
};

}  // namespace game
