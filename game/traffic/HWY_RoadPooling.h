// The endless road: a ring of road pieces laid end to end along +Z. It follows its
// `reference` (the player car, set at spawn); each advance step moves the pieces the
// reference has left behind to the front of the road, and brings their pickups back
// (magnets shown, obstacle colliders on again; coins come back through the piece's
// TriggerEnterCar). Found by type and cached.
#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"

namespace game {

class HWY_RoadPooling : public rv::Behaviour,
                        public rv::SceneSingleton<HWY_RoadPooling, rv::SingletonLookup::ActiveObjects> {
public:
    // Instance(): the first active one, found by type and kept (rv::SceneSingleton).

    rv::Handle<rv::GameObject> reference;                // followed transform (the player car)
    std::vector<rv::Handle<rv::GameObject>> roadPieces;  // pieces, laid in order along +Z
    float pieceLength = 60.0f;                           // units per piece along z, > 0
    float keepBehind = 60.0f;                            // units of road kept behind the reference, >= 0

    // Moves every piece lying wholly more than `keepBehind` behind the reference to the
    // front of the road. Called by the road-piece triggers and every frame.
    void AdvanceRoad();
    float frontZ() const;                 // z where the road currently ends
    int moves() const { return moves_; }  // pieces moved since the scene started

    void Update() override;
    void OnDestroy() override;
    const rv::MethodTable& Methods() const override;
    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "HWY_RoadPooling"; }

private:
    int moves_ = 0;
};

}  // namespace game
