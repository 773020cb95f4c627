#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/ads/CoinPurchase.h"
#include "game/ads/KestorDoubleCoin.h"
#include "game/ads/WatchVideoManager.h"
#include "game/core/CoinBank.h"
#include "game/core/GameKeys.h"
#include "tests/game/ads/AdsFixture.h"

using namespace game;

namespace {

using rv::Settings;

class AdManagerTest : public gametest::AdsFixture {
protected:
    // A phone run that earned `coins` has ended: the double-coins offer is up.
    void EndRunWith(int coins) {
        // The coins are set directly instead of being collected on the road, so the run's pay is
        // an exact number.
        GamePlayManager::totalCoins = coins;
        gm().MissionEnd();
        Frames(1);
        // A failed ASSERT leaves only this helper, not the test that called it; the same holds for
        // CrashToOffer.
        ASSERT_TRUE(Shown(scene.doubleCoin.DoubleCoin));
    }
    // A fatal crash and the revive offer open.
    void CrashToOffer() {
        Seconds(3.2);  // with LoadWithAds's 1.2 s the countdown is over
        car->DisableController();
        Until([&] { return Shown(scene.revive.RevieDialouge); }, 2.0);
        // Repeats the awaited condition, so that a wait which ran out its 2 s is reported as a
        // failure.
        ASSERT_TRUE(Shown(scene.revive.RevieDialouge));
    }
};

}  // namespace

TEST_F(AdManagerTest, BothNetworksStartAndAdmobIsPreferredWhileTheSecondStaysLoaded) {
    Settings::SetInt(GameKeys::TotalCurrency, 100);
    LoadWithAds();
    EXPECT_TRUE(AdManager::isAdmobInitialized);
    EXPECT_TRUE(AdManager::isSecondNetworkRewardedAvailable);
    ads->showRewardedVideoMediation("freecoins");
    EXPECT_EQ(ShowingNetwork(), "AdMob");
    EXPECT_EQ(AdManager::rewardCallerName, "freecoins");
    WatchAndClose();
    EXPECT_EQ(ShowingNetwork(), "");
    // Only the advert that was shown is used up; the second network keeps its own for the next
    // request.
    EXPECT_TRUE(AdManager::isSecondNetworkRewardedAvailable);
    // Free coins outside the menu: 500 coins, and the cool-down is stored for the menu.
    EXPECT_EQ(Settings::GetInt(GameKeys::TotalCurrency), 600);
    // The reward closes the free-coins offer, and the stored text must parse back into a moment or
    // the menu could not work out the time left.
    EXPECT_FALSE(AdManager::CanWatchedReward);
    EXPECT_TRUE(RewardedVideoTimeManager::ParseMoment(Settings::GetString(GameKeys::Time)).has_value());
}

TEST_F(AdManagerTest, TheGameIsPausedWhileAnAdvertShowsAndResumesWhenItCloses) {
    LoadWithAds();
    ASSERT_FLOAT_EQ(rv::Time::TimeScale(), 1.0f);
    ads->showRewardedVideoMediation("freecoins");
    const double before = rv::Time::GameTime();
    // Half of the 1 s advert, so the page is still counting down and cannot be closed yet.
    Seconds(0.5);
    EXPECT_FLOAT_EQ(rv::Time::TimeScale(), 0.0f);
    EXPECT_EQ(rv::AudioListener::volume, 0.0f);
    // Game time stands still at scale 0, so the page's countdown must not depend on it or the
    // advert could never be closed.
    EXPECT_DOUBLE_EQ(rv::Time::GameTime(), before);
    // The close control comes with the end of the advert's own (unscaled) countdown.
    auto j = AdvertPage::ShowingJson();
    EXPECT_EQ(j["closeShown"], false);
    page()->Close();  // too early: nothing happens
    EXPECT_EQ(ShowingNetwork(), "AdMob");
    WatchAndClose();
    EXPECT_FLOAT_EQ(rv::Time::TimeScale(), 1.0f);
    EXPECT_EQ(rv::AudioListener::volume, 1.0f);
}

