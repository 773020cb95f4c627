// The driving test scene with the ad manager and its two simulated networks, configured in
// the test: adverts of 1 s, AdMob answering loads after 0.2 s, the second network after 0.3 s.
#pragma once
#include "engine/core/GameObject.h"
#include "game/ads/AdBootstrap.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdvertPage.h"
#include "game/ads/RewardedVideoTimeManager.h"
#include "tests/game/driving/DrivingFixture.h"

using namespace game;

namespace gametest {

class AdsFixture : public DrivingFixture {
protected:
    void SetUp() override {
        DrivingFixture::SetUp();
        AdManager::ResetStatics();
        RewardedVideoTimeManager::ResetStatics();
        config.admobRewardedUnitId = "rewarded-unit";
        config.admobInterstitialUnitId = "interstitial-unit";
        config.secondNetworkGameId = "game";
        config.admob.loadDelay = 0.2f;
        config.secondNetwork.loadDelay = 0.3f;
        config.admob.advertSeconds = 1;
        config.secondNetwork.advertSeconds = 1;
        config.secondNetwork.skippable = true;
    }
    void TearDown() override {
        DrivingFixture::TearDown();
        AdManager::ResetStatics();
        RewardedVideoTimeManager::ResetStatics();
    }
    // Loads the scene with an ad manager and lets both networks load (about 1 s).
    void LoadWithAds() {
        AdManager::SetConfig(config);
        Load();
        ads = AdBootstrap::EnsureManager();
        Seconds(1.2);
    }
    AdvertPage* page() {
        rv::GameObject* g = rv::GameObject::Find("AdvertPage");
        return g ? g->GetComponent<AdvertPage>() : nullptr;
    }
    std::string ShowingNetwork() {
        auto j = AdvertPage::ShowingJson();
        return j.is_null() ? "" : j["network"].get<std::string>();
    }
    // Watches the advert on screen to its end and closes it; a frame more brings the result.
    void WatchAndClose() {
        Until(
            [&] {
                auto j = AdvertPage::ShowingJson();
                return j.is_object() && j["closeShown"] == true;
            },
            5.0);
        page()->Close();
        Frames(3);
    }

    rv::ads::AdsConfig config;
    AdManager* ads = nullptr;
};

}  // namespace gametest
