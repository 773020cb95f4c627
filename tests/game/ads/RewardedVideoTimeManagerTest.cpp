/*
 * Tests the pause between two rewarded videos, from the timer that counts it down to the menu and
 * store buttons that show it. The reward moment is stored as text and read back when the menu
 * starts, and the time left is worked out from it and the wall clock; from then on frame time
 * counts it down. The static flags Timerstop and CanWatchedReward carry the state across scene
 * loads, and events tell the buttons to switch. A wall clock fixed by the fixture and ticks of
 * 1/60 s make the runs repeatable.
 */
#include <gtest/gtest.h>

#include <memory>
#include <regex>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/ads/RewardedVideoTimeManager.h"
#include "game/ads/WatchVideoManager.h"
#include "game/core/GameKeys.h"
#include "game/core/events/RewardEvents.h"

using namespace game;

namespace {

using Clock = RewardedVideoTimeManager::Clock;

// A menu scene with the cool-down and the free-coins buttons, on a wall clock the test sets.
class CooldownTest : public ::testing::Test {
protected:
    // The statics, the event handlers and the scene registry belong to the process, so they are
    // cleared before the menu is registered. The clock is set after ResetStatics so that the reset
    // cannot undo it.
    void SetUp() override {
        rv::Log::SetQuiet(true);
        engine = std::make_unique<rv::Engine>(
            rv::EngineOptions{.memorySettings = true, .seed = 1, .seeded = true});
        AdManager::ResetStatics();
        RewardedVideoTimeManager::ResetStatics();
        RewardEvents::Reset();
        // A whole second, because the stored text has no fractions; a moment written and read back
        // compares equal. The clock stands still during a test, while the frames still count the
        // remaining time down.
        now = Clock::from_time_t(1'800'000'000);
        RewardedVideoTimeManager::clock = [this] { return now; };
        rv::SceneManager::ClearRegistry();
        rv::SceneManager::Register("MainMenu", [this] { Build(); });
    }
    void TearDown() override {
        // The engine goes first, so no frame can run against a registry or statics that are
        // already cleared.
        engine.reset();
        rv::SceneManager::ClearRegistry();
        AdManager::ResetStatics();
        RewardedVideoTimeManager::ResetStatics();
        RewardEvents::Reset();
    }
    // Runs on every load of the menu and replaces timer and buttons, so a test must take them
    // after LoadMenu. The buttons are children of the manager's object, and there is no ad manager
    // in the scene, which is why "no video" is the expected state after a pause.
    void Build() {
        timer = rv::GameObject::Create("RewardedVideoTimeManager")->AddComponent<RewardedVideoTimeManager>();
        rv::GameObject* wgo = rv::GameObject::Create("WatchVideoManager");
        buttons = wgo->AddComponent<WatchVideoManager>();
        auto b = [&](const char* n) {
            return rv::Handle<rv::GameObject>(rv::GameObject::Create(n, wgo->transform()));
        };
        buttons->Btn_Store_VideoAvailable = b("Btn_Store_VideoAvailable");
        buttons->Btn_Store_NoAvailable = b("Btn_Store_NoAvailable");
        buttons->Btn_Store_VideoDelay = b("Btn_Store_VideoDelay");
        buttons->Btn_Menu_VideoAvialable = b("Btn_Menu_VideoAvialable");
        buttons->Btn_Menu_NoAvaialable = b("Btn_Menu_NoAvaialable");
        buttons->Btn_Menu_VideoDelay = b("Btn_Menu_VideoDelay");
        buttons->countdown =
            rv::GameObject::Create("countdown", wgo->transform())->AddComponent<rv::ui::Text>();
        buttons->countdownmenu =
            rv::GameObject::Create("countdownmenu", wgo->transform())->AddComponent<rv::ui::Text>();
    }
    // The extra frame lets the new components start, and the recomputed pause is visible only
    // after that. The ASSERT leaves this helper alone; the calling test runs on after a failed
    // load.
    void LoadMenu() {
        ASSERT_TRUE(rv::SceneManager::LoadImmediately("MainMenu"));
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Tick(1.0 / 60.0);
    }
    static bool On(const rv::Handle<rv::GameObject>& g) { return g && g->activeSelf(); }
    void Store(Clock::time_point t) {
        rv::Settings::SetString(GameKeys::Time, RewardedVideoTimeManager::FormatMoment(t));
    }

    std::unique_ptr<rv::Engine> engine;
    Clock::time_point now;
    RewardedVideoTimeManager* timer = nullptr;
    WatchVideoManager* buttons = nullptr;
};

}  // namespace

TEST(WatchVideoManagerText, CountdownShowsMinutesAndZeroFilledSeconds) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Fractions are cut off and not rounded: 119.9 gives 01:59. The minutes have a fixed zero in
    // front and are not padded to a width, so 600 s reads 010:00.
    for (const Case& c : {Case{125.4f, "02:05"}, Case{119.9f, "01:59"}, Case{9.2f, "00:09"},
                          Case{600, "010:00"}, Case{0, "00:00"}})
        EXPECT_EQ(WatchVideoManager::CountdownText(c.seconds), c.text) << c.seconds;
}

