/*
 * Drives an advert network frame by frame and checks the order of its callbacks and the thread
 * they come on. Each test builds a network from Config and moves its time on with Clock. Where the
 * advert is needed later, the load callback hands it over through ExecuteInUpdate, so the test's
 * own pointer is written on the main thread while Update runs. Tests that show an advert also
 * create a FakeSurface, which takes the view and ends it when End is called. Results written
 * straight from a network callback are atomic or locked, since that callback may run on another
 * thread.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "kits/ads/AdMobNetwork.h"
#include "tests/kits/ads/FakeSurface.h"

namespace {

using rv::ads::AdMobAd;
using rv::ads::AdMobError;
using rv::ads::AdMobNetwork;
using rv::ads::AdsConfig;

AdsConfig Config() {
    AdsConfig c;
    c.admobRewardedUnitId = "rewarded-unit";
    c.admobInterstitialUnitId = "interstitial-unit";
    // 0.5 s is about 30 frames of Clock, so the runs of 40 frames below leave room for the answer
    // to arrive.
    c.admob.loadDelay = 0.5f;
    return c;
}

// Frames of 1/60 s on the network's clock.
struct Clock {
    AdMobNetwork& net;
    double t = 0;
    void Frames(int n) {
        // Time moves on before the call, so the first Update gets 1/60 and not 0, and it carries
        // on from one Frames call to the next.
        for (int i = 0; i < n; ++i) net.Update(t += 1.0 / 60.0);
    }
};

}  // namespace

TEST(AdMobNetwork, LoadAnswersFromTheSdkThreadAfterTheDelayAndReachesTheGameOneFrameLater) {
    AdMobNetwork net(Config());
    Clock clock{net};
    const auto mainId = std::this_thread::get_id();
    std::atomic<bool> offMain{false};
    std::shared_ptr<AdMobAd> held;
    int frameHeld = -1, frame = 0;
    net.LoadRewarded("rewarded-unit", {}, [&](std::shared_ptr<AdMobAd> ad, std::optional<AdMobError> err) {
        offMain = std::this_thread::get_id() != mainId;
        // ad and err are copied because they are parameters of a callback that has returned by the
        // time the queued lambda runs.
        net.ExecuteInUpdate([&, ad, err] {
            EXPECT_EQ(std::this_thread::get_id(), mainId);
            EXPECT_FALSE(err);
            held = ad;
            frameHeld = frame;
        });
    });
    int dueFrame = -1;
    for (frame = 1; frame <= 40 && !held; ++frame) {
        clock.Frames(1);
        // The due frame is found by comparing times, not fixed at 30, because the sum of thirty
        // 1/60 steps may round to just under 0.5.
        if (dueFrame < 0 && clock.t >= 0.5) dueFrame = frame;
    }
    ASSERT_TRUE(held);
    EXPECT_TRUE(offMain);
    // Handed to the worker in the frame it is due, run by the game on the next frame.
    EXPECT_EQ(frameHeld, dueFrame + 1);
    EXPECT_TRUE(held->CanShowAd());
}

TEST(AdMobNetwork, LoadErrorsFollowTheConfiguration) {
    struct Case {
        const char* what;
        void (*change)(AdsConfig&);
        std::string unit;
    };
    // The first three cases change the configuration and the last two ask for a unit id that is
    // not the configured one. A single leading space is enough to make an id unknown.
    const Case cases[] = {
        {"offline", [](AdsConfig& c) { c.offline = true; }, "rewarded-unit"},
        {"no fill", [](AdsConfig& c) { c.admob.fill = false; }, "rewarded-unit"},
        {"failing", [](AdsConfig& c) { c.admob.failLoad = true; }, "rewarded-unit"},
        {"unknown unit", [](AdsConfig&) {}, "other-unit"},
        {"untrimmed unit", [](AdsConfig&) {}, " rewarded-unit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AdsConfig cfg = Config();
        c.change(cfg);
        AdMobNetwork net(cfg);
        Clock clock{net};
        std::atomic<int> answers{0};
        std::atomic<bool> gotAd{false}, gotError{false};
        net.LoadRewarded(c.unit, {}, [&](std::shared_ptr<AdMobAd> ad, std::optional<AdMobError> err) {
            gotAd = ad != nullptr;
            gotError = err.has_value();
            // Counted last, so once answers reads 1 both flags already hold that answer's values.
            ++answers;
        });
        clock.Frames(40);
        EXPECT_EQ(answers, 1);
        EXPECT_FALSE(gotAd);
        EXPECT_TRUE(gotError);
    }
}

TEST(AdMobNetwork, WatchedRewardedAdvertEarnsThenClosesOnTheSdkThreadAndCannotShowTwice) {
    // Declared before the network so that it is the current surface for the network's whole life.
    kitstest::FakeSurface surface;
    AdMobNetwork net(Config());
    Clock clock{net};
    std::shared_ptr<AdMobAd> ad;
    net.LoadRewarded("rewarded-unit", {}, [&](std::shared_ptr<AdMobAd> a, std::optional<AdMobError>) {
        net.ExecuteInUpdate([&, a] { ad = a; });
    });
    clock.Frames(40);
    ASSERT_TRUE(ad);

    const auto mainId = std::this_thread::get_id();
    std::mutex m;
    std::vector<std::string> seen;  // events in the order raised, "@main" when on the main thread
    auto note = [&](const char* what) {
        std::lock_guard lock(m);
        // The suffix lets one comparison check order and thread together: an event raised on the
        // main thread would no longer match its plain name.
        seen.push_back(std::string(what) + (std::this_thread::get_id() == mainId ? "@main" : ""));
    };
    ad->OnAdFullScreenContentOpened = [&] { note("opened"); };
    ad->OnAdFullScreenContentClosed = [&] { note("closed"); };
    ad->Show([&](const rv::ads::AdMobReward&) { note("reward"); });
    ASSERT_TRUE(surface.showing);
    EXPECT_TRUE(surface.showing->rewarded);
    EXPECT_FALSE(ad->CanShowAd());
    clock.Frames(1);
    surface.End(rv::ads::AdViewEnd::Completed);
    clock.Frames(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"opened", "reward", "closed"}));

    // A shown advert is spent: showing it again fails and presents nothing.
    std::atomic<bool> failed{false};
    ad->OnAdFullScreenContentFailed = [&](const AdMobError&) { failed = true; };
    ad->Show();
    clock.Frames(1);
    EXPECT_TRUE(failed);
    // End has already cleared the surface, so it would accept another view. A count still at 1
    // shows that the second Show never got as far as presenting.
    EXPECT_EQ(surface.presented, 1);
}

TEST(AdMobNetwork, DestroyedAdvertRaisesNoMoreEvents) {
    kitstest::FakeSurface surface;
    AdMobNetwork net(Config());
    Clock clock{net};
    std::shared_ptr<AdMobAd> ad;
    net.LoadInterstitial("interstitial-unit", {}, [&](std::shared_ptr<AdMobAd> a, std::optional<AdMobError>) {
        net.ExecuteInUpdate([&, a] { ad = a; });
    });
    clock.Frames(40);
    ASSERT_TRUE(ad);
    std::atomic<int> closed{0};
    ad->OnAdFullScreenContentClosed = [&] { ++closed; };
    ad->Show();
    // The view is still open and the close handler still set, so a count of 0 after End is the
    // work of Destroy.
    ad->Destroy();
    surface.End(rv::ads::AdViewEnd::Completed);
    clock.Frames(2);
    EXPECT_EQ(closed, 0);
}

TEST(AdMobNetwork, RunningFreeTheSdkThreadStillHandsEveryAnswerToTheExecutor) {
    kitstest::FakeSurface surface;
    AdsConfig cfg = Config();
    // Without pacing the answer is not tied to a given frame, so the loops below wait for a
    // result, up to 5000 frames, instead of counting to a fixed one.
    cfg.pacedDelivery = false;
    AdMobNetwork net(cfg);
    Clock clock{net};
    const auto mainId = std::this_thread::get_id();
    std::shared_ptr<AdMobAd> held;
    int rewards = 0, closes = 0;  // main thread only
    net.LoadRewarded("rewarded-unit", {}, [&](std::shared_ptr<AdMobAd> a, std::optional<AdMobError>) {
        net.ExecuteInUpdate([&, a] {
            held = a;
            held->OnAdFullScreenContentClosed = [&] {
                net.ExecuteInUpdate([&] {
                    EXPECT_EQ(std::this_thread::get_id(), mainId);
                    ++closes;
                });
            };
        });
    });
    // Frames with a pause each, so the free-running thread gets its turn.
    auto frame = [&] {
        clock.Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    for (int i = 0; i < 5000 && !held; ++i) frame();
    ASSERT_TRUE(held);
    held->Show([&](const rv::ads::AdMobReward&) { net.ExecuteInUpdate([&] { ++rewards; }); });
    // No frame runs between Show and End, so Show must have presented the view before it returned;
    // otherwise done would be empty here.
    surface.End(rv::ads::AdViewEnd::Completed);
    for (int i = 0; i < 5000 && closes == 0; ++i) frame();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(closes, 1);
}
