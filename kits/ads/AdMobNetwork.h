// The simulated AdMob network, shaped like the phone SDK: start-up with a completion
// callback, a main-thread executor, and loads of rewarded and interstitial adverts answered
// by a callback with the advert or an error. Every callback comes from the SDK's own thread
// (SdkWorker); loads answer after the configured delay of unscaled engine time. Update()
// (main thread, once a frame) drives it.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kits/ads/AdMobAd.h"
#include "kits/ads/AdsConfig.h"
#include "kits/ads/DueJobs.h"
#include "kits/ads/MainThreadQueue.h"
#include "kits/ads/SdkWorker.h"

namespace rv::ads {

struct AdMobInitStatus {
    bool ready = true;
};

class AdMobNetwork {
public:
    using LoadCallback = std::function<void(std::shared_ptr<AdMobAd>, std::optional<AdMobError>)>;
    explicit AdMobNetwork(const AdsConfig& config);
    ~AdMobNetwork();

    void Initialize(std::function<void(const AdMobInitStatus&)> onComplete);  // main thread
    void LoadRewarded(const std::string& unitId, const AdMobRequest& request, LoadCallback done);
    void LoadInterstitial(const std::string& unitId, const AdMobRequest& request, LoadCallback done);
    // Any thread: runs `action` on the main thread during a later frame's Update().
    void ExecuteInUpdate(std::function<void()> action);

    // Main thread, once a frame, with the unscaled engine time (s).
    void Update(double now);

    const AdsConfig& config() const { return config_; }
    SdkWorker& worker() { return worker_; }
    double now() const { return now_; }

private:
    void Load(AdMobAd::Kind kind, const std::string& unitId, LoadCallback done);
    AdsConfig config_;
    double now_ = 0;
    std::vector<DueJob> pending_;  // main thread only
    MainThreadQueue executor_;
    SdkWorker worker_;  // last: joined first, before the members its jobs touch go
};

}  // namespace rv::ads
