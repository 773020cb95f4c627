// The one advertising component: starts AdMob and the second ad network, keeps one rewarded
// advert loaded on each, shows a rewarded advert when a feature asks for one under its
// caller name ("freecoins", "liferevive", "doublecoin") and hands that feature its reward or
// its no-video message. Also the AdMob interstitials and six banner calls that never have a
// banner. It lives on an object that survives every scene load; every answer of a network
// reaches the game's state on the main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/SceneSingleton.h"
#include "kits/ads/AdMobNetwork.h"
#include "kits/ads/AdsConfig.h"
#include "kits/ads/SecondNetwork.h"

namespace game {

class AdvertPage;

class AdManager : public rv::Behaviour,
                  public rv::SceneSingleton<AdManager>,
                  public rv::ads::SecondNetworkInitListener,
                  public rv::ads::SecondNetworkLoadListener,
                  public rv::ads::SecondNetworkShowListener {
public:
    // --- Process-wide state -------------------------------------------------------------------
    // The registered manager; when none is, the loaded objects are searched and the one found
    // is kept alive across scene loads. Null when no manager exists.
    static AdManager* Instance();
    inline static bool isSecondNetworkRewardedAvailable = false;
    inline static bool ShadowBool = false;  // the device has more than 6095 MB of memory
    inline static bool isAdmobInitialized = false;
    inline static bool isAdmobInterstitialShow = false;
    inline static bool CanWatchedReward = true;  // false while the free-coins cool-down runs
    inline static bool isVideoAvailableToShow = false;
    inline static std::string rewardCallerName;
    static void ResetStatics();  // the values of a fresh process, configuration too (tests)
    // Raised (sender "freecoins") when a free-coins video was asked for and none is ready,
    // after the main menu was told to show its no-video message.
    inline static rv::Event<const std::string&> FreeCoinsNoVideo;
    // The main menu's no-video message (whichever free-coins button asked) and the event.
    static void ShowFreeCoinsNoVideo();

    // The configuration a new manager starts its networks with (read from
    // assets/ads/config.json on first use unless set); SetAdsEnabled(false) is --no-ads.
    static const rv::ads::AdsConfig& Config();
    static void SetConfig(const rv::ads::AdsConfig& config);
    static void SetAdsEnabled(bool on);
    static bool adsEnabled();

    // --- Settings of the component (from the configuration) ---------------------------------
    std::string _secondNetworkGameId;
    std::string _adRewardedUnitId = "rewardedVideo";
    std::string rewardedAdsId;    // trimmed at each use
    std::string interstialAdsId;  // used exactly as configured

    // --- Held adverts -----------------------------------------------------------------------
    std::shared_ptr<rv::ads::AdMobAd> rewardBasedVideo, interstitial;

    // --- Rewarded adverts -------------------------------------------------------------------
    void showRewardedVideoMediation(const std::string& callerName);
    void GiveReward();
    bool UpdateRewardVieoAvailableStatus();
    bool NetworkStatsCheck() const;
    void RequestAdmobRewardBasedVideo();
    void ShowAdmobRewardedVideoAds();
    void ShowSecondNetworkRewardedAd();
    void LoadSecondNetworkAd();

    // --- Interstitials ----------------------------------------------------------------------
    void ShowInterstialStartMediation();
    void ShowInterstialPauseMediation();
    void ShowJustInterstitial();
    void HideInterstitial();
    void RequestInterstitial();
    void InitializeInterstitial();
    static rv::ads::AdMobRequest CreateAdRequest() { return {}; }

    // --- Banners: no banner is ever created, so each does nothing ----------------------------
    void ShowBanner() {}
    void HideBanner() {}
    void ShowAdaptiveBanner() {}
    void HideAdaptiveBanner() {}
    void ShowRectBanner() {}
    void HideRectBanner() {}

    // --- Start-up ---------------------------------------------------------------------------
    void InitializeAds();
    void DelayAdmobInitialize();
    void HandleInitCompleteAction(const rv::ads::AdMobInitStatus& status);
    void RegisterEventHandlers(const std::shared_ptr<rv::ads::AdMobAd>& ad);

    // --- The second network's listener calls (main thread) -----------------------------------
    void OnInitializationComplete() override;
    void OnInitializationFailed(rv::ads::SecondNetworkInitError error, const std::string& message) override;
    void OnSecondNetworkAdLoaded(const std::string& placementId) override;
    void OnSecondNetworkAdFailedToLoad(const std::string& placementId, rv::ads::SecondNetworkLoadError error,
                                       const std::string& message) override;
    void OnSecondNetworkShowFailure(const std::string& placementId, rv::ads::SecondNetworkShowError error,
                                    const std::string& message) override;
    void OnSecondNetworkShowStart(const std::string& placementId) override;
    void OnSecondNetworkShowClick(const std::string& placementId) override;
    void OnSecondNetworkShowComplete(const std::string& placementId,
                                     rv::ads::SecondNetworkCompletion state) override;

    // The networks (null before start-up, and with adverts off); tests drive them.
    rv::ads::AdMobNetwork* admob() const { return admob_.get(); }
    rv::ads::SecondNetwork* secondNetwork() const { return second_.get(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    const rv::MethodTable& Methods() const override;
    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "AdManager"; }

private:
    // A watched video pays once: each show gets a number, and a network's reward is paid
    // only for the show of its own that is still unpaid. A repeated callback, or a network
    // answering for a show it did not make, finds nothing owed.
    uint64_t AnnounceShow() { return ++lastShow_; }
    void PayAdmobReward(uint64_t show);
    void PayFreeCoins();
    uint64_t lastShow_ = 0;
    uint64_t admobUnpaid_ = 0;   // the AdMob show whose reward is still owed (0: none)
    uint64_t secondUnpaid_ = 0;  // the second network's show still owed (0: none)

    bool registered_ = false;  // this is the process's manager (not a removed duplicate)
    std::unique_ptr<rv::ads::AdMobNetwork> admob_;
    std::unique_ptr<rv::ads::SecondNetwork> second_;
    rv::Handle<AdvertPage> page_;
};

}  // namespace game