TEST(RewardedVideoTimeManagerMoment, StoredInIsoFormAndReadBackToTheSecond) {
    const Clock::time_point t = Clock::from_time_t(1'800'000'123);
    const std::string text = RewardedVideoTimeManager::FormatMoment(t);
    EXPECT_TRUE(std::regex_match(text, std::regex(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2})"))) << text;
    EXPECT_EQ(RewardedVideoTimeManager::ParseMoment(text), t);
    // The whole text has to fit the one form. Local date styles, a blank instead of the T and a
    // trailing Z are refused, and so are values that fit the pattern but do not exist, such as 31
    // February or hour 25.
    for (const char* bad : {"", "12/24/2026 12:00:00 PM", "24.12.2026 12:00:00", "2026-02-31T10:00:00",
                            "2026-12-24T25:00:00", "2026-12-24T12:00:00Z", "2026-12-24 12:00:00"})
        EXPECT_FALSE(RewardedVideoTimeManager::ParseMoment(bad).has_value()) << bad;
}

TEST_F(CooldownTest, RightAfterARewardTheCountdownShows0159AndTheButtonsReturnWithOneSecondLeft) {
    LoadMenu();
    AdManager::CanWatchedReward = false;  // what the reward does before starting the timer
    timer->StartRewardTimer();
    // The pause is 120 s. Two frames take off about 0.03 s, and cutting 119.97 down shows 01:59,
    // so 02:00 is already gone.
    Frames(2);
    EXPECT_EQ(buttons->countdown->text, "01:59");
    EXPECT_EQ(buttons->countdownmenu->text, "01:59");
    EXPECT_TRUE(On(buttons->Btn_Store_VideoDelay));
    EXPECT_TRUE(On(buttons->Btn_Menu_VideoDelay));
    EXPECT_FALSE(On(buttons->Btn_Store_VideoAvailable));

    // The timer stops at about 1 s left, after some 119 x 60 = 7140 frames. The limit of 7800 only
    // keeps a timer that never stops from hanging the test.
    int frames = 0;
    while (!RewardedVideoTimeManager::Timerstop && frames < 60 * 130) Frames(1), ++frames;
    ASSERT_TRUE(RewardedVideoTimeManager::Timerstop);
    // One frame is about 0.017 s, so the first value at or below 1 is still well above 0.9. A
    // lower one would mean that the timer ran past its stop.
    EXPECT_LE(RewardedVideoTimeManager::rem_time, 1.0f);
    EXPECT_GT(RewardedVideoTimeManager::rem_time, 0.9f);
    EXPECT_TRUE(AdManager::CanWatchedReward);
    // The stop event switched the buttons: no ad manager here, so "no video".
    EXPECT_FALSE(On(buttons->Btn_Store_VideoDelay));
    EXPECT_FALSE(On(buttons->Btn_Menu_VideoDelay));
    EXPECT_TRUE(On(buttons->Btn_Store_NoAvailable));
    EXPECT_TRUE(On(buttons->Btn_Menu_NoAvaialable));
}

TEST_F(CooldownTest, MenuStartRecomputesTheCooldownFromTheStoredMoment) {
    struct Case {
        const char* what;
        std::string stored;  // "Time"
        bool interrupted;    // the flags a cool-down cut short by leaving the menu leaves clear
        bool counting;
        float remaining;  // s, when counting
    };
    auto at = [&](int secondsFromNow) {
        return RewardedVideoTimeManager::FormatMoment(now + std::chrono::seconds(secondsFromNow));
    };
    // The time left is 120 s less the age of the stored moment: 60 s old leaves 60, and 180 s old
    // leaves none. A moment in the future would give 3720 s after an hour's shift of the clock, so
    // it is limited to the full 120. Text that cannot be read ends the pause, so the player is not
    // locked out.
    const std::vector<Case> cases = {
        {"a minute ago", at(-60), true, true, 60},
        {"ran out while away", at(-180), true, false, 0},
        {"clock set back an hour", at(3600), true, true, 120},
        {"unreadable", "24/12/2026 12:00:00", true, false, 0},
        {"none", "", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both flags are set by hand to what the visit before would have left. Timerstop still
        // false does not mean that a timer is running: the menu's start has to set both flags from
        // the stored moment.
        AdManager::CanWatchedReward = !c.interrupted;
        RewardedVideoTimeManager::Timerstop = !c.interrupted;
        rv::Settings::SetString(GameKeys::Time, c.stored);
        LoadMenu();
        EXPECT_EQ(RewardedVideoTimeManager::Timerstop, !c.counting);
        EXPECT_EQ(AdManager::CanWatchedReward, !c.counting);
        // The tolerance covers the frame that LoadMenu runs after the start.
        if (c.counting) EXPECT_NEAR(RewardedVideoTimeManager::rem_time, c.remaining, 0.1f);
        else EXPECT_EQ(RewardedVideoTimeManager::rem_time, 0.0f);
    }
}

TEST_F(CooldownTest, UpdateDuringACooldownWithTheDelayButtonsOnChangesNothing) {
    LoadMenu();
    AdManager::CanWatchedReward = false;
    timer->StartRewardTimer();
    Frames(2);
    buttons->Btn_Menu_NoAvaialable->SetActive(false);  // a marker the second update would undo
    // Raised by hand to ask the buttons for another update in the middle of the pause. With the
    // delay buttons already on, the update must return before it touches any of them.
    RewardEvents::CheckIfRewaredVideoAvailable.Raise("");
    EXPECT_FALSE(On(buttons->Btn_Menu_NoAvaialable));
    EXPECT_TRUE(On(buttons->Btn_Store_VideoDelay));
}
