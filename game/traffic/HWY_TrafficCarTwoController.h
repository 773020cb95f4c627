// A traffic car of the two-way pool (HWY_Pool): engine sound when sound is on, car on the
// traffic layer and its look-ahead volume on "TrafficCarVolume", wheels turned every frame.
// Reset by the message "OnReAligned2".
#pragma once
#include "game/traffic/TrafficCarBase.h"

namespace game {

class HWY_TrafficCarTwoController : public TrafficCarBase {
public:
    void OnReAligned2();

    const rv::MethodTable& Methods() const override;
    const char* TypeName() const override { return "HWY_TrafficCarTwoController"; }

protected:
    bool makesEngineSound() const override { return true; }
    bool setsLayers() const override { return true; }
    bool turnsWheels() const override { return true; }
    bool straightensHeading() const override { return false; }
};

}  // namespace game