TEST_F(AdManagerTest, SkippedSecondNetworkViewGrantsNothingCancelsTheDoublingAndIsNotReloaded) {
    // With AdMob left without adverts, the request has to fall through to the second network.
    config.admob.fill = false;
    Settings::SetInt(GameKeys::TotalCurrency, 100);
    LoadWithAds();
    ASSERT_TRUE(AdManager::isSecondNetworkRewardedAvailable);
    EndRunWith(40);
    // The run's 40 coins are paid when the mission ends (100 + 40), before the doubling offer is
    // answered; the advert only adds to them.
    ASSERT_EQ(Settings::GetInt(GameKeys::TotalCurrency), 140);
    scene.doubleCoin.kestorDoubleCoin->WatchVideoDoublCoin();
    ASSERT_EQ(ShowingNetwork(), "SecondNetwork");
    // The flag drops as soon as the advert is shown, not when it closes.
    EXPECT_FALSE(AdManager::isSecondNetworkRewardedAvailable);
    Frames(2);
    page()->Skip();
    Frames(3);
    EXPECT_EQ(Settings::GetInt(GameKeys::TotalCurrency), 140);
    EXPECT_TRUE(Shown(scene.doubleCoin.finishMenu));
    EXPECT_EQ(scene.doubleCoin.kestorDoubleCoin->GameCompleteEarnScore->text, "40");  // the cancel step ran
    // The second network answers a load after 0.3 s, so a reload started by the skip would have
    // arrived by now.
    Seconds(2);
    EXPECT_FALSE(AdManager::isSecondNetworkRewardedAvailable);
    // Nothing left to show: the panel's no-video message.
    ads->showRewardedVideoMediation("doublecoin");
    EXPECT_TRUE(Shown(scene.doubleCoin.kestorDoubleCoin->RewardErrorDialouge.Get()));
}

TEST_F(AdManagerTest, WatchedAdmobDoublingPaysOnceAndTheCloseKeepsShowingTheDoubledAmount) {
    Settings::SetInt(GameKeys::TotalCurrency, 100);
    LoadWithAds();
    EndRunWith(40);
    scene.doubleCoin.kestorDoubleCoin->WatchVideoDoublCoin();
    ASSERT_EQ(ShowingNetwork(), "AdMob");
    WatchAndClose();
    // 100 to start with, 40 for the run and 40 more for the doubling; a second payment on close
    // would make it 220.
    EXPECT_EQ(Settings::GetInt(GameKeys::TotalCurrency), 180);
    EXPECT_TRUE(Shown(scene.doubleCoin.finishMenu));
    EXPECT_EQ(scene.doubleCoin.kestorDoubleCoin->GameCompleteEarnScore->text, "80");
    EXPECT_EQ(scene.doubleCoin.kestorDoubleCoin->GameCompleteTotalScore->text, "180");
    // The best score keeps the 40 that were earned, not the doubled 80 on the panel.
    EXPECT_EQ(Settings::GetInt(GameKeys::BestScore), 40);
    // The close asked AdMob for the next advert.
    EXPECT_FALSE(ads->rewardBasedVideo && ads->rewardBasedVideo->CanShowAd());
    // AdMob needs 0.2 s to answer the load that the close started, so half a second is enough for
    // the next advert.
    Seconds(0.5);
    EXPECT_TRUE(ads->rewardBasedVideo && ads->rewardBasedVideo->CanShowAd());
}

