// The simulated second ad network, shaped like its phone SDK: start-up with a game id, a
// test-mode flag and a listener; load and show of a placement id with listeners. It works on
// its own thread and, as that SDK does, delivers every listener call on the main thread
// (from Update(), during a later frame). Loads answer after the configured delay of
// unscaled engine time.
#pragma once
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "kits/ads/AdsConfig.h"
#include "kits/ads/DueJobs.h"
#include "kits/ads/MainThreadQueue.h"
#include "kits/ads/SdkWorker.h"
#include "kits/ads/SecondNetworkListeners.h"

namespace rv::ads {

class SecondNetwork {
public:
    explicit SecondNetwork(const AdsConfig& config);
    ~SecondNetwork();

    // Main thread. Listeners must outlive the network (or the calls queued for them).
    void Initialize(const std::string& gameId, bool testMode, SecondNetworkInitListener* listener);
    void Load(const std::string& placementId, SecondNetworkLoadListener* listener);
    void Show(const std::string& placementId, SecondNetworkShowListener* listener);
    bool isInitialized() const { return initialized_; }

    void Update(double now);  // main thread, once a frame, unscaled engine time (s)

private:
    void Deliver(std::function<void()> call);  // worker -> main thread
    AdsConfig config_;
    double now_ = 0;
    bool initialized_ = false, initFailed_ = false;  // main thread
    std::set<std::string> loaded_;                   // placements ready to show (main thread)
    std::vector<DueJob> pending_;                    // main thread
    MainThreadQueue toMain_;
    SdkWorker worker_;  // last: joined first
};

}  // namespace rv::ads
