// The simulated ad networks' configuration (assets/ads/config.json): the publisher's ids and,
// per network, whether it fills, how late it answers and how it fails, so a tester can make
// either network fail or answer late without touching code.
#pragma once
#include <string>

namespace rv {
template <class T>
class TuningFile;
}

namespace rv::ads {

// How one simulated network behaves.
struct NetworkBehaviour {
    bool fill = true;            // a load finds an advert
    float loadDelay = 0.5f;      // s of unscaled engine time from a load request to its answer (0..60)
    bool failInit = false;       // start-up reports a failure
    bool failLoad = false;       // every load fails with an internal error
    bool failShow = false;       // every show fails
    float advertSeconds = 5;     // length of the advert's countdown (0.5..120 s)
    bool skippable = false;      // a skip control is offered (second network only)
    float skipAfterSeconds = 0;  // s of the advert before the skip control appears (0..120)
};

struct AdsConfig {
    bool enabled = true;   // false: no network is started at all (the game's --no-ads)
    bool offline = false;  // the simulated device has no connection: loads time out
    // true: each frame's pump first waits for the networks' threads, so an answer reaches
    // the game exactly one frame after it is due (reproducible runs). false: the threads run
    // free and answers arrive whenever they are ready, as on a phone (thread-safety tests).
    bool pacedDelivery = true;
    std::string admobRewardedUnitId, admobInterstitialUnitId;
    std::string secondNetworkGameId;
    std::string secondNetworkPlacementId = "rewardedVideo";
    NetworkBehaviour admob, secondNetwork;

    // Parses the file's text; false with a one-line reason (out untouched) on bad data.
    static bool Parse(const std::string& text, AdsConfig& out, std::string& error);
    // Reads the file; an unreadable or bad file is logged and gives Defaults().
    static AdsConfig LoadFile(const std::string& path);
    // No ids: every network answers loads with an error, so no advert ever shows.
    static AdsConfig Defaults();
    // The file's keys, ranges and descriptions, and the game's cached copy of it.
    static const TuningFile<AdsConfig>& Table();
};

}  // namespace rv::ads
