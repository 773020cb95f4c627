// The traffic pool of the one-way modes and the first car set of two-way mode (its cars
// drive HWY_TrafficCarController): a car is recycled when the player is 15 units past it or
// it is more than 350 units ahead, kept at its current height, turned straight down the
// road, and reset with "OnReAligned".
#pragma once
#include "engine/core/SceneSingleton.h"
#include "game/traffic/TrafficPoolBase.h"

namespace game {

class HWY_TrafficPooling : public TrafficPoolBase,
                           public rv::SceneSingleton<HWY_TrafficPooling, rv::SingletonLookup::WhileActive> {
public:
    // The active pool, found by type and kept while it stays active (rv::SceneSingleton).
    static HWY_TrafficPooling* instance() { return Instance(); }

    void OnDestroy() override;
    const rv::MethodTable& Methods() const override;
    const char* TypeName() const override { return "HWY_TrafficPooling"; }

protected:
    bool NeedsRecycle(float playerZ, float carZ) const override;
    float RealignHeight(const TrafficCarBase& car) const override;
    bool ResetsRotation() const override { return true; }
    const char* RealignMessage() const override { return "OnReAligned"; }
    TrafficCarBase* ControllerOf(rv::GameObject* car) const override;
};

}  // namespace game
