// One advert of the simulated AdMob network (a rewarded advert or an interstitial), shaped
// like the phone SDK's advert objects: can-it-be-shown, show, destroy and six events. The
// events and the reward callback are raised on the SDK's thread; the game brings them to
// its main thread itself (AdMobNetwork::ExecuteInUpdate).
#pragma once
#include <functional>
#include <memory>
#include <string>

namespace rv::ads {

class AdMobNetwork;

struct AdMobRequest {};  // a default request: no keywords, targeting or extras
struct AdMobError {
    int code = 0;
    std::string message;
};
struct AdMobReward {
    std::string type = "coins";
    double amount = 1;
};
struct AdMobAdValue {
    long long valueMicros = 0;
    std::string currencyCode = "USD";
};

class AdMobAd : public std::enable_shared_from_this<AdMobAd> {
public:
    enum class Kind { Rewarded, Interstitial };
    AdMobAd(AdMobNetwork& network, Kind kind, std::string unitId);

    Kind kind() const { return kind_; }
    const std::string& unitId() const { return unitId_; }

    // Main thread. True until it has been shown or destroyed.
    bool CanShowAd() const;
    // Main thread. Rewarded adverts call `onReward` (SDK thread) when watched to the end.
    void Show(std::function<void(const AdMobReward&)> onReward = {});
    void Destroy();  // main thread; no event of it is raised afterwards

    // Set on the main thread before Show; raised on the SDK's thread.
    std::function<void(const AdMobAdValue&)> OnAdPaid;
    std::function<void()> OnAdImpressionRecorded, OnAdClicked, OnAdFullScreenContentOpened,
        OnAdFullScreenContentClosed;
    std::function<void(const AdMobError&)> OnAdFullScreenContentFailed;

private:
    void Ended(bool completed, std::function<void(const AdMobReward&)> onReward);
    AdMobNetwork& network_;
    Kind kind_;
    std::string unitId_;
    bool shown_ = false, destroyed_ = false;  // main thread only
    // Raised-on-worker view of destroyed_: set on the main thread, read by jobs that run
    // after the Post that follows, so the worker's queue orders the two.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace rv::ads
