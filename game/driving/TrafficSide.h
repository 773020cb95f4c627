// The traffic side of a highway scene as the run flow sees it: the player car's view parts,
// the rain loop, the death sound, the shield, the score flash and the endless road. The
// driving code knows only this interface; the traffic side implements it and registers
// itself with DrivingRig, so the dependency points from traffic to driving. Every call is
// a no-op in a scene without that side's objects.
#pragma once

namespace rv {
class GameObject;
}

namespace game {

class TrafficSide {
public:
    virtual ~TrafficSide() = default;
    // The player car's cockpit-only parts shown (false) or its chase-only parts (true).
    virtual void ShowPlayerViewParts(bool chaseView) = 0;
    virtual void ShowNumberPlate(bool on) = 0;
    virtual void SetRainLoop(bool on) = 0;
    virtual void PlayDeathSound(rv::GameObject* on) = 0;
    virtual bool ShieldOn() const = 0;
    virtual void ClearScoreFlash() = 0;
    virtual void ClearOneTimeCollision() = 0;
    virtual void AdvanceRoad() = 0;
};

}  // namespace game