TEST_F(AdManagerTest, InterstitialShowsOnlyOnTheCallAfterItsLoadAndAnotherIsRequestedOnClose) {
    LoadWithAds();
    // Nothing is loaded yet, so this call shows no advert and leaves the flag raised. The next
    // call finds the advert that arrived meanwhile, shows it and lowers the flag.
    ads->ShowInterstialStartMediation();
    EXPECT_TRUE(AdManager::isAdmobInterstitialShow);
    Seconds(1);
    EXPECT_EQ(ShowingNetwork(), "");  // it arrived but is not shown by itself
    ads->ShowInterstialStartMediation();
    EXPECT_EQ(ShowingNetwork(), "AdMob");
    EXPECT_FALSE(AdvertPage::ShowingJson()["rewarded"].get<bool>());
    EXPECT_FALSE(AdManager::isAdmobInterstitialShow);
    WatchAndClose();
    // A shown interstitial is let go on close, and the one requested in its place appears after
    // the load delay.
    EXPECT_FALSE(ads->interstitial);
    Seconds(0.5);
    ASSERT_TRUE(ads->interstitial);
    EXPECT_TRUE(ads->interstitial->CanShowAd());
    ads->HideInterstitial();
    EXPECT_FALSE(AdManager::isAdmobInterstitialShow);
}

TEST_F(AdManagerTest, AvailabilityIsNeverLoweredOnceAdmobIsUpAndHadAnAdvert) {
    // Leaves AdMob as the only source, so the answers below cannot come from the second network.
    config.secondNetwork.fill = false;
    LoadWithAds();
    EXPECT_TRUE(ads->UpdateRewardVieoAvailableStatus());
    config.admob.fill = false;  // (the running network keeps its own copy)
    ads->showRewardedVideoMediation("other");
    EXPECT_TRUE(ads->UpdateRewardVieoAvailableStatus());  // shown: none showable, still true
    WatchAndClose();
    // Drops the held advert by hand. The status stays true even so: it says that AdMob is up and
    // has had an advert, not that one can be shown at this moment.
    ads->rewardBasedVideo.reset();
    EXPECT_TRUE(ads->UpdateRewardVieoAvailableStatus());  // none held: still true
}

TEST_F(AdManagerTest, ReviveIsPaidOncePerOfferAndTheOfferWaitsBehindTheAdvert) {
    config.admob.advertSeconds = 4;  // longer than the offer's 3 s
    LoadWithAds();
    CrashToOffer();
    gm().LifeRewardVideoCall();
    ASSERT_EQ(ShowingNetwork(), "AdMob");
    // Longer than both the 3 s offer and the 4 s advert, so an offer that kept counting behind the
    // advert would have ended the run by now.
    Seconds(4.2);
    EXPECT_TRUE(Shown(scene.revive.RevieDialouge));  // did not run out behind the advert
    EXPECT_FALSE(gm().runEnded());
    WatchAndClose();
    // The reward closes the offer, takes back the finished state and returns control of the car.
    EXPECT_FALSE(Shown(scene.revive.RevieDialouge));
    EXPECT_FALSE(GamePlayManager::isFinished);
    EXPECT_TRUE(car->canControl);

    // The second crash ends the run; a late second payment reopens nothing.
    car->DisableController();
    Seconds(2.5);
    ASSERT_TRUE(gm().runEnded());
    // Calls the payment directly, as if an answer came in after the run was over; it must neither
    // restart the run nor bring the offer back.
    ads->GiveReward();
    EXPECT_TRUE(gm().runEnded());
    EXPECT_TRUE(GamePlayManager::isFinished);
    EXPECT_FALSE(Shown(scene.revive.RevieDialouge));
}

TEST_F(AdManagerTest, WithAdvertsOffEveryOfferShowsItsNoVideoMessage) {
    AdManager::SetAdsEnabled(false);
    LoadWithAds();
    EXPECT_FALSE(AdManager::isAdmobInitialized);
    EXPECT_FALSE(AdManager::isSecondNetworkRewardedAvailable);
    std::vector<std::string> freeCoins;
    AdManager::FreeCoinsNoVideo.Subscribe(this, [&](const std::string& s) { freeCoins.push_back(s); });
    ads->showRewardedVideoMediation("freecoins");
    // A caller name without a message of its own raises no event, so the list below holds just the
    // one entry.
    ads->showRewardedVideoMediation("somethingelse");
    EXPECT_EQ(freeCoins, std::vector<std::string>{"freecoins"});

    CrashToOffer();
    gm().LifeRewardVideoCall();
    // The revive offer has no panel for this and borrows the double-coins one; the run then ends
    // within the next 2.1 s.
    EXPECT_TRUE(Shown(scene.doubleCoin.RewardErrorDialouge));
    Seconds(2.1);
    EXPECT_TRUE(gm().runEnded());
    // The event is static and the listener writes to a local vector, so it has to be removed
    // before the test returns.
    AdManager::FreeCoinsNoVideo.UnsubscribeAll(this);
}

