// The highway's TrafficSide: the run flow's traffic-side services over the highway handler,
// the player handler, the road pool and the score flash. It registers itself with
// DrivingRig when the game starts; Install() registers it again (the traffic scene builder
// calls it, which also keeps it linked into every program that builds a highway).
#pragma once
#include "game/driving/TrafficSide.h"

namespace game {

class HighwayTrafficSide : public TrafficSide {
public:
    static void Install();

    void ShowPlayerViewParts(bool chaseView) override;
    void ShowNumberPlate(bool on) override;
    void SetRainLoop(bool on) override;
    void PlayDeathSound(rv::GameObject* on) override;
    bool ShieldOn() const override;
    void ClearScoreFlash() override;
    void ClearOneTimeCollision() override;
    void AdvanceRoad() override;
};

}  // namespace game
