// The ad manager. AdMob is always preferred, the second network is the fallback. AdMob
// raises its callbacks on its own thread: each one is handed to AdMob's main-thread executor
// before it touches a flag, the coin balance or a scene object. The second network calls
// its listeners on the main thread itself.
#include "game/ads/AdManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/StoreTransaction.h"
#include "engine/core/Time.h"
#include "engine/core/TuningFile.h"
#include "engine/platform/Application.h"
#include "engine/platform/SystemInfo.h"
#include "game/ads/AdvertPage.h"
#include "game/ads/KestorDoubleCoin.h"
#include "game/ads/RewardedVideoTimeManager.h"
#include "game/core/CoinBank.h"
#include "game/core/GameKeys.h"
#include "game/core/RewardedVideoSeam.h"
#include "game/driving/GamePlayManager.h"
#include "game/menus/MainMenu.h"
#include "game/menus/TotalCurrency.h"

namespace game {

namespace {

constexpr int kFreeCoins = 500;
constexpr int kShadowMemoryMb = 6095;  // more than this: the parking cars show shadows

// The flag is a function-local static, so it is initialised on first use, whatever the order in
// which other statics start up.
bool& AdsOn() {
    static bool on = true;
    return on;
}

// Text of whitespace only gives an empty string. Otherwise e is the index of the last kept
// character, hence the + 1: " ab " has b = 1 and e = 2 and yields two characters.
std::string Trimmed(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

}  // namespace

// --- Statics ----------------------------------------------------------------------------

void AdManager::ResetStatics() {
    // Only process-wide state goes back to its first values; a manager still alive keeps its
    // networks, its held adverts and its unpaid show numbers.
    isSecondNetworkRewardedAvailable = false;
    ShadowBool = false;
    isAdmobInitialized = false;
    isAdmobInterstitialShow = false;
    CanWatchedReward = true;
    isVideoAvailableToShow = false;
    rewardCallerName.clear();
    FreeCoinsNoVideo.Clear();
    rv::ads::AdsConfig::Table().ResetCached();
    AdsOn() = true;
}

const rv::ads::AdsConfig& AdManager::Config() {
    return rv::ads::AdsConfig::Table().Get(rv::Application::dataPath());
}
void AdManager::SetConfig(const rv::ads::AdsConfig& config) { rv::ads::AdsConfig::Table().Set(config); }
void AdManager::SetAdsEnabled(bool on) { AdsOn() = on; }
// The process switch and the configuration must both allow adverts, so either of them alone turns
// them off.
bool AdManager::adsEnabled() { return AdsOn() && Config().enabled; }

AdManager* AdManager::Instance() {
    if (AdManager* m = Cached()) return m;
    // Found by a search: from now on it survives scene loads like a registered one.
    AdManager* m = rv::SceneSingleton<AdManager>::Instance();
    if (m && !m->IsDestroyed()) rv::GameObject::DontDestroyOnLoad(m->gameObject());
    return m;
}

// --- Start-up ---------------------------------------------------------------------------

void AdManager::Awake() {
    // This comes before the duplicate check, so a second manager waking up also puts the time
    // scale back to 1.
    rv::Time::SetTimeScale(1);
    AdManager* current = rv::SceneSingleton<AdManager>::Cached();
    // The first manager to wake registers itself; a later one finds another instance in current
    // and destroys its own object. Start and OnDestroy read registered_ so that such a duplicate
    // starts no network and leaves the living manager's hooks alone.
    registered_ = !current || current == this;
    if (registered_) {
        Register(this);
        rv::GameObject::DontDestroyOnLoad(gameObject());
        // The driving scene asks for its videos through the seam.
        RewardedVideoSeam::networkConnected = [] {
            // The manager is looked up at each call, not captured, so the hook answers false once
            // none is registered.
            AdManager* m = AdManager::Cached();
            return m && m->NetworkStatsCheck();
        };
        // So do the menus' free-coins buttons (the menus sit below the ad manager too).
        RewardedVideoSeam::showRewardedVideo = [](const std::string& caller) {
            if (AdManager* m = AdManager::Cached()) m->showRewardedVideoMediation(caller);
        };
        RewardedVideoSeam::advertHoldsGame = [] { return AdvertPage::HoldsGame(); };
    } else {
        rv::GameObject::Destroy(gameObject());
    }
    // Also done by a duplicate that removes itself.
    isSecondNetworkRewardedAvailable = false;
    isAdmobInitialized = false;
    if (!registered_) return;

    // The four ids are copied once, so a later SetConfig does not reach them in a manager that is
    // already awake.
    const rv::ads::AdsConfig& c = Config();
    _secondNetworkGameId = c.secondNetworkGameId;
    _adRewardedUnitId = c.secondNetworkPlacementId;
    rewardedAdsId = c.admobRewardedUnitId;
    interstialAdsId = c.admobInterstitialUnitId;
    // The page is made before Start builds the networks, and making it also sets the current
    // advert surface.
    page_ = AdvertPage::Create();
}

void AdManager::Start() {
    if (!registered_) return;
    ShadowBool = rv::SystemInfo::systemMemorySize() > kShadowMemoryMb;
    // With adverts off both network pointers stay null. The request methods test for that, and a
    // rewarded request then ends in its caller's no-video branch.
    if (!adsEnabled()) {
        rv::Log::Info("AdManager: adverts are off; no ad network is started");
        return;
    }
    admob_ = std::make_unique<rv::ads::AdMobNetwork>(Config());
    second_ = std::make_unique<rv::ads::SecondNetwork>(Config());
    // The method is given by name, so this string and the entry in Methods() have to change
    // together. AdMob starts half a second later, the second network at once.
    Invoke("DelayAdmobInitialize", 0.5f);
    InitializeAds();
}

void AdManager::Update() {
    // The networks count unscaled engine time: an advert pauses the game, not the networks.
    const double now = rv::Time::UnscaledTime();
    if (second_) second_->Update(now);
    if (admob_) admob_->Update(now);
}

void AdManager::OnDestroy() {
    // Join the networks' threads before anything their jobs point at goes.
    rewardBasedVideo.reset();
    interstitial.reset();
    admob_.reset();
    second_.reset();
    // The page sits on its own object that survives scene loads, so it would outlive the manager
    // if it were not destroyed here.
    if (auto* page = page_.Get()) rv::GameObject::Destroy(page->gameObject());
    // A duplicate is destroyed while the real manager lives on, so it must not clear the hooks
    // that one installed.
    if (registered_) RewardedVideoSeam::Clear();
    Unregister(this);
}

void AdManager::InitializeAds() {
    // The manager passes itself as the listener; the outcome comes back through
    // OnInitializationComplete or OnInitializationFailed.
    if (second_) second_->Initialize(_secondNetworkGameId, false, this);
}

void AdManager::DelayAdmobInitialize() {
    if (!admob_) return;
    rv::ads::AdMobNetwork* net = admob_.get();
    // The manager is held by handle and looked up only when the job runs on the main thread, so an
    // answer that arrives after its destruction does nothing. The network is captured as a raw
    // pointer, which relies on OnDestroy ending its thread before the object goes.
    rv::Handle<AdManager> self(this);
    // Raised on AdMob's thread.
    net->Initialize([net, self](const rv::ads::AdMobInitStatus& status) {
        // The status is copied into the job, because the job can run after this callback has
        // returned and its reference is gone.
        net->ExecuteInUpdate([self, status] {
            if (AdManager* m = self.Get()) m->HandleInitCompleteAction(status);
        });
    });
}

void AdManager::HandleInitCompleteAction(const rv::ads::AdMobInitStatus&) {
    // Already on the main thread (brought here by the executor); the status is not looked at.
    isAdmobInitialized = true;
    // Only the rewarded advert is loaded at start-up; the first interstitial is loaded when one is
    // asked for.
    RequestAdmobRewardBasedVideo();
}

// The second network's first load waits for this answer; later ones follow a completed show.
void AdManager::OnInitializationComplete() { LoadSecondNetworkAd(); }

void AdManager::OnInitializationFailed(rv::ads::SecondNetworkInitError error, const std::string& message) {
    // No load is started after a failure, so the availability flag stays as it was and requests
    // rest on AdMob.
    rv::Log::Warn("Second network start-up failed: {} - {}", rv::ads::ErrorName(error), message);
}

// --- Rewarded ---------------------------------------------------------------------------

void AdManager::showRewardedVideoMediation(const std::string& callerName) {
    // The name is stored before an advert starts, because GiveReward and the close and skip
    // handlers read it later to find the feature concerned. It stays in place after the payment
    // until the next request replaces it.
    rewardCallerName = callerName;
    if (rewardBasedVideo && rewardBasedVideo->CanShowAd()) {
        ShowAdmobRewardedVideoAds();
        return;
    }
    // The flag is static while second_ belongs to this instance, so both are tested.
    if (isSecondNetworkRewardedAvailable && second_) {
        ShowSecondNetworkRewardedAd();
        return;
    }
    rv::Log::Info("AdManager: no rewarded video ready for {}", callerName);
    // Each known caller shows its own message. An unknown name, or a feature whose object is not
    // there, leaves only the log line above.
    if (callerName == "freecoins") {
        ShowFreeCoinsNoVideo();
    } else if (callerName == "liferevive") {
        if (auto* gpm = GamePlayManager::Instance()) gpm->ShowRewardedVideoErrorDialouge();
    } else if (callerName == "doublecoin") {
        if (auto* dc = KestorDoubleCoin::Static()) dc->ShowRewardedVideoErrorDialouge();
    }
}

void AdManager::ShowFreeCoinsNoVideo() {
    // The menu and the event are independent: without a main menu the event is still raised for
    // its listeners.
    if (MainMenu* menu = MainMenu::Static.Get()) menu->ShowRewardedVideoErrorDialouge();
    FreeCoinsNoVideo.Raise("freecoins");
}

void AdManager::PayFreeCoins() {
    // The coins and the cool-down's moment are one change of the save: a game killed in
    // between can neither keep the coins without the cool-down nor start it unpaid.
    const std::string moment = RewardedVideoTimeManager::FormatMoment(RewardedVideoTimeManager::Now());
    // The balance is read before the transaction because the on-screen counter needs the old value
    // as its start. With 1200 coins, score becomes 1200 and scoretemp 1700.
    const int balance = CoinBank::Balance();
    rv::StoreTransaction t;
    t.AddInt(GameKeys::TotalCurrency, kFreeCoins).SetString(GameKeys::Time, moment);
    const rv::StoreResult result = rv::Settings::Apply(t);
    // Queued counts as success like Applied, since the coins and the moment travel in the same
    // transaction either way. After any other result the method leaves before the cool-down flag,
    // the timer and the counter are touched.
    if (result != rv::StoreResult::Applied && result != rv::StoreResult::Queued) {
        rv::Log::Error("AdManager: the free coins could not be stored ({}); no coins and no cool-down",
                       rv::StoreResultName(result));
        return;
    }
    CanWatchedReward = false;
    // The cool-down counts from the moment just stored (the next menu start does, outside it).
    if (auto* timer = RewardedVideoTimeManager::Static()) timer->CountDownFromStoredMoment();
    else RewardedVideoTimeManager::Timerstop = false;
    // This part is display only: the coins are already stored, so a scene without a counter loses
    // nothing.
    if (auto* counter = TotalCurrency::Static()) {
        TotalCurrency::lerp = 0;
        counter->score = balance;
        counter->scoretemp = balance + kFreeCoins;
        TotalCurrency::cashCounterBool = true;
        counter->UpdateCurrency();
    }
}

void AdManager::PayAdmobReward(uint64_t show) {
    // If show 3 is owed, the first callback carrying 3 pays and a repeat finds 0 and is ignored.
    // The test for 0 is needed because 0 also means that nothing is owed, and would otherwise
    // match.
    if (show == 0 || show != admobUnpaid_) {
        rv::Log::Warn("AdManager: an AdMob reward for a video already paid or not shown; ignored");
        return;
    }
    // The debt is cleared before paying, so a second callback cannot be paid whatever the reward
    // code sets off.
    admobUnpaid_ = 0;
    GiveReward();
}

// Pays the feature named by the last request and does nothing for an unknown name. It makes no
// check of its own that a video is owed; PayAdmobReward and OnSecondNetworkShowComplete do that
// before they call it.
void AdManager::GiveReward() {
    if (rewardCallerName == "freecoins") {
        PayFreeCoins();
    } else if (rewardCallerName == "liferevive") {
        if (auto* gpm = GamePlayManager::Instance()) gpm->LifeReviveGiven();
        else rv::Log::Warn("AdManager: a revive was paid with no driving scene; ignored");
    } else if (rewardCallerName == "doublecoin") {
        if (auto* dc = KestorDoubleCoin::Static()) dc->DoubleCoinsGiven();
        else rv::Log::Warn("AdManager: doubled coins were paid with no double-coins panel; ignored");
    }
}

bool AdManager::UpdateRewardVieoAvailableStatus() {
    // Until AdMob has started, the second network's flag alone decides the answer.
    if (!isAdmobInitialized) isVideoAvailableToShow = isSecondNetworkRewardedAvailable;
    else if (rewardBasedVideo && rewardBasedVideo->CanShowAd()) isVideoAvailableToShow = true;
    return isVideoAvailableToShow;
}

bool AdManager::NetworkStatsCheck() const {
    // The simulated networks stand in for the internet: connected unless configured offline.
    return !Config().offline;
}

void AdManager::RequestAdmobRewardBasedVideo() {
    // The held advert goes before the new one is requested, so until the load succeeds there is no
    // AdMob video and requests turn to the second network.
    if (rewardBasedVideo) {
        rewardBasedVideo->Destroy();
        rewardBasedVideo.reset();
    }
    if (!admob_) return;
    rv::ads::AdMobNetwork* net = admob_.get();
    rv::Handle<AdManager> self(this);
    net->LoadRewarded(
        Trimmed(rewardedAdsId), CreateAdRequest(),
        [net, self](std::shared_ptr<rv::ads::AdMobAd> ad, std::optional<rv::ads::AdMobError> error) {
            // The advert and the error are captured by value; the shared pointer keeps the advert
            // alive until the job runs.
            net->ExecuteInUpdate([self, ad, error] {
                AdManager* m = self.Get();
                if (!m || error || !ad) return;  // a failed load is not retried
                m->rewardBasedVideo = ad;
                m->RegisterEventHandlers(ad);
            });
        });
}

// Called for each advert that loads, of either kind. The kind decides what closing does: both load
// a successor, but a rewarded advert may also have to inform the double-coins panel, while an
// interstitial lowers its flag.
void AdManager::RegisterEventHandlers(const std::shared_ptr<rv::ads::AdMobAd>& ad) {
    rv::ads::AdMobNetwork* net = admob_.get();
    if (!net) return;
    rv::Handle<AdManager> self(this);
    // Every event comes from AdMob's thread; even the ones that do nothing are brought to
    // the main thread first, so a later handler with work in it is safe by construction.
    auto onMain = [net](std::function<void()> f) { return [net, f] { net->ExecuteInUpdate(f); }; };
    // This handler and the one for failed content take an argument, so they are written out;
    // onMain builds callables without parameters.
    ad->OnAdPaid = [net](const rv::ads::AdMobAdValue&) { net->ExecuteInUpdate([] {}); };
    ad->OnAdImpressionRecorded = onMain([] {});
    ad->OnAdClicked = onMain([] {});
    ad->OnAdFullScreenContentOpened = onMain([] {});
    ad->OnAdFullScreenContentFailed = [net](const rv::ads::AdMobError&) { net->ExecuteInUpdate([] {}); };
    if (ad->kind() == rv::ads::AdMobAd::Kind::Rewarded) {
        ad->OnAdFullScreenContentClosed = onMain([self] {
            AdManager* m = self.Get();
            if (!m) return;
            // The caller is read at closing time because the advert was loaded before anyone had
            // asked for it. The cancel call is made on each such close, watched to the end or not;
            // the doubled coins come separately, through the reward callback.
            if (rewardCallerName == "doublecoin") {
                if (auto* dc = KestorDoubleCoin::Static()) dc->CancelDialouge();
            }
            m->RequestAdmobRewardBasedVideo();
        });
    } else {
        ad->OnAdFullScreenContentClosed = onMain([self] {
            AdManager* m = self.Get();
            if (!m) return;
            isAdmobInterstitialShow = false;
            // RequestInterstitial keeps a held advert until its replacement arrives, so the used
            // one is dropped here first.
            if (m->interstitial) {
                m->interstitial->Destroy();
                m->interstitial.reset();
            }
            m->RequestInterstitial();
        });
    }
}

void AdManager::ShowAdmobRewardedVideoAds() {
    // The test is repeated because this method is also listed in Methods() and can be reached
    // without the mediation.
    if (!rewardBasedVideo || !rewardBasedVideo->CanShowAd()) return;
    rv::ads::AdMobNetwork* net = admob_.get();
    rv::Handle<AdManager> self(this);
    // The callback carries the number of its own show, so a late reward for show 3 cannot settle
    // show 4. The debt is noted before Show so that the reward finds it in place.
    const uint64_t show = admobUnpaid_ = AnnounceShow();
    rewardBasedVideo->Show([net, self, show](const rv::ads::AdMobReward&) {
        net->ExecuteInUpdate([self, show] {
            if (AdManager* m = self.Get()) m->PayAdmobReward(show);
        });
    });
}

void AdManager::ShowSecondNetworkRewardedAd() {
    if (!isSecondNetworkRewardedAvailable || !second_) return;
    // The show is announced before it starts, so whichever listener call comes first finds the
    // number set.
    secondUnpaid_ = AnnounceShow();
    second_->Show(_adRewardedUnitId, this);
    // One loaded video serves one show; the flag rises again only when OnSecondNetworkAdLoaded
    // reports a new one.
    isSecondNetworkRewardedAvailable = false;
}

void AdManager::LoadSecondNetworkAd() {
    if (second_) second_->Load(_adRewardedUnitId, this);
}

void AdManager::OnSecondNetworkAdLoaded(const std::string& placementId) {
    // Availability is tracked for the configured placement alone, so answers for others are
    // dropped.
    if (placementId != _adRewardedUnitId) return;
    isSecondNetworkRewardedAvailable = true;
    UpdateRewardVieoAvailableStatus();
}

void AdManager::OnSecondNetworkAdFailedToLoad(const std::string& placementId,
                                              rv::ads::SecondNetworkLoadError error,
                                              const std::string& message) {
    // Only a failure of the configured placement lowers the flag, but failures of all placements
    // are logged.
    if (placementId == _adRewardedUnitId) isSecondNetworkRewardedAvailable = false;
    rv::Log::Warn("Error loading Ad Unit {}: {} - {}", placementId, rv::ads::ErrorName(error), message);
}

void AdManager::OnSecondNetworkShowFailure(const std::string& placementId,
                                           rv::ads::SecondNetworkShowError error,
                                           const std::string& message) {
    if (placementId == _adRewardedUnitId) secondUnpaid_ = 0;  // that show is over, unwatched
    rv::Log::Warn("Error showing Ad Unit {}: {} - {}", placementId, rv::ads::ErrorName(error), message);
}

// Starts and clicks change no state; payment depends on the completion call.
void AdManager::OnSecondNetworkShowStart(const std::string&) {}
void AdManager::OnSecondNetworkShowClick(const std::string&) {}

void AdManager::OnSecondNetworkShowComplete(const std::string& placementId,
                                            rv::ads::SecondNetworkCompletion state) {
    // The debt is read before the next line clears it. Clearing happens for each end state, so a
    // skipped show also leaves nothing owed, and a repeated completion finds 0 and goes unpaid.
    const bool owed = placementId == _adRewardedUnitId && secondUnpaid_ != 0;
    if (placementId == _adRewardedUnitId) secondUnpaid_ = 0;
    if (placementId == _adRewardedUnitId && state == rv::ads::SecondNetworkCompletion::Completed) {
        if (!owed) {
            rv::Log::Warn(
                "AdManager: a second-network completion for a video already paid or not shown; "
                "ignored");
            return;
        }
        GiveReward();
        // The flag is lowered before the next load is requested, so the video just used is not
        // offered again.
        isSecondNetworkRewardedAvailable = false;
        LoadSecondNetworkAd();
        return;
    }
    // A skip pays nothing. Only the double-coins panel is told of it; the other callers get no
    // call.
    if (state == rv::ads::SecondNetworkCompletion::Skipped && placementId == _adRewardedUnitId &&
        rewardCallerName == "doublecoin") {
        if (auto* dc = KestorDoubleCoin::Static()) dc->CancelDialouge();
    }
}

// --- Interstitials ----------------------------------------------------------------------

void AdManager::ShowInterstialStartMediation() {
    isAdmobInterstitialShow = true;
    // A held interstitial is shown at once and settles the request, so the flag raised above is
    // lowered again. No show number is needed, as nothing is paid for it.
    if (interstitial && interstitial->CanShowAd()) {
        isAdmobInterstitialShow = false;
        interstitial->Show();
    } else {
        // The advert loaded here is only held when it arrives, not shown; a later call shows it.
        RequestInterstitial();
    }
}
// The pause and plain variants share the start variant's path, so a change there affects all
// three.
void AdManager::ShowInterstialPauseMediation() { ShowInterstialStartMediation(); }
void AdManager::ShowJustInterstitial() { ShowInterstialStartMediation(); }
// Only the flag is lowered; an interstitial that is held or on screen is left as it is.
void AdManager::HideInterstitial() { isAdmobInterstitialShow = false; }

void AdManager::RequestInterstitial() {
    if (!admob_) return;
    rv::ads::AdMobNetwork* net = admob_.get();
    rv::Handle<AdManager> self(this);
    net->LoadInterstitial(
        interstialAdsId, CreateAdRequest(),
        [net, self](std::shared_ptr<rv::ads::AdMobAd> ad, std::optional<rv::ads::AdMobError> error) {
            net->ExecuteInUpdate([self, ad, error] {
                AdManager* m = self.Get();
                if (!m || error || !ad) return;
                // The old advert is dropped only once its replacement is here, so a failed load
                // leaves it held. This also covers two overlapping requests: the later arrival
                // replaces the earlier.
                if (m->interstitial) m->interstitial->Destroy();
                m->interstitial = ad;
                m->RegisterEventHandlers(ad);
            });
        });
}

void AdManager::InitializeInterstitial() {
    // Unlike RequestInterstitial, this drops the held advert immediately, so none can be shown
    // until the new load succeeds.
    if (interstitial) {
        interstitial->Destroy();
        interstitial.reset();
    }
    RequestInterstitial();
}

// --- Names and dump ---------------------------------------------------------------------

const rv::MethodTable& AdManager::Methods() const {
    // The table is built once, on the first call, on top of the base class's entries. Renaming a
    // method that is called by name means changing the string at its caller too.
    static const rv::MethodTable table(
        rv::Behaviour::Methods(),
        {RV_METHOD(AdManager, DelayAdmobInitialize), RV_METHOD(AdManager, InitializeAds),
         RV_METHOD(AdManager, RequestAdmobRewardBasedVideo), RV_METHOD(AdManager, ShowAdmobRewardedVideoAds),
         RV_METHOD(AdManager, ShowSecondNetworkRewardedAd), RV_METHOD(AdManager, LoadSecondNetworkAd),
         RV_METHOD(AdManager, GiveReward), RV_METHOD(AdManager, ShowInterstialStartMediation),
         RV_METHOD(AdManager, ShowInterstialPauseMediation), RV_METHOD(AdManager, ShowJustInterstitial),
         RV_METHOD(AdManager, HideInterstitial), RV_METHOD(AdManager, RequestInterstitial),
         RV_METHOD(AdManager, InitializeInterstitial), RV_METHOD(AdManager, ShowBanner),
         RV_METHOD(AdManager, HideBanner), RV_METHOD(AdManager, ShowAdaptiveBanner),
         RV_METHOD(AdManager, HideAdaptiveBanner), RV_METHOD(AdManager, ShowRectBanner),
         RV_METHOD(AdManager, HideRectBanner)});
    return table;
}

void AdManager::Describe(nlohmann::json& out) const {
    // Reports whether an advert could be shown now: one that is held but can no longer be shown
    // reads false.
    out["rewardedHeld"] = rewardBasedVideo && rewardBasedVideo->CanShowAd();
    out["interstitialHeld"] = interstitial && interstitial->CanShowAd();
}

}  // namespace game
