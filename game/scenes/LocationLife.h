// The living scenery of a highway location: the reference points the weather follows
// (NeedleHandler's rainRefPos and snowRefPos, riding in the cockpit rig), wind turbines on
// the roadside strips with turning blades (WindRotate) and hubs (ObjectRotate) in random
// tower materials (MaterialRandomChanger) and tinted blades (MeterialcolorChange), the pool
// of spark bursts ("SparkPool", PoolManagerNox) and the developer screenshot keys
// ("takeScreenShot").
#pragma once

namespace rv {
class GameObject;
}
namespace game {

struct LocationSceneObjects;

class LocationLife {
public:
    // Call inside the location's scene build, after the roadside ring and the camera rig.
    static void Build(LocationSceneObjects& scene);
};

}  // namespace game