TEST_F(AdManagerTest, OfflineConfigurationGivesTheNoConnectionMessages) {
    config.offline = true;
    LoadWithAds();
    EXPECT_FALSE(ads->NetworkStatsCheck());
    EndRunWith(40);
    scene.doubleCoin.kestorDoubleCoin->WatchVideoDoublCoin();
    // Being offline opens the connection message, a different panel from the RewardErrorDialouge
    // used when there is no video.
    EXPECT_TRUE(Shown(scene.doubleCoin.WifiErrorDialouge));
    EXPECT_EQ(ShowingNetwork(), "");
}

TEST_F(AdManagerTest, ASecondManagerRemovesItselfButStillClearsTheFlagsAndTheTimeScale) {
    LoadWithAds();
    ASSERT_TRUE(AdManager::isAdmobInitialized);
    // A scale other than 1, so that the reset by the second manager can be seen.
    rv::Time::SetTimeScale(0.5f);
    rv::GameObject* dup = rv::GameObject::Create("AdManager2");
    dup->AddComponent<AdManager>();
    Frames(1);
    // The first manager stays the instance, although the newcomer has lowered the static flags
    // they share.
    EXPECT_EQ(AdManager::Instance(), ads);
    EXPECT_FALSE(AdManager::isAdmobInitialized);
    EXPECT_FALSE(AdManager::isSecondNetworkRewardedAvailable);
    EXPECT_FLOAT_EQ(rv::Time::TimeScale(), 1.0f);
    EXPECT_EQ(rv::GameObject::Find("AdManager2"), nullptr);
    // Banners never exist; every call is harmless.
    ads->ShowBanner(), ads->HideBanner(), ads->ShowAdaptiveBanner(), ads->HideAdaptiveBanner();
    ads->ShowRectBanner(), ads->HideRectBanner();
}

TEST_F(AdManagerTest, TheManagerSurvivesASceneLoad) {
    LoadWithAds();
    ASSERT_TRUE(rv::SceneManager::LoadImmediately("Level1"));
    Frames(1);
    EXPECT_EQ(AdManager::Instance(), ads);
    EXPECT_TRUE(AdManager::isAdmobInitialized);
    // A request after the load shows that the manager still holds a working advert, not just that
    // its flags remain set.
    ads->showRewardedVideoMediation("freecoins");
    EXPECT_EQ(ShowingNetwork(), "AdMob");
}

TEST_F(AdManagerTest, StoreAndMenuWatchButtonsAskForFreeCoinsAndOtherEntriesDoNothing) {
    Settings::SetInt(GameKeys::UnlockAllCars, 1);
    Settings::SetInt(GameKeys::UnlockAllLocation, 1);
    LoadWithAds();
    rv::GameObject* store = rv::GameObject::Create("CoinStore");
    auto* purchase = store->AddComponent<CoinPurchase>();
    auto* watch = store->AddComponent<WatchVideoManager>();
    Frames(1);
    EXPECT_EQ(CoinPurchase::Static(), purchase);
    // With all cars and all locations unlocked beforehand, the store marks the whole game as
    // unlocked within its first frame.
    EXPECT_EQ(Settings::GetInt(GameKeys::UnlockAllGame), 1);

    // A buy entry shows no advert and leaves the caller name empty.
    purchase->GetCoins("Btn_Store_Buy_1000");
    EXPECT_EQ(ShowingNetwork(), "");
    EXPECT_EQ(AdManager::rewardCallerName, "");
    purchase->GetCoins("Btn_Store_Watch_Now");
    EXPECT_EQ(ShowingNetwork(), "AdMob");
    EXPECT_EQ(AdManager::rewardCallerName, "freecoins");
    WatchAndClose();
    // Cleared so that the name checked below can only come from the menu's watch button.
    AdManager::rewardCallerName.clear();
    watch->WatchVideoAds();  // the second network's advert now (AdMob's next one is loading)
    EXPECT_EQ(ShowingNetwork(), "SecondNetwork");
    EXPECT_EQ(AdManager::rewardCallerName, "freecoins");
}

