// The full-screen test advert the simulated networks show: a page of the game's UI over
// everything (an advert card, a countdown, then "Btn_CloseAd"; on a skippable advert
// "Btn_SkipAd" too). Like a phone advert taking the app's focus it pauses the game: time
// scale 0 and master volume 0 while it shows, both restored when it closes. Its countdown
// counts unscaled engine time, so a headless run is reproducible.
#pragma once
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "kits/ads/AdSurface.h"

namespace rv::ui {
class Text;
}

namespace game {

class AdvertPage : public rv::Behaviour, public rv::ads::AdSurface {
public:
    // Builds the page (hidden, kept across scene loads) and makes it the networks' surface.
    static AdvertPage* Create();
    // True while an advert covers the screen (a revive offer must not run out behind it).
    static bool IsShowing();
    // Showing, or closed within the last few frames while its result is still on its way
    // from the network's thread: what a timed offer waits for.
    static bool HoldsGame();
    // {"network","adUnit","rewarded","secondsLeft","closeShown","skipShown"} or null.
    static nlohmann::json ShowingJson();

    bool Present(const rv::ads::AdShowRequest& request,
                 std::function<void(rv::ads::AdViewEnd)> done) override;
    void Close();  // the close control: ends a watched advert
    void Skip();   // the skip control

    void Update() override;
    void OnDestroy() override;
    const rv::MethodTable& Methods() const override;
    const char* TypeName() const override { return "AdvertPage"; }

    rv::Handle<rv::GameObject> page, closeButton, skipButton;
    rv::Handle<rv::ui::Text> countdownText, networkText, kindText;

private:
    void End(rv::ads::AdViewEnd end);
    void ShowCountdown();
    std::optional<rv::ads::AdShowRequest> showing_;
    std::function<void(rv::ads::AdViewEnd)> done_;
    float elapsed_ = 0;         // unscaled s since the advert opened
    float savedTimeScale_ = 1;  // restored on close
    float savedVolume_ = 1;
    long long closedFrame_ = -1000;  // frame of the last close
};

}  // namespace game
