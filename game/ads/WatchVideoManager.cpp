/*
 * Switches the free-coins buttons of the store and the menu between watch, no-video and delay.
 * Three RewardEvents all lead to UpdateButtonStatuts, which decides by AdManager::CanWatchedReward
 * and ignores the sender, so that flag must be set before an event is raised. When the flag is
 * false it starts ShowTimerValue, which copies the time manager's shared rem_time to both labels
 * each frame until Timerstop is set.
 */
#include "game/ads/WatchVideoManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/ads/RateUsManager.h"
#include "game/ads/RewardedVideoTimeManager.h"
#include "game/core/events/RewardEvents.h"

namespace game {

namespace {
void SetShown(const rv::Handle<rv::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

std::string WatchVideoManager::CountdownText(float seconds) {
    // Without the clamp a remainder of -0.5 would floor to -1 in both parts and print "0-1:0-1".
    const float t = std::max(0.0f, seconds);
    const int m = static_cast<int>(std::floor(t / 60));
    const int s = static_cast<int>(std::floor(std::fmod(t, 60.0f)));
    // The fixed "0" gives two minute digits only below 600 s: 119.5 has m = 1 and s = 59, so
    // "01:59".
    return "0" + std::to_string(m) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

void WatchVideoManager::Awake() {
    // Subscribed once, when created (a disable unsubscribes for good).
    for (auto* e : {&RewardEvents::RewardTimerStart, &RewardEvents::RewardTimerStop,
                    &RewardEvents::CheckIfRewaredVideoAvailable}) {
        // The callback holds a handle instead of `this`, so an event that comes after the object
        // is gone does nothing.
        rv::Handle<WatchVideoManager> self(this);
        e->Subscribe(this, [self](const std::string& sender) {
            if (auto* w = self.Get()) w->UpdateButtonStatuts(sender);
        });
    }
}

void WatchVideoManager::OnDisable() {
    RewardEvents::RewardTimerStart.Unsubscribe(this);
    RewardEvents::RewardTimerStop.Unsubscribe(this);
    RewardEvents::CheckIfRewaredVideoAvailable.Unsubscribe(this);
}

void WatchVideoManager::Start() { SetRewardBtn(); }

void WatchVideoManager::SetRewardBtn() {
    SetShown(Btn_Menu_VideoAvialable, true);
    SetShown(Btn_Menu_NoAvaialable, false);
    // With the flag false, the store buttons and both delay buttons keep the state they have.
    if (!AdManager::CanWatchedReward) return;
    SetShown(Btn_Store_VideoAvailable, true);
    SetShown(Btn_Store_NoAvailable, false);
    SetShown(Btn_Store_VideoDelay, false);
    SetShown(Btn_Menu_VideoDelay, false);
}

void WatchVideoManager::UpdateButtonStatuts(const std::string&) {
    if (AdManager::CanWatchedReward) {
        AdManager* ads = AdManager::Instance();
        // A missing AdManager counts as no video ready, so the no-video buttons show.
        const bool ready = ads && ads->UpdateRewardVieoAvailableStatus();
        SetShown(Btn_Store_VideoDelay, false);
        SetShown(Btn_Menu_VideoDelay, false);
        SetShown(Btn_Store_VideoAvailable, ready);
        SetShown(Btn_Menu_VideoAvialable, ready);
        SetShown(Btn_Store_NoAvailable, !ready);
        SetShown(Btn_Menu_NoAvaialable, !ready);
        return;
    }
    // A visible store delay button means an earlier event already set this state; returning here
    // keeps a repeated event from starting a second ShowTimerValue.
    if (Btn_Store_VideoDelay && Btn_Store_VideoDelay->activeInHierarchy()) return;
    SetShown(Btn_Menu_VideoDelay, true);
    SetShown(Btn_Store_VideoDelay, true);
    SetShown(Btn_Store_VideoAvailable, false);
    SetShown(Btn_Store_NoAvailable, false);
    SetShown(Btn_Menu_NoAvaialable, true);
    SetShown(Btn_Menu_VideoAvialable, false);
    StartCoroutine(ShowTimerValue());
}

rv::Routine WatchVideoManager::ShowTimerValue() {
    // Timerstop must already be false when the coroutine starts, or it ends with the labels
    // untouched.
    while (!RewardedVideoTimeManager::Timerstop) {
        co_await rv::NextFrame{};
        // The cool-down may have stopped during the wait, so it is checked again before rem_time
        // is written.
        if (RewardedVideoTimeManager::Timerstop) break;
        const std::string text = CountdownText(RewardedVideoTimeManager::rem_time);
        if (countdown) countdown->SetText(text);
        if (countdownmenu) countdownmenu->SetText(text);
    }
}

void WatchVideoManager::WatchVideoAds() {
    if (AdManager* ads = AdManager::Instance()) ads->showRewardedVideoMediation("freecoins");
    else AdManager::ShowFreeCoinsNoVideo();
}

void WatchVideoManager::RateUsGo() {
    // The same store page the rate-us dialog opens, with the package id escaped the same way.
    rv::Application::OpenURL(std::string("https://play.google.com") + "/store/apps/details?id=" +
                             RateUsManager::MyEscapeURL(rv::Application::identifier()));
}

const rv::MethodTable& WatchVideoManager::Methods() const {
    static const rv::MethodTable table(
        rv::Behaviour::Methods(),
        {RV_METHOD(WatchVideoManager, WatchVideoAds), RV_METHOD(WatchVideoManager, RateUsGo),
         RV_METHOD(WatchVideoManager, SetRewardBtn)});
    return table;
}

}  // namespace game
