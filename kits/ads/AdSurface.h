// Where a simulated network shows its full-screen advert: the game registers a page that
// covers the screen, counts the advert down and offers close (and skip) controls. The
// network hears back once, on the main thread, how the view ended.
#pragma once
#include <functional>
#include <string>

namespace rv::ads {

struct AdShowRequest {
    std::string network;    // "AdMob" or "SecondNetwork"
    std::string adUnit;     // ad unit or placement id shown
    bool rewarded = false;  // a rewarded advert (else an interstitial)
    float seconds = 5;      // countdown before the close control (unscaled s)
    bool skippable = false;
    float skipAfterSeconds = 0;
};

enum class AdViewEnd { Completed, Skipped };

class AdSurface {
public:
    virtual ~AdSurface() = default;
    // Main thread. False when no advert can be shown now (one is already up); `done` is then
    // never called. Otherwise `done` is called once, on the main thread, when the view ends.
    virtual bool Present(const AdShowRequest& request, std::function<void(AdViewEnd)> done) = 0;

    // The page in use, or null (then every show fails). Main thread only.
    static AdSurface* Current();
    static void SetCurrent(AdSurface* surface);
};

}  // namespace rv::ads
