/*
 * Shows a simulated advert at most once and reports the outcome from the network's worker. Show
 * and Destroy change the state on the main thread, while events and the reward are raised by jobs
 * posted to the worker. Those jobs hold the advert itself, so it outlives them, and share a flag
 * that Destroy clears to silence its events.
 */
#include "kits/ads/AdMobAd.h"

#include "kits/ads/AdMobNetwork.h"
#include "kits/ads/AdSurface.h"

namespace rv::ads {

AdMobAd::AdMobAd(AdMobNetwork& network, Kind kind, std::string unitId)
    : network_(network), kind_(kind), unitId_(std::move(unitId)) {}

bool AdMobAd::CanShowAd() const { return !shown_ && !destroyed_; }

void AdMobAd::Destroy() {
    destroyed_ = true;
    // The flag is read by worker jobs; hand its new value over through the worker's queue.
    network_.worker().Post([alive = alive_] { *alive = false; });
}

void AdMobAd::Show(std::function<void(const AdMobReward&)> onReward) {
    // Needs the advert to be owned by a shared_ptr, as AdMobNetwork::Load makes it; otherwise this
    // throws std::bad_weak_ptr.
    auto self = shared_from_this();
    if (!CanShowAd()) {
        network_.worker().Post([self, alive = alive_] {
            if (*alive && self->OnAdFullScreenContentFailed)
                self->OnAdFullScreenContentFailed({1, "Ad already shown"});
        });
        return;
    }
    // Set before presenting, so a failed attempt also uses the advert up: the next Show reports
    // code 1.
    shown_ = true;
    const NetworkBehaviour& b = network_.config().admob;
    AdSurface* surface = AdSurface::Current();
    AdShowRequest req;
    req.network = "AdMob";
    req.adUnit = unitId_;
    req.rewarded = kind_ == Kind::Rewarded;
    req.seconds = b.advertSeconds;
    const bool up = !b.failShow && surface && surface->Present(req, [self, onReward](AdViewEnd end) {
        self->Ended(end == AdViewEnd::Completed, onReward);
    });
    if (!up) {
        network_.worker().Post([self, alive = alive_] {
            if (*alive && self->OnAdFullScreenContentFailed)
                self->OnAdFullScreenContentFailed({3, "The ad could not be shown"});
        });
        return;
    }
    network_.worker().Post([self, alive = alive_] {
        if (!*alive) return;
        if (self->OnAdFullScreenContentOpened) self->OnAdFullScreenContentOpened();
        if (self->OnAdImpressionRecorded) self->OnAdImpressionRecorded();
        // The value is in millionths, so 1000 is 0.001 USD.
        if (self->OnAdPaid) self->OnAdPaid({1000, "USD"});
    });
}

void AdMobAd::Ended(bool completed, std::function<void(const AdMobReward&)> onReward) {
    // An interstitial, or a rewarded advert left early, earns nothing but still raises the closed
    // event.
    const bool rewarded = kind_ == Kind::Rewarded && completed;
    network_.worker().Post([self = shared_from_this(), alive = alive_, rewarded, onReward] {
        // The reward is earned before the page closes, as on a phone.
        if (rewarded && onReward) onReward(AdMobReward{});
        if (*alive && self->OnAdFullScreenContentClosed) self->OnAdFullScreenContentClosed();
    });
}

}  // namespace rv::ads
