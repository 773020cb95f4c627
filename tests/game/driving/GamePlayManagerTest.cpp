/*
 * Plays whole runs through GamePlayManager, from countdown to crash, revive offer, end dialogs and
 * retry, and checks the dialogs, the stored settings and the static run flags at each stage. Most
 * tests load the scene and then either call an operation directly or cause a crash through the
 * car's DisableController. Coroutine-like delays are covered by running frames, so the order and
 * length of the waits matter. Statics carry over from one load to the next within a test, which
 * the tests on repeated runs rely on.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/KestorDoubleCoin.h"
#include "game/ads/RateUsManager.h"
#include "game/core/GameKeys.h"
#include "game/core/RunState.h"
#include "game/driving/GamePlayManager.h"
#include "tests/game/driving/DrivingFixture.h"

using namespace game;

using gametest::DrivingFixture;
using rv::Settings;

namespace {
class GamePlayManagerTest : public DrivingFixture {};
}  // namespace

TEST_F(GamePlayManagerTest, ClockReadsOneMinuteAfterThirtySecondsOfGameTime) {
    Load();
    // Counted from the load, countdown included. Two clock seconds pass for each second of game
    // time, so 30.1 s reads 60, with the extra 0.1 s keeping the check clear of the exact
    // boundary.
    Seconds(30.1);
    EXPECT_EQ(gm().checkpointTime, 60);
    EXPECT_EQ(scene.hud.timeCountText->text, "00:01:00");
    EXPECT_EQ(scene.hud.timeCountText1->text, "01:00");
}

TEST_F(GamePlayManagerTest, PauseIsRefusedDuringTheCountdownAndAfterTheRunEnd) {
    Load();
    ASSERT_TRUE(CountdownGraphical::isCountdownPlay);
    gm().Pause();
    EXPECT_FALSE(GamePlayManager::isPaused);

    // The countdown takes 4 s, so 4.2 s leaves a small margin; the other tests use the same wait
    // before they crash or pause.
    Seconds(4.2);  // countdown over
    gm().Pause();
    EXPECT_TRUE(GamePlayManager::isPaused);
    EXPECT_TRUE(Shown(scene.pause.pauseMenu));
    // Paused time is almost stopped but not zero, unlike at the end of a run, where the scale is
    // exactly 0.
    EXPECT_FLOAT_EQ(rv::Time::TimeScale(), 0.00001f);
    EXPECT_FALSE(car->canControl);
    EXPECT_TRUE(RunState::current.speedStop);

    // The same call both pauses and resumes, depending on isPaused.
    gm().Pause();  // resume replays the countdown
    EXPECT_FALSE(GamePlayManager::isPaused);
    EXPECT_FALSE(Shown(scene.pause.pauseMenu));
    EXPECT_FLOAT_EQ(rv::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(CountdownGraphical::isCountdownPlay);

    // The replayed countdown has to run out first; otherwise the refusal below could be due to the
    // countdown and not to the finished run.
    Seconds(4.2);
    gm().MissionEnd();
    gm().Pause();
    EXPECT_FALSE(GamePlayManager::isPaused);
}

TEST_F(GamePlayManagerTest, EscapeTogglesPauseOnceTheRunIsUnderWay) {
    Load();
    Seconds(4.2);
    rv::Input::InjectKey("Escape", true);
    Frames(1);
    rv::Input::BeginFrame();  // what the input system does each frame
    rv::Input::InjectKey("Escape", false);
    Frames(1);
    // A press and its release must toggle once. A second toggle would have resumed the run and
    // left this false.
    EXPECT_TRUE(GamePlayManager::isPaused);
}

TEST_F(GamePlayManagerTest, FirstCrashOpensTheReviveOfferWhichExpiresAndEndsTheRun) {
    Load();
    Seconds(4.2);
    car->DisableController();
    // A run starts with 2 chances and the crash uses one at once, before any offer is shown.
    EXPECT_EQ(RunState::current.reviveChances, 1);
    EXPECT_FALSE(car->canControl);
    EXPECT_EQ(rig->transform()->parent(), nullptr);  // the cockpit rig stays where it was
    EXPECT_TRUE(scene.managers.cockpitFailCamera->enabled());
    EXPECT_TRUE(CameraFailManager::CameraTranslate);

    // The offer comes about a second after the crash; the 2 s limit only stops the loop if it
    // never opens.
    const double opened = Until([&] { return Shown(scene.revive.RevieDialouge); }, 2.0);
    EXPECT_NEAR(opened, 1.0, 0.05);
    EXPECT_TRUE(GamePlayManager::isFinished);
    gm().Pause();
    EXPECT_FALSE(GamePlayManager::isPaused);

    const double expired = Until([&] { return !Shown(scene.revive.RevieDialouge); }, 5.0);
    // At 60 frames a second, 0.06 s is 3.6 frames, so each wait takes 4 frames and 50 of them take
    // about 3.33 s.
    EXPECT_GT(expired, 2.9);
    EXPECT_LT(expired, 3.6);  // 50 waits of 0.06 s, each rounded up to whole frames
    EXPECT_TRUE(GamePlayManager::IsRevive);
    EXPECT_TRUE(gm().runEnded());
    EXPECT_NEAR(scene.revive.LifeChance->fillAmount(), 0.0f, 0.03f);
    EXPECT_TRUE(Shown(scene.end.endDialog));  // no coins: the plain end dialog
}

TEST_F(GamePlayManagerTest, RevivedRunCrashingAgainEndsWithoutASecondOffer) {
    Load();
    Seconds(4.2);
    car->DisableController();
    Until([&] { return Shown(scene.revive.RevieDialouge); }, 2.0);
    // Giving the life undoes the first crash: the finished flag and the fail camera go off, the
    // rig returns under the car, and the car can be driven again.
    gm().LifeReviveGiven();
    EXPECT_FALSE(GamePlayManager::isFinished);
    EXPECT_FALSE(Shown(scene.revive.RevieDialouge));
    EXPECT_TRUE(car->canControl);
    EXPECT_FALSE(scene.managers.cockpitFailCamera->enabled());
    EXPECT_EQ(rig->transform()->parent(), car->transform());
    EXPECT_TRUE(car->gameObject()->GetComponent<GoBLinkerCar>()->enabled());

    // The chance left from the first crash is used up here, so the run goes straight to player
    // death and the car object is switched off.
    car->DisableController();
    EXPECT_TRUE(RunState::current.playerDeath);
    EXPECT_FALSE(car->gameObject()->activeSelf());
    // Well past the 1 s at which the first offer opened, so a second one would be visible by now.
    Seconds(1.5);
    EXPECT_FALSE(Shown(scene.revive.RevieDialouge));
    Seconds(0.6);  // the fail camera ends the run 2 s after the crash
    EXPECT_TRUE(gm().runEnded());
    EXPECT_TRUE(Shown(scene.end.endDialog));
}

// Nothing of a finished run leaks into the next: the reload wakes a new manager, which
// starts the run state afresh.
TEST_F(GamePlayManagerTest, RetryStartsTheNextRunFromAFreshRunState) {
    Load();
    Seconds(4.2);
    car->DisableController();
    Until([&] { return Shown(scene.revive.RevieDialouge); }, 2.0);
    gm().LifeReviveGiven();
    car->DisableController();
    Seconds(2.1);
    ASSERT_TRUE(gm().runEnded());
    // This and the next lines leave clearly used values behind; the asserts make sure the later
    // checks don't pass merely because nothing had changed.
    RunState::current.magnetBool = true;  // a magnet still running when the run ended
    GamePlayManager::totalCoins = 15;
    ASSERT_TRUE(RunState::current.playerDeath);
    ASSERT_EQ(RunState::current.reviveChances, 0);

    gm().Retry();
    // Gives the requested reload time to happen and the new scene its first update.
    Frames(2);
    EXPECT_FALSE(RunState::current.playerDeath);
    EXPECT_EQ(RunState::current.reviveChances, 2);
    EXPECT_FALSE(RunState::current.magnetBool);
    EXPECT_FALSE(CameraFailManager::CameraTranslate);
    EXPECT_FALSE(GamePlayManager::isFinished || GamePlayManager::IsRevive);
    EXPECT_EQ(GamePlayManager::totalCoins, 0);
}

TEST_F(GamePlayManagerTest, RewardErrorClosesTheOfferAfterTwoSeconds) {
    Load();
    Seconds(4.2);
    car->DisableController();
    Until([&] { return Shown(scene.revive.RevieDialouge); }, 2.0);
    gm().LifeRewardVideoCall();  // no ad manager: the reward error
    EXPECT_TRUE(Shown(scene.doubleCoin.RewardErrorDialouge));
    // Slightly over the 2 s delay. The normal expiry takes more than 2.9 s, so a closed offer here
    // must come from the error path.
    Seconds(2.05);
    EXPECT_FALSE(Shown(scene.revive.RevieDialouge));
    EXPECT_TRUE(gm().runEnded());
}

TEST_F(GamePlayManagerTest, ZeroCoinRunShowsTheEndDialogWithTheBalanceUnchanged) {
    // Stored before loading so that the balance is in place when the scene starts.
    Settings::SetInt(GameKeys::TotalCurrency, 250);
    Load();
    gm().MissionEnd();
    EXPECT_TRUE(Shown(scene.end.endDialog));
    EXPECT_FALSE(Shown(scene.doubleCoin.DoubleCoin));
    EXPECT_EQ(Settings::GetInt(GameKeys::TotalCurrency), 250);
    EXPECT_EQ(scene.end.score1Text->text, "250");
    EXPECT_EQ(scene.end.score2Text->text, "0");
    EXPECT_FLOAT_EQ(rv::Time::TimeScale(), 0.0f);
}

TEST_F(GamePlayManagerTest, FortyCoinRunAddsFortyExactlyOnceAndOffersTheDoubling) {
    Settings::SetInt(GameKeys::TotalCurrency, 100);
    Load();
    // Coins are a static count for the run, so setting them stands for having collected 40.
    GamePlayManager::totalCoins = 40;
    gm().MissionEnd();
    // 100 stored plus 40 earned gives 140, credited as soon as the run ends and before the player
    // answers the doubling offer.
    EXPECT_EQ(Settings::GetInt(GameKeys::TotalCurrency), 140);
    EXPECT_TRUE(Shown(scene.doubleCoin.DoubleCoin));
    EXPECT_FALSE(Shown(scene.end.endDialog));
    gm().MissionEnd();  // repeated run-end calls credit nothing more
    gm().NonVrGameEndShow();
    EXPECT_EQ(Settings::GetInt(GameKeys::TotalCurrency), 140);

    // Lets the newly shown dialog run a frame before its texts are read.
    Frames(1);
    KestorDoubleCoin& dc = *scene.doubleCoin.kestorDoubleCoin;
    EXPECT_EQ(dc.SingleScore->text, "40");
    EXPECT_EQ(dc.DoubleScore->text, "80");
    // Declining keeps the single amount: 40 earned, a total still at 140, and 40 stored as the
    // best score because none was stored before.
    dc.CancelDialouge();
    EXPECT_TRUE(Shown(scene.doubleCoin.finishMenu));
    EXPECT_EQ(dc.GameCompleteEarnScore->text, "40");
    EXPECT_EQ(dc.GameCompleteTotalScore->text, "140");
    EXPECT_EQ(Settings::GetInt(GameKeys::BestScore), 40);
}

// Each case plays six runs in a row. With RateUsDone at 0 the dialog appears at runs 3 and 6; with
// 1 it stays away for all six.
TEST_F(GamePlayManagerTest, RateUsDialogComesAtEveryThirdPhoneRunEndUntilRated) {
    struct Case {
        int rated;
        std::vector<int> shownAt;
    };
    for (const Case& c : {Case{0, {3, 6}}, Case{1, {}}}) {
        // Statics survive the scene loads inside the loop, so they are cleared once per case and
        // not once per run.
        GamePlayManager::ResetStatics();
        RunState::BeginRun();
        Settings::SetInt(GameKeys::RateUsDone, c.rated);
        std::vector<int> shown;
        for (int run = 1; run <= 6; ++run) {
            Load();
            gm().MissionEnd();
            if (Shown(scene.rateUs.RateUsDialouge)) {
                shown.push_back(run);
                // The rating dialog takes the place of the end dialog until it is closed.
                EXPECT_FALSE(Shown(scene.end.endDialog));
            }
        }
        EXPECT_EQ(shown, c.shownAt) << "RateUsDone " << c.rated;
    }
}

TEST_F(GamePlayManagerTest, ClosingTheRateUsDialogContinuesTheRunEnd) {
    // Two finished runs bring the count to the point where the third one shows the dialog.
    for (int i = 0; i < 2; ++i) {
        Load();
        gm().MissionEnd();
    }
    Load();
    gm().MissionEnd();
    ASSERT_TRUE(Shown(scene.rateUs.RateUsDialouge));
    scene.rateUs.rateUsManager->rateUsCloseBtnClick();
    EXPECT_FALSE(Shown(scene.rateUs.RateUsDialouge));
    EXPECT_TRUE(Shown(scene.end.endDialog));
    // Closing is not rating, so the stored value stays 0 and the dialog can come back on a later
    // run.
    EXPECT_EQ(Settings::GetInt(GameKeys::RateUsDone), 0);
}

TEST_F(GamePlayManagerTest, SoundToggleFlipsSoundBoolAtOnce) {
    Load();
    ASSERT_TRUE(GamePlayManager::soundBool);
    gm().soundButtonClick();
    EXPECT_FALSE(GamePlayManager::soundBool);
    // The setting is the inverse of soundBool: 1 is stored for off and 0 for on.
    EXPECT_EQ(Settings::GetInt(GameKeys::Sounds), 1);
    EXPECT_EQ(scene.pause.soundImg->sprite, gm().soundOFfSprite);
    gm().soundButtonClick();
    EXPECT_TRUE(GamePlayManager::soundBool);
    EXPECT_EQ(Settings::GetInt(GameKeys::Sounds), 0);
    EXPECT_EQ(scene.pause.soundImg->sprite, gm().soundOnSprite);
}

TEST_F(GamePlayManagerTest, CameraButtonTwiceRestoresTheView) {
    Load();
    const bool before = chase->gameObject()->activeSelf();
    // From the default status 0, the first call stores 1, activates the chase camera and aims it
    // at the car; the second returns to 0 and switches the camera object off.
    gm().ChangeCameraValue();
    EXPECT_EQ(Settings::GetInt(GameKeys::CameraStatus), 1);
    EXPECT_TRUE(chase->gameObject()->activeSelf());
    EXPECT_EQ(chase->targetObject(), car->gameObject());
    gm().ChangeCameraValue();
    EXPECT_EQ(Settings::GetInt(GameKeys::CameraStatus), 0);
    EXPECT_FALSE(chase->gameObject()->activeSelf());
    (void)before;
}

TEST_F(GamePlayManagerTest, ControlTypeButtonsStoreTheTypeAndMarkTheChoice) {
    Load();
    gm().PauseControllerTypeSet(2);
    EXPECT_EQ(Settings::GetInt(GameKeys::ControllerType), 2);
    EXPECT_EQ(scene.pause.TiltImg->sprite, gm().Control_On);
    EXPECT_EQ(scene.pause.ArrowImg->sprite, gm().Control_Off);
    // Type 2 was stored just before, so both the setting and the marked image show whether the
    // refused value touched anything.
    gm().PauseControllerTypeSet(7);  // unknown: refused, nothing changes
    EXPECT_EQ(Settings::GetInt(GameKeys::ControllerType), 2);
    EXPECT_EQ(scene.pause.TiltImg->sprite, gm().Control_On);
}

TEST_F(GamePlayManagerTest, MenuToAnUnknownSceneIsLoggedNotACrash) {
    Load();
    gm().MissionEnd();
    // The fixture registers "Level1" only, so the menu scene can't be loaded. The end dialog stays
    // up, but the time scale has already gone from 0 back to 1.
    gm().MenuMethod();
    Frames(3);
    EXPECT_TRUE(Shown(scene.end.endDialog));
    EXPECT_FLOAT_EQ(rv::Time::TimeScale(), 1.0f);
}

TEST_F(GamePlayManagerTest, OperationsAreReachableByName) {
    Load();
    Seconds(4.2);
    // Goes through the object's name and the method's name, both plain strings, so renaming either
    // breaks callers without a compile error. The loop below guards the remaining names.
    rv::GameObject::Find("GamePlayManager")->SendMessage("Pause");
    EXPECT_TRUE(GamePlayManager::isPaused);
    for (const char* m :
         {"Retry", "MenuMethod", "scoreUpdate", "MissionEnd", "NonVrGameEndShow", "ReviveOption",
          "LifeRewardVideoCall", "LifeReviveGiven", "ShowRewardedVideoErrorDialouge",
          "PauseControllerTypeSet", "soundButtonClick", "musicButonClick", "playDeathSound", "openURL",
          "ChangeCameraValue", "ChangeCamera"})
        EXPECT_NE(gm().Methods().Find(m), nullptr) << m;
    EXPECT_STREQ(gm().TypeName(), "GamePlayManager");
}
