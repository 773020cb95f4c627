/*
 * Takes an advert network through start-up, loading and showing, and compares what its listeners
 * hear as plain strings. One Recorder plays all three listener roles, so its list keeps the order
 * across the stages. Clock moves the network's time on by 1/60 s a frame, and the tests look at
 * the list only after running some frames. FakeSurface stands for the screen and ends the view
 * when told to.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "kits/ads/SecondNetwork.h"
#include "tests/kits/ads/FakeSurface.h"

namespace {

using namespace rv::ads;

// Records every listener call, and whether it came on the main (test) thread.
struct Recorder : SecondNetworkInitListener, SecondNetworkLoadListener, SecondNetworkShowListener {
    std::vector<std::string> calls;
    bool allOnMain = true;
    // Taken when the Recorder is built, so it must be built on the thread that counts as main.
    std::thread::id main = std::this_thread::get_id();
    void Note(std::string s) {
        // Once a call comes on another thread this stays false, so a single check at the end
        // covers the whole run.
        allOnMain = allOnMain && std::this_thread::get_id() == main;
        calls.push_back(std::move(s));
    }
    void OnInitializationComplete() override { Note("init"); }
    void OnInitializationFailed(SecondNetworkInitError e, const std::string&) override {
        Note(std::string("initFailed ") + ErrorName(e));
    }
    void OnSecondNetworkAdLoaded(const std::string& p) override { Note("loaded " + p); }
    void OnSecondNetworkAdFailedToLoad(const std::string& p, SecondNetworkLoadError e,
                                       const std::string&) override {
        // The error's name is recorded but its message is dropped, so the tests do not depend on
        // the wording.
        Note("loadFailed " + p + " " + ErrorName(e));
    }
    void OnSecondNetworkShowFailure(const std::string& p, SecondNetworkShowError e,
                                    const std::string&) override {
        Note("showFailed " + p + " " + ErrorName(e));
    }
    void OnSecondNetworkShowStart(const std::string& p) override { Note("start " + p); }
    void OnSecondNetworkShowClick(const std::string& p) override { Note("click " + p); }
    void OnSecondNetworkShowComplete(const std::string& p, SecondNetworkCompletion s) override {
        Note("complete " + p + (s == SecondNetworkCompletion::Completed ? " completed" : " skipped"));
    }
};

AdsConfig Config() {
    AdsConfig c;
    c.secondNetworkGameId = "game";
    // 0.25 s is about 15 frames, so the 20 frames run after each Load are enough for its answer.
    c.secondNetwork.loadDelay = 0.25f;
    c.secondNetwork.skippable = true;
    return c;
}

struct Clock {
    SecondNetwork& net;
    double t = 0;
    void Frames(int n) {
        for (int i = 0; i < n; ++i) net.Update(t += 1.0 / 60.0);
    }
};

}  // namespace

TEST(SecondNetwork, StartLoadShowAndCompletionReachTheListenerOnTheMainThread) {
    struct Case {
        AdViewEnd end;
        const char* complete;
    };
    for (const Case& c : {Case{AdViewEnd::Completed, "complete rewardedVideo completed"},
                          Case{AdViewEnd::Skipped, "complete rewardedVideo skipped"}}) {
        // Surface, network and recorder are new for each ending, so a spent placement or an old
        // count cannot carry over.
        kitstest::FakeSurface surface;
        SecondNetwork net(Config());
        Clock clock{net};
        Recorder r;
        net.Initialize("game", false, &r);
        clock.Frames(2);
        ASSERT_EQ(r.calls, std::vector<std::string>{"init"});
        net.Load("rewardedVideo", &r);
        clock.Frames(20);
        ASSERT_EQ(r.calls.back(), "loaded rewardedVideo");
        net.Show("rewardedVideo", &r);
        ASSERT_TRUE(surface.showing);
        EXPECT_TRUE(surface.showing->skippable);
        // Run before the view ends, so that the start call has its own frames to arrive in.
        clock.Frames(2);
        surface.End(c.end);
        clock.Frames(2);
        // The whole list is compared, so a repeated call or a stray click would fail too.
        EXPECT_EQ(r.calls, (std::vector<std::string>{"init", "loaded rewardedVideo", "start rewardedVideo",
                                                     c.complete}));
        EXPECT_TRUE(r.allOnMain);

        // A shown placement is spent until it is loaded again.
        net.Show("rewardedVideo", &r);
        clock.Frames(2);
        EXPECT_EQ(r.calls.back(), "showFailed rewardedVideo NOT_READY");
        EXPECT_EQ(surface.presented, 1);
    }
}

TEST(SecondNetwork, FailuresFollowTheConfiguration) {
    struct Case {
        const char* what;
        void (*change)(AdsConfig&);
        std::string gameId, placement;
        // Only the last call is compared, which leaves out whatever start-up reported before the
        // load.
        std::string last;
    };
    const std::vector<Case> cases = {
        {"start-up fails", [](AdsConfig& c) { c.secondNetwork.failInit = true; }, "game", "rewardedVideo",
         "loadFailed rewardedVideo INITIALIZE_FAILED"},
        {"no game id", [](AdsConfig&) {}, "", "rewardedVideo", "loadFailed rewardedVideo INITIALIZE_FAILED"},
        {"no fill", [](AdsConfig& c) { c.secondNetwork.fill = false; }, "game", "rewardedVideo",
         "loadFailed rewardedVideo NO_FILL"},
        {"offline", [](AdsConfig& c) { c.offline = true; }, "game", "rewardedVideo",
         "loadFailed rewardedVideo TIMEOUT"},
        {"unknown placement", [](AdsConfig&) {}, "game", "other", "loadFailed other INVALID_ARGUMENT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AdsConfig cfg = Config();
        c.change(cfg);
        SecondNetwork net(cfg);
        Clock clock{net};
        Recorder r;
        net.Initialize(c.gameId, false, &r);
        clock.Frames(2);
        // Load is called even when start-up has failed; the failure then comes back as the load
        // error INITIALIZE_FAILED.
        net.Load(c.placement, &r);
        clock.Frames(20);
        // Stops the case here if nothing was heard, since back() on an empty vector is undefined.
        ASSERT_FALSE(r.calls.empty());
        EXPECT_EQ(r.calls.back(), c.last);
    }
}
