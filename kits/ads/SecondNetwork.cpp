/*
 * Plays an ad network from configuration alone. Start-up and load outcomes are fixed at the
 * request and wait in pending_ until due, then pass through the worker into the main-thread queue;
 * show results skip pending_ and go straight to the worker. Update() drives both paths, so without
 * it no listener hears anything. A successful Initialize must have been delivered before Load can
 * succeed, and a successful Load before Show can.
 */
#include "kits/ads/SecondNetwork.h"

#include <algorithm>

#include "kits/ads/AdSurface.h"

namespace rv::ads {

const char* ErrorName(SecondNetworkInitError e) {
    switch (e) {
        case SecondNetworkInitError::InternalError: return "INTERNAL_ERROR";
        case SecondNetworkInitError::InvalidArgument: return "INVALID_ARGUMENT";
        default: return "UNKNOWN";
    }
}
const char* ErrorName(SecondNetworkLoadError e) {
    switch (e) {
        case SecondNetworkLoadError::InitializeFailed: return "INITIALIZE_FAILED";
        case SecondNetworkLoadError::InternalError: return "INTERNAL_ERROR";
        case SecondNetworkLoadError::InvalidArgument: return "INVALID_ARGUMENT";
        case SecondNetworkLoadError::NoFill: return "NO_FILL";
        case SecondNetworkLoadError::Timeout: return "TIMEOUT";
        default: return "UNKNOWN";
    }
}
// Unlike the two overloads above, a value without its own case reads as INTERNAL_ERROR, not
// UNKNOWN.
const char* ErrorName(SecondNetworkShowError e) {
    switch (e) {
        case SecondNetworkShowError::NotInitialized: return "NOT_INITIALIZED";
        case SecondNetworkShowError::NotReady: return "NOT_READY";
        case SecondNetworkShowError::VideoPlayerError: return "VIDEO_PLAYER_ERROR";
        case SecondNetworkShowError::InvalidArgument: return "INVALID_ARGUMENT";
        case SecondNetworkShowError::AlreadyShowing: return "ALREADY_SHOWING";
        default: return "INTERNAL_ERROR";
    }
}

// The configuration is copied, so later changes to the caller's object have no effect here.
SecondNetwork::SecondNetwork(const AdsConfig& config) : config_(config) {}

// worker_ goes first and finishes its queued jobs, which may still post into toMain_; those calls
// are then dropped undelivered, as are jobs left in pending_.
SecondNetwork::~SecondNetwork() = default;

void SecondNetwork::Deliver(std::function<void()> call) { toMain_.Post(std::move(call)); }

void SecondNetwork::Initialize(const std::string& gameId, bool, SecondNetworkInitListener* listener) {
    const bool fail = config_.secondNetwork.failInit || gameId.empty();
    // An empty id takes precedence over failInit. The value is also set on success, where `fail`
    // keeps it from being used.
    const SecondNetworkInitError err =
        gameId.empty() ? SecondNetworkInitError::InvalidArgument : SecondNetworkInitError::InternalError;
    const std::string message = gameId.empty() ? "No game id" : "Start-up failed";
    // Due at once, so the next Update() hands it to the worker. The flags are set just before the
    // listener is called, so a Load made from inside OnInitializationComplete already passes the
    // initialized_ check.
    pending_.push_back({now_, [this, listener, fail, err, message] {
                            Deliver([this, listener, fail, err, message] {
                                initialized_ = !fail;
                                initFailed_ = fail;
                                if (!listener) return;
                                if (fail) listener->OnInitializationFailed(err, message);
                                else listener->OnInitializationComplete();
                            });
                        }});
}

void SecondNetwork::Load(const std::string& placementId, SecondNetworkLoadListener* listener) {
    const NetworkBehaviour& b = config_.secondNetwork;
    bool ok = false;
    SecondNetworkLoadError err = SecondNetworkLoadError::Unknown;
    std::string message;
    // The first matching cause wins, judged now rather than when the answer is due: a Load made
    // before start-up has been delivered fails even if start-up completes during the delay.
    if (!initialized_) err = SecondNetworkLoadError::InitializeFailed, message = "Not initialized";
    else if (config_.offline) err = SecondNetworkLoadError::Timeout, message = "No connection";
    else if (placementId.empty() || placementId != config_.secondNetworkPlacementId)
        err = SecondNetworkLoadError::InvalidArgument, message = "Unknown placement";
    else if (b.failLoad) err = SecondNetworkLoadError::InternalError, message = "Internal error";
    else if (!b.fill) err = SecondNetworkLoadError::NoFill, message = "No fill";
    else ok = true;
    // With now_ at 10 and a delay of 0.5, the first Update() at 10.5 or later posts this to the
    // worker, and with paced delivery the Update() after that calls the listener. The placement
    // joins loaded_ only then.
    pending_.push_back({now_ + b.loadDelay, [this, listener, placementId, ok, err, message] {
                            Deliver([this, listener, placementId, ok, err, message] {
                                if (ok) loaded_.insert(placementId);
                                if (!listener) return;
                                if (ok) listener->OnSecondNetworkAdLoaded(placementId);
                                else listener->OnSecondNetworkAdFailedToLoad(placementId, err, message);
                            });
                        }});
}

void SecondNetwork::Show(const std::string& placementId, SecondNetworkShowListener* listener) {
    const NetworkBehaviour& b = config_.secondNetwork;
    // Even an immediate refusal travels through the worker, so the listener is never called from
    // inside Show().
    auto fail = [&](SecondNetworkShowError e, const std::string& m) {
        worker_.Post([this, listener, placementId, e, m] {
            Deliver([listener, placementId, e, m] {
                if (listener) listener->OnSecondNetworkShowFailure(placementId, e, m);
            });
        });
    };
    if (!initialized_) return fail(SecondNetworkShowError::NotInitialized, "Not initialized");
    if (!loaded_.count(placementId)) return fail(SecondNetworkShowError::NotReady, "Placement not ready");
    if (b.failShow) return fail(SecondNetworkShowError::VideoPlayerError, "Video player error");
    AdSurface* surface = AdSurface::Current();
    AdShowRequest req;
    req.network = "SecondNetwork";
    req.adUnit = placementId;
    req.rewarded = true;
    req.seconds = b.advertSeconds;
    req.skippable = b.skippable;
    req.skipAfterSeconds = b.skipAfterSeconds;
    // Both endings arrive as a completed show; only `state` tells a full view from a skipped one.
    // It captures this, so the network must still exist when the view ends.
    auto done = [this, listener, placementId](AdViewEnd end) {
        const SecondNetworkCompletion state = end == AdViewEnd::Completed ? SecondNetworkCompletion::Completed
                                                                          : SecondNetworkCompletion::Skipped;
        worker_.Post([this, listener, placementId, state] {
            Deliver([listener, placementId, state] {
                if (listener) listener->OnSecondNetworkShowComplete(placementId, state);
            });
        });
    };
    // A missing surface and a refusing one give the same error. After a refusal `done` is never
    // called, so this failure is the only answer.
    if (!surface || !surface->Present(req, done))
        return fail(SecondNetworkShowError::AlreadyShowing, "Cannot show now");
    // Erased only once the surface has accepted, so a failed show leaves the placement ready for
    // another try.
    loaded_.erase(placementId);  // a shown placement must be loaded again
    worker_.Post([this, listener, placementId] {
        Deliver([listener, placementId] {
            if (listener) listener->OnSecondNetworkShowStart(placementId);
        });
    });
}

void SecondNetwork::Update(double now) {
    // Set before the queue is drained, so that a Load made from a listener counts its delay from
    // this frame.
    now_ = now;
    // Waiting before the drain brings in the answers of jobs posted since the last Update(). Due
    // jobs are posted after it, so their answers wait for a later frame.
    if (config_.pacedDelivery) worker_.WaitIdle();
    toMain_.Drain();
    for (auto& p : TakeDueJobs(pending_, now)) worker_.Post(std::move(p.job));
}

}  // namespace rv::ads
