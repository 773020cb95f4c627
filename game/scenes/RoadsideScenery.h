// The land either side of the endless road: a ring of roadside strips, one road piece long
// each, that moves the strips the player has left behind to the front, so the ground,
// buildings and trees never run out. Strips that carry a tunnel take their tunnel and its
// "TunnelStart"/"TunnelEnd" triggers along.
#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/content/meshes/RoadMeshes.h"

class RoadsideScenery : public rv::Behaviour {
public:
    std::vector<rv::Handle<rv::GameObject>> strips;  // in road order at build time
    float pieceLength = content::RoadMeshes::Length;  // m per strip, > 0
    float keepBehind = 60.0f;                         // m of land kept behind the player

    // Builds the strips under `parent` (named "Roadside_<n>", the first at z = startZ) and
    // the component on `parent`. Every `tunnelEvery`-th strip (0: none) gets a tunnel.
    static RoadsideScenery* Build(rv::GameObject* parent, content::Location location, int count, float startZ,
                                  int tunnelEvery);

    // The z the land follows: the player car, else the chase camera's target; false if none.
    static bool ReferenceZ(float& z);
    // One recycling pass against the reference z (run every late update).
    void Recycle(float referenceZ);

    void LateUpdate() override;
    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "RoadsideScenery"; }
};
