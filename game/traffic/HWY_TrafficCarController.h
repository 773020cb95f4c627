// A traffic car of the one-way pools (HWY_TrafficPooling): no engine sound, layers left as
// the template has them, wheels not turned, heading eased back to straight down the road
// every physics step, and in shield mode its crash arrow shown. Reset by "OnReAligned".
#pragma once
#include "game/traffic/TrafficCarBase.h"

namespace game {

class HWY_TrafficCarController : public TrafficCarBase {
public:
    rv::Handle<rv::GameObject> arrowCrash;  // shown in shield mode ("GameMode" 4)

    void OnReAligned();

    const rv::MethodTable& Methods() const override;
    const char* TypeName() const override { return "HWY_TrafficCarController"; }

protected:
    bool makesEngineSound() const override { return false; }
    bool setsLayers() const override { return false; }
    bool turnsWheels() const override { return false; }
    bool straightensHeading() const override { return true; }
    void OnCreated() override;
};

}  // namespace game
