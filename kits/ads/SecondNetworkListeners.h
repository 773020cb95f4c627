// The listener calls of the simulated second ad network, as its phone SDK names them.
#pragma once
#include <string>

namespace rv::ads {

// InvalidArgument stands for an empty game id, InternalError for a start-up set to fail in the
// configuration.
enum class SecondNetworkInitError { Unknown, InternalError, InvalidArgument };
// InvalidArgument covers both an empty placement id and one that differs from the configured id;
// Timeout is the answer while offline.
enum class SecondNetworkLoadError {
    Unknown,
    InitializeFailed,
    InternalError,
    InvalidArgument,
    NoFill,
    Timeout
};
// NotReady means no load of that placement has succeeded since it was last shown. AlreadyShowing
// is sent when the surface declines the advert.
enum class SecondNetworkShowError {
    NotInitialized,
    NotReady,
    VideoPlayerError,
    InvalidArgument,
    AlreadyShowing,
    InternalError
};
// SecondNetwork turns every view end other than AdViewEnd::Completed into Skipped.
enum class SecondNetworkCompletion { Completed, Skipped, Unknown };

// The SDK's own spelling of each error, as it logs them.
const char* ErrorName(SecondNetworkInitError e);
const char* ErrorName(SecondNetworkLoadError e);
const char* ErrorName(SecondNetworkShowError e);

// One Initialize leads to one of these two calls, never both.
class SecondNetworkInitListener {
public:
    virtual ~SecondNetworkInitListener() = default;
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(SecondNetworkInitError error, const std::string& message) = 0;
};

// Each Load is answered separately, with the placement id it was given, so one listener can serve
// several requests.
class SecondNetworkLoadListener {
public:
    virtual ~SecondNetworkLoadListener() = default;
    virtual void OnSecondNetworkAdLoaded(const std::string& placementId) = 0;
    virtual void OnSecondNetworkAdFailedToLoad(const std::string& placementId, SecondNetworkLoadError error,
                                               const std::string& message) = 0;
};

// A refused show gets only the failure call; an accepted one gets the start and, when the view
// ends, the completion.
class SecondNetworkShowListener {
public:
    virtual ~SecondNetworkShowListener() = default;
    virtual void OnSecondNetworkShowFailure(const std::string& placementId, SecondNetworkShowError error,
                                            const std::string& message) = 0;
    virtual void OnSecondNetworkShowStart(const std::string& placementId) = 0;
    virtual void OnSecondNetworkShowClick(const std::string& placementId) = 0;
    virtual void OnSecondNetworkShowComplete(const std::string& placementId,
                                             SecondNetworkCompletion state) = 0;
};

}  // namespace rv::ads
