// The land either side of the endless road: a ring of roadside strips, one road piece long
// each, that moves the strips the player has left behind to the front, so the ground,
// buildings and trees never run out. Strips that carry a tunnel take their tunnel and its
// "TunnelStart"/"TunnelEnd" triggers along. Strips far from the car draw a far version
// of their land (same places, far fewer faces).
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/content/meshes/RoadMeshes.h"
#include "game/scenery/RoadsideLod.h"

namespace rv {
class Mesh;
class MeshRenderer;
}  // namespace rv

namespace game {

class RoadsideScenery : public rv::Behaviour {
public:
    std::vector<rv::Handle<rv::GameObject>> strips;   // in road order at build time
    float pieceLength = content::RoadMeshes::Length;  // m per strip, > 0
    float keepBehind = 60.0f;                         // m of land kept behind the player
    RoadsideLod lod;                                  // near / far version by distance to the car
    // Per strip: which variant it shows and which version of it is drawn (0 near, 1 far).
    std::vector<int> variantOf, levelOf;
    std::vector<std::shared_ptr<rv::Mesh>> nearMeshes, farMeshes;  // one of each per variant

    // Builds the strips under `parent` (named "Roadside_<n>", the first at z = startZ) and
    // the component on `parent`. Every `tunnelEvery`-th strip (0: none) gets a tunnel,
    // whose road markings follow the two-way layout when `twoWay`.
    static RoadsideScenery* Build(rv::GameObject* parent, const content::LocationStyle& style, int count,
                                  float startZ, int tunnelEvery, bool twoWay = false);

    // The z the land follows: the player car, else the chase camera's target; false if none.
    static bool ReferenceZ(float& z);
    // One recycling pass against the reference z (run every late update).
    void Recycle(float referenceZ);
    // Gives every strip the version its distance from the reference z calls for.
    void ChooseDetail(float referenceZ);

    void LateUpdate() override;
    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "RoadsideScenery"; }
};

}  // namespace game
