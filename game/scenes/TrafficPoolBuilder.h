// The traffic pools, inactive until the highway handler starts the run's one:
// "OneWayTrafficPool" (HWY_TrafficPooling over lanes 0..3) and "TwoWayTrafficPool" (same-way
// cars on lanes 2, 3 and an HWY_Pool of oncoming cars on lanes 0, 1). Each pool holds
// templates of traffic cars of several body types, each car with its own paint.
#pragma once

namespace game {

struct HighwayMeshes;
struct TrafficTuning;
class HWY_Pool;
class HWY_TrafficPooling;

}  // namespace game
namespace rv {
class GameObject;
}

namespace game {

struct TrafficPools {
    rv::GameObject* OneWayTrafficPool = nullptr;
    rv::GameObject* TwoWayTrafficPool = nullptr;
    HWY_TrafficPooling* oneWayPooling = nullptr;  // on OneWayTrafficPool
    HWY_TrafficPooling* twoWayPooling = nullptr;  // on TwoWayTrafficPool (same-way cars)
    HWY_Pool* twoWayPool = nullptr;               // on TwoWayTrafficPool (oncoming cars)
};

class TrafficPoolBuilder {
public:
    static TrafficPools Build(const TrafficTuning& tune, HighwayMeshes& meshes);
};

}  // namespace game