// The SDK's thread running free (answers whenever they are ready, as on a phone): every
// reward still changes game state on the main thread only (the TSan run checks this).
TEST_F(AdManagerTest, WithTheSdkThreadRunningFreeRewardsAreStillPaidOnTheMainThread) {
    config.pacedDelivery = false;
    // Frames with a pause each, so the free-running thread gets its turn.
    auto until = [&](const std::function<bool()>& done) {
        // At most 5000 rounds of at least 1 ms each. Running out is not an error here, so the
        // callers check the condition again afterwards.
        for (int i = 0; i < 5000 && !done(); ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    Settings::SetInt(GameKeys::TotalCurrency, 100);
    // The steps of LoadWithAds without its fixed 1.2 s of frames, which would not ensure that a
    // free-running thread has answered.
    AdManager::SetConfig(config);
    Load();
    ads = AdBootstrap::EnsureManager();
    until([&] { return ads->rewardBasedVideo && ads->rewardBasedVideo->CanShowAd(); });
    ASSERT_TRUE(AdManager::isAdmobInitialized);
    ads->showRewardedVideoMediation("freecoins");
    ASSERT_EQ(ShowingNetwork(), "AdMob");
    Until(
        [&] {
            auto j = AdvertPage::ShowingJson();
            return j.is_object() && j["closeShown"] == true;
        },
        5.0);
    page()->Close();
    // Read the reward's state every frame while the SDK thread may still be delivering.
    until([&] { return CoinBank::Balance() == 600 && !AdManager::CanWatchedReward; });
    EXPECT_EQ(CoinBank::Balance(), 600);
    EXPECT_FALSE(AdManager::CanWatchedReward);
    until([&] { return ads->rewardBasedVideo && ads->rewardBasedVideo->CanShowAd(); });
    EXPECT_TRUE(ads->rewardBasedVideo && ads->rewardBasedVideo->CanShowAd());
}

// One watched video pays once, whichever network answers and however often: a repeated
// completion and a completion for a show the network never made find nothing owed.
TEST_F(AdManagerTest, AWatchedVideoIsPaidOnceWhateverCallsBack) {
    config.admob.fill = false;
    Settings::SetInt(GameKeys::TotalCurrency, 100);
    LoadWithAds();
    ASSERT_TRUE(AdManager::isSecondNetworkRewardedAvailable);
    const auto completed = rv::ads::SecondNetworkCompletion::Completed;
    // A completion with no show of the second network's (AdMob's video, say) pays nothing.
    ads->OnSecondNetworkShowComplete(ads->_adRewardedUnitId, completed);
    EXPECT_EQ(Settings::GetInt(GameKeys::TotalCurrency), 100);
    EXPECT_EQ(Settings::GetString(GameKeys::Time), "");

    ads->showRewardedVideoMediation("freecoins");
    ASSERT_EQ(ShowingNetwork(), "SecondNetwork");
    WatchAndClose();
    EXPECT_EQ(Settings::GetInt(GameKeys::TotalCurrency), 600);
    EXPECT_FALSE(AdManager::CanWatchedReward);
    const std::string moment = Settings::GetString(GameKeys::Time);
    EXPECT_TRUE(RewardedVideoTimeManager::ParseMoment(moment).has_value());
    // The same completion again: nothing more.
    ads->OnSecondNetworkShowComplete(ads->_adRewardedUnitId, completed);
    Frames(2);
    EXPECT_EQ(Settings::GetInt(GameKeys::TotalCurrency), 600);
}
