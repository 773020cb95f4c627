#include "kits/ads/AdMobNetwork.h"

#include <algorithm>

namespace rv::ads {

AdMobNetwork::AdMobNetwork(const AdsConfig& config) : config_(config) {}

AdMobNetwork::~AdMobNetwork() = default;

void AdMobNetwork::Initialize(std::function<void(const AdMobInitStatus&)> onComplete) {
    // Start-up answers on the next pump; a failure still completes (with a status saying so).
    const bool ready = !config_.admob.failInit;
    pending_.push_back({now_, [onComplete = std::move(onComplete), ready] {
                            if (onComplete) onComplete(AdMobInitStatus{ready});
                        }});
}

void AdMobNetwork::LoadRewarded(const std::string& unitId, const AdMobRequest&, LoadCallback done) {
    Load(AdMobAd::Kind::Rewarded, unitId, std::move(done));
}

void AdMobNetwork::LoadInterstitial(const std::string& unitId, const AdMobRequest&, LoadCallback done) {
    Load(AdMobAd::Kind::Interstitial, unitId, std::move(done));
}

void AdMobNetwork::Load(AdMobAd::Kind kind, const std::string& unitId, LoadCallback done) {
    const std::string& expected =
        kind == AdMobAd::Kind::Rewarded ? config_.admobRewardedUnitId : config_.admobInterstitialUnitId;
    std::optional<AdMobError> error;
    if (config_.offline) error = AdMobError{2, "Network error"};
    else if (unitId.empty() || unitId != expected)
        error = AdMobError{1, "Invalid ad unit id '" + unitId + "'"};
    else if (config_.admob.failLoad) error = AdMobError{0, "Internal error"};
    else if (!config_.admob.fill) error = AdMobError{3, "No fill"};
    // The advert object is made here, on the main thread; the answer comes from the worker.
    std::shared_ptr<AdMobAd> ad = error ? nullptr : std::make_shared<AdMobAd>(*this, kind, unitId);
    pending_.push_back({now_ + config_.admob.loadDelay, [ad, error, done = std::move(done)] {
                            if (done) done(ad, error);
                        }});
}

void AdMobNetwork::ExecuteInUpdate(std::function<void()> action) { executor_.Post(std::move(action)); }

void AdMobNetwork::Update(double now) {
    now_ = now;
    // Paced: what the worker raised since the last frame has been posted by now. Run it.
    if (config_.pacedDelivery) worker_.WaitIdle();
    executor_.Drain();
    // Hand the answers that are due to the worker, oldest first.
    for (auto& p : TakeDueJobs(pending_, now)) worker_.Post(std::move(p.job));
}

}  // namespace rv::ads
