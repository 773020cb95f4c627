// What the parking mode asks of the ad manager, through hooks the ad manager fills in when
// it starts. Until then every call is a no-op (and the shadow flag reads false), so the
// mode runs the same with or without adverts.
#pragma once
#include <functional>

namespace game {

class ParkingAdSeam {
public:
    // The ad manager's ShowInterstialStartMediation (an interstitial, shown when one is loaded).
    inline static std::function<void()> showInterstitial;
    // The ad manager's ShadowBool (the device has memory enough for car shadows).
    inline static std::function<bool()> shadowBool;

    static void ShowInterstialStartMediation() {
        ++requests;
        if (showInterstitial) showInterstitial();
    }
    static bool ShadowBool() { return shadowBool ? shadowBool() : false; }
    inline static int requests = 0;  // interstitials asked for since start (tests, the dump)
};

}  // namespace game
