// The second car set of two-way mode (its cars drive HWY_TrafficCarTwoController): a car is
// recycled when the player is 15 units past it, placed at its `lastYPosition` with its
// rotation unchanged, and reset with "OnReAligned2".
#pragma once
#include "engine/core/SceneSingleton.h"
#include "game/traffic/TrafficPoolBase.h"

namespace game {

class HWY_Pool : public TrafficPoolBase,
                 public rv::SceneSingleton<HWY_Pool, rv::SingletonLookup::WhileActive> {
public:
    // The active pool, found by type and kept while it stays active (rv::SceneSingleton).
    static HWY_Pool* instance() { return Instance(); }

    void OnDestroy() override;
    const rv::MethodTable& Methods() const override;
    const char* TypeName() const override { return "HWY_Pool"; }

protected:
    bool NeedsRecycle(float playerZ, float carZ) const override;
    float RealignHeight(const TrafficCarBase& car) const override;
    bool ResetsRotation() const override { return false; }
    const char* RealignMessage() const override { return "OnReAligned2"; }
    TrafficCarBase* ControllerOf(rv::GameObject* car) const override;
};

}  // namespace game
