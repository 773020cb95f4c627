// The driving scene's run bookkeeping and screens. The run clock is a routine on game time,
// so the pause time scale of 1e-5 stalls it. Everything that closes a dialog by itself (the
// revive fill timer, the error delay, the VR restart) counts real time: it runs while the
// run is finished, and a close that waited on game time would never come once the time
// scale is 0.
#include "game/driving/GamePlayManager.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/KeyBindings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalog/MenuCatalog.h"
#include "game/core/GameKeys.h"
#include "game/core/GamePrefs.h"
#include "game/core/RewardedVideoSeam.h"
#include "game/core/RunEarnings.h"
#include "game/core/RunState.h"
#include "game/core/RunTuning.h"
#include "game/driving/CountdownGraphical.h"
#include "game/driving/DrivingRig.h"
#include "game/driving/GhostRace.h"
#include "game/driving/MobileButtons.h"
#include "game/driving/PlayerCrashHook.h"
#include "game/driving/RunInterruptionPause.h"
#include "game/menus/GameModeSelection.h"
#include "game/progress/MissionCatalog.h"
#include "game/progress/Missions.h"
#include "game/progress/ProgressDump.h"
#include "game/progress/RunRecords.h"
#include "kits/localization/LocalizedText.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/ChaseCamera.h"
#include "kits/vehicle/VehicleSettings.h"

namespace game {

using rv::vehicle::CarController;

namespace {
// At this scale the clock's half-second wait would last 50,000 real seconds, so the run clock
// stands still in practice.
constexpr float kPauseTimeScale = 0.00001f;  // not 0: the pause panel's tweens still crawl

// An empty handle counts as not shown, so a scene without a given dialog takes the same paths as
// one whose dialog is closed.
bool Shown(const rv::Handle<rv::GameObject>& go) { return go && go->activeSelf(); }
void SetText(const rv::Handle<rv::ui::Text>& t, const std::string& s) {
    if (t) t->SetText(s);
}
void SetSprite(const rv::Handle<rv::ui::Image>& img, const rv::ui::Sprite* s) {
    if (img) img->SetSprite(s);
}
void SetInteractable(const rv::Handle<rv::ui::Button>& b, bool on) {
    if (b) b->SetInteractable(on);
}
}  // namespace

// isRateusShow has to survive the scene reload in Retry, because it counts run ends across runs;
// this is where it goes back to zero.
void GamePlayManager::ResetStatics() {
    isRateusShow = 0;
    soundBool = true;
    ForgetInstance();
}

void GamePlayManager::SetShown(const rv::Handle<rv::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// The music plays from a source on the manager's own object. The result is null when there is
// none, so callers test it.
rv::AudioSource* GamePlayManager::musicSource() const {
    return gameObject()->GetComponent<rv::AudioSource>();
}

void GamePlayManager::Awake() {
    Register(this);
    // Stays false until RecordRun has filled lastRun and lastNewBest, so a dump taken mid-run does
    // not pass off the previous run as this one.
    ProgressDump::hasLastRun = false;
    // The one reset of the run state. Awake comes before every Start of the scene, so the
    // player car's start hook and the player handler set their run values after it.
    RunState::BeginRun();
    // A cached copy of the sound switch, which playDeathSound reads. SetSoundOn must change it
    // together with the saved value.
    soundBool = !GamePrefs::SoundsOff();
    rv::Log::Info("Mode : {}", game_mode::ToInt(GamePrefs::GameMode()));
    if (game_mode::IsShield(GamePrefs::GameMode())) SetShown(destroyGoText, true);
    PlayerCrashHook::Install();
    // Focus loss, the background and an unplugged pad pause the run through Pause().
    if (!gameObject()->GetComponent<RunInterruptionPause>())
        gameObject()->AddComponent<RunInterruptionPause>();
}

void GamePlayManager::Start() { StartCoroutine(StartRoutine()); }

// The first part sets the run up once; the loop at the end is the run clock and has no exit of its
// own. Parking leaves before the loop and so has no clock.
rv::Routine GamePlayManager::StartRoutine() {
    // runEnded_ lets MissionEnd work once per run, and crashed_ makes Pause refuse. Both must be
    // down before the run can be paused or ended.
    runEnded_ = false;
    crashed_ = false;
    RunEarnings::BeginRun();
    rv::Screen::SetSleepTimeout(rv::SleepTimeout::NeverSleep);

    const bool parking = GameModeSelection::ParkingJam;
    if (parking) {
        for (auto& go : objectNeedToDisable) SetShown(go, false);
    } else if (GamePrefs::VrMode()) {
        SetShown(gameControllerGO, false);
        SetShown(vrGameControllerGO, true);
        if (timeCountText1) timeCountText1->gameObject()->SetActive(true);
        if (timeCountText2) timeCountText2->gameObject()->SetActive(true);
    } else if (!CountdownGraphical::isCountdownPlay) {
        // The countdown may have started first and hidden the controls; it shows them itself.
        SetShown(gameControllerGO, true);
    }

    // The listener volume is global, and both Pause and MissionEnd set it to 0, so a run opens by
    // restoring it.
    rv::AudioListener::volume = 1;
    if (!GamePrefs::MusicOff()) {
        if (auto* music = musicSource()) music->SetEnabled(true);
    }
    if (parking) co_return;

    for (;;) {
        co_await rv::WaitForSeconds{0.5f};
        // checkpointTime counts half-second ticks, not seconds: 90 ticks take 45 seconds of game
        // time and show as 00:01:30.
        ++checkpointTime;
        const int minutes = checkpointTime / 60, seconds = checkpointTime % 60;
        // Minutes are not wrapped at 60, and the hour in timeCountText is a fixed "00:". A count
        // of 3600 therefore reads 00:60:00.
        const std::string clock = fmt::format("{:02}:{:02}", minutes, seconds);
        SetText(timeCountText, "00:" + clock);
        SetText(timeCountText1, clock);
        SetText(timeCountText2, clock);
    }
}

void GamePlayManager::Update() {
    // The camera key does what the HUD's camera button does, while driving.
    if (!isFinished && !isPaused &&
        rv::Input::GetKeyDown(rv::KeyBindings::ListenedKey(rv::InputAction::Camera)))
        ChangeCameraValue();
    if (!rv::Input::GetKeyDown("Escape")) return;
    // Back on a message over the end screens closes the message; the end screen stays.
    if (isFinished && (Shown(RewardErrorDialouge) || Shown(WifiErrorDialouge))) {
        SetShown(RewardErrorDialouge, false);
        SetShown(WifiErrorDialouge, false);
        return;
    }
    // Pause is a toggle, so the same key also resumes. It does its own refusing during the
    // countdown or after the finish.
    Pause();
}

// Only raises the flag that Pause checks. LifeReviveGiven lowers it again when the run goes on.
void GamePlayManager::OnPlayerCrashed() { crashed_ = true; }

// A fill timer left running could still call MissionEnd for a manager that has been switched off.
void GamePlayManager::OnDisable() {
    if (fillTimer_) StopCoroutine(fillTimer_);
    fillTimer_ = {};
}

void GamePlayManager::OnDestroy() { Unregister(this); }

void GamePlayManager::Pause() {
    // From a fatal crash on, the revive offer or the run end follows within a second or two;
    // a pause in between would leave its countdown over their dialogs, so it is refused.
    if (CountdownGraphical::isCountdownPlay || isFinished || (crashed_ && !isPaused)) return;
    // The crash test above looks at the old value, so a pause already open when the crash is
    // reported can still be closed.
    isPaused = !isPaused;
    const bool parking = GameModeSelection::ParkingJam;
    CarController* car = CarController::playerVehicle.Get();

    if (isPaused) {
        if (!parking && car) car->canControl = false;
        SetShown(loadingAdsGo, true);
        SetShown(pauseMenu, true);
        // Taken back by CountdownGraphical::GameStart on the phone, and by the VR branch or the
        // no-countdown fallback below.
        RunState::current.speedStop = true;
        SetSprite(musicImg, GamePrefs::MusicOff() ? musicOffSprite : musicOnSprite);
        SetSprite(soundImg, GamePrefs::SoundAudible() ? soundOnSprite : soundOFfSprite);
        if (parking) {
            SetShown(VrControlMessage, true);
            SetSprite(ArrowImg, Control_Off);
            SetSprite(SteeringImg, Control_Off);
            SetSprite(TiltImg, Control_Off);
            SetInteractable(BtnArrow, false);
            SetInteractable(BtnSteering, false);
            SetInteractable(BtnTilt, false);
        } else {
            PauseControllerTypeSet(GamePrefs::ControllerType());
        }
        rv::AudioListener::volume = 0;
        rv::Time::SetTimeScale(kPauseTimeScale);
        return;
    }

    const bool vr = GamePrefs::VrMode();
    // The control type picked in the pause panel is only saved there; it takes effect here, at the
    // resume.
    if (!parking && !vr) {
        const int type = GamePrefs::ControllerType();
        if (auto* controls = MobileButtons::Instance()) controls->ChangeController(type);
        else rv::vehicle::VehicleSettings::SetSteeringMode(type);
        // The countdown shows the wheel again when it hands control back.
        if (rv::vehicle::VehicleSettings::useSteeringWheelForSteering) SetShown(Steeringbtn, false);
    }
    // musicButonClick changes only the saved switch and the icon, so the source itself is brought
    // into line here.
    if (auto* music = musicSource()) music->SetEnabled(!GamePrefs::MusicOff());
    SetShown(pauseMenu, false);
    rv::Time::SetTimeScale(1);
    rv::AudioListener::volume = 1;
    if (parking) return;
    // VR has no countdown to hand control back, so this branch does the car and speedStop steps of
    // GameStart itself.
    if (vr) {
        if (car) {
            car->canControl = true;
            if (auto* rb = car->rigid()) rb->SetConstraints(rv::RigidbodyConstraints::None);
        }
        RunState::current.speedStop = false;
        return;
    }
    if (auto* cd = CountdownGraphical::Instance()) {
        // GameStart hid the text object after the last countdown. StartCountdown only writes into
        // it, so without this the count would run unseen.
        if (cd->countdown) cd->countdown->gameObject()->SetActive(true);
        cd->StartCountdown();
    } else {
        rv::Log::Warn("GamePlayManager: no CountdownGraphical; control returns at once");
        if (car) car->canControl = true;
        RunState::current.speedStop = false;
    }
}

// The types are 0 for arrows, 1 for the steering wheel and 2 for tilt. Pause calls this with the
// saved type to refresh the icons, and a button's choice takes the same way and is saved.
void GamePlayManager::PauseControllerTypeSet(int typeValue) {
    // VR shows tilt as the one lit choice and returns before the save, so the player's phone
    // setting is still there when VR is switched off.
    if (GamePrefs::VrMode()) {
        SetShown(VrControlMessage, true);
        SetSprite(ArrowImg, Control_Off);
        SetSprite(SteeringImg, Control_Off);
        SetSprite(TiltImg, Control_On);
        SetInteractable(BtnArrow, false);
        SetInteractable(BtnSteering, false);
        return;
    }
    SetShown(VrControlMessage, false);
    SetInteractable(BtnArrow, true);
    SetInteractable(BtnSteering, true);
    if (typeValue < 0 || typeValue > 2) {
        // A type the controls do not know would be read back at every resume; keep the saved one.
        rv::Log::Warn("PauseControllerTypeSet: unknown control type {}; \"ControllerType\" left at {}",
                      typeValue, GamePrefs::ControllerType());
        return;
    }
    GamePrefs::SetInt(GameKeys::ControllerType, typeValue);
    SetSprite(ArrowImg, typeValue == 0 ? Control_On : Control_Off);
    SetSprite(SteeringImg, typeValue == 1 ? Control_On : Control_Off);
    SetSprite(TiltImg, typeValue == 2 ? Control_On : Control_Off);
}

void GamePlayManager::soundButtonClick() {
    // The switch flips what it shows: muted from the HUD reads as off here, and turning it
    // on brings back everything the player hears.
    SetSoundOn(!GamePrefs::SoundAudible());
}

// The saved Sounds value is inverted: 0 is on and 1 is off. Turning sound on also lifts a muted
// player volume, since either one alone could keep the game silent; turning it off leaves the
// player volume as it was.
void GamePlayManager::SetSoundOn(bool on) {
    const bool parking = GameModeSelection::ParkingJam;
    if (on) {
        GamePrefs::SetInt(GameKeys::Sounds, 0);
        if (GamePrefs::PlayerVolumeMuted()) GamePrefs::SetInt(GameKeys::PlayerVolume, 0);
        SetSprite(soundImg, soundOnSprite);
        soundBool = true;
        if (!parking) DrivingRig::SetRainLoop(true);
    } else {
        GamePrefs::SetInt(GameKeys::Sounds, 1);
        SetSprite(soundImg, soundOFfSprite);
        soundBool = false;
        DrivingRig::SetRainLoop(false);
    }
}

// BG is inverted like Sounds, 1 meaning off. The music source is not touched until the resume in
// Pause.
void GamePlayManager::musicButonClick() {
    if (GamePrefs::MusicOff()) {
        GamePrefs::SetInt(GameKeys::BG, 0);
        SetSprite(musicImg, musicOnSprite);
    } else {
        GamePrefs::SetInt(GameKeys::BG, 1);
        SetSprite(musicImg, musicOffSprite);
    }
}

void GamePlayManager::playDeathSound() {
    if (soundBool) DrivingRig::PlayDeathSound(gameObject());
}

void GamePlayManager::openURL(int id) {
    // The id is an index into GameplayUTMLink, so with an empty list every id is refused.
    if (id < 0 || id >= static_cast<int>(GameplayUTMLink.size())) {
        rv::Log::Warn("GamePlayManager.openURL: no link {} (have {})", id, GameplayUTMLink.size());
        return;
    }
    rv::Application::OpenURL(GameplayUTMLink[static_cast<size_t>(id)]);
}

// Copies totalCoins to the three labels and nothing more; code that changes the total has to call
// this for the HUD to follow.
void GamePlayManager::scoreUpdate() {
    const std::string s = std::to_string(totalCoins);
    SetText(score3Text, s);
    SetText(score4Text, s);
    SetText(score5Text, s);
}

void GamePlayManager::ChangeCameraValue() {
    camValue = GamePrefs::CameraStatus();
    // Swaps 0 and 1 only while no shield is on. With the shield on the current view is applied and
    // saved again unchanged, and any other saved value, say 2, stays 2 and is then ignored by
    // ChangeCamera.
    if (!DrivingRig::ShieldOn()) camValue = camValue == 1 ? 0 : (camValue == 0 ? 1 : camValue);
    ChangeCamera(camValue);
    GamePrefs::SetInt(GameKeys::CameraStatus, camValue);
}

void GamePlayManager::ChangeCamera(int currentCamValue) {
    if (currentCamValue != 0 && currentCamValue != 1) return;
    DrivingRig::ApplyView(currentCamValue == 1, vehicleCamera.Get());
}

// --- Revive offer ---------------------------------------------------------------------

void GamePlayManager::ReviveOption() {
    if (runEnded_) {
        rv::Log::Warn("GamePlayManager.ReviveOption: the run has already ended");
        return;
    }
    // Despite its name, IsRevive means that the offer is settled: it turns true on a granted
    // revive and also when the offer lapses and the run ends. FillTimer runs only while it is
    // false.
    IsRevive = false;
    const RunTuning& tuning = RunTuning::Get();
    ChanceTime = tuning.reviveOfferSeconds;
    tempfilltime = tuning.reviveFillStepSeconds;
    tempfill = tuning.reviveFillStep;
    fillvalue = 1;
    if (LifeChance) LifeChance->SetFillAmount(fillvalue);
    SetShown(RevieDialouge, true);
    // Keeps Pause and the camera key out while the offer is up. A revive takes it back; runEnded_
    // stays false, so MissionEnd can still follow.
    isFinished = true;
    if (fillTimer_) StopCoroutine(fillTimer_);
    fillTimer_ = StartCoroutine(FillTimer());
}

// The test comes before the subtraction, so the offer lasts one step longer than ChanceTime. With
// ChanceTime 2 and tempfilltime 1, the waits leave 1, then 0, and the third ends the run at 3
// seconds. The bar falls by tempfill on its own account; it empties together with the time only if
// the two steps match, here 0.5 per step.
rv::Routine GamePlayManager::FillTimer() {
    while (!IsRevive) {
        co_await rv::WaitForSecondsRealtime{tempfilltime};
        // A revive granted during the wait settles the offer: never end the run after it.
        if (IsRevive) break;
        // The offer does not run out behind a full-screen advert (it may be paying for it).
        if (RewardedVideoSeam::AdvertHoldsGame()) continue;
        if (ChanceTime > 0) {
            ChanceTime -= tempfilltime;
            fillvalue -= tempfill;
            if (LifeChance) LifeChance->SetFillAmount(fillvalue);
        } else {
            SetShown(RevieDialouge, false);
            // Settles the offer, which also lets the loop end after MissionEnd returns.
            IsRevive = true;
            MissionEnd();
        }
    }
    fillTimer_ = {};
}

// Only starts the advert; the revive itself is done by LifeReviveGiven. When no advert can be
// shown, the error path also closes an open offer after its delay and so ends the run.
void GamePlayManager::LifeRewardVideoCall() {
    if (!RewardedVideoSeam::Available()) {
        ShowRewardedVideoErrorDialouge();
        return;
    }
    if (RewardedVideoSeam::Connected()) {
        RewardedVideoSeam::Show("liferevive");
    } else {
        ShowError(WifiErrorDialouge.Get());
    }
}

void GamePlayManager::ShowRewardedVideoErrorDialouge() { ShowError(RewardErrorDialouge.Get()); }

void GamePlayManager::ShowError(rv::GameObject* dialog) {
    if (dialog) dialog->SetActive(true);
    // Both error dialogs share one delay, so a second error restarts the wait and the end of the
    // run is decided once.
    if (errorDelay_) StopCoroutine(errorDelay_);
    errorDelay_ = StartCoroutine(ErrorDelay());
}

rv::Routine GamePlayManager::ErrorDelay() {
    co_await rv::WaitForSecondsRealtime{RunTuning::Get().errorDialogSeconds};
    errorDelay_ = {};
    // The offer may have been settled during the wait. Only one that is still open is closed here,
    // and IsRevive then stops FillTimer from ending the run a second time.
    if (Shown(RevieDialouge)) {
        SetShown(RevieDialouge, false);
        IsRevive = true;
        MissionEnd();
    }
}

void GamePlayManager::LifeReviveGiven() {
    // A reward that arrives after the offer has closed must not reopen a finished run.
    if (runEnded_ || !Shown(RevieDialouge)) {
        rv::Log::Warn("GamePlayManager.LifeReviveGiven: no revive offer open; ignored");
        return;
    }
    // Both flags block Pause, so a revived run could not be paused if either stayed up.
    isFinished = false;
    crashed_ = false;
    // Switching the fail camera off also cancels its pending RunEnd, which would otherwise end the
    // revived run through MissionEnd.
    DrivingRig::EndFailView(vehicleCamera.Get());
    SetShown(gameControllerGO, true);
    // FillTimer sees this at its next wake and leaves without ending the run.
    IsRevive = true;
    SetShown(RevieDialouge, false);
    if (CarController* car = CarController::playerVehicle.Get()) PlayerCrashHook::RespawnAfterRevive(*car);
    if (rv::vehicle::VehicleSettings::useSteeringWheelForSteering) SetShown(Steeringbtn, true);
    DrivingRig::ClearScoreFlash();
}

// --- Run end --------------------------------------------------------------------------

void GamePlayManager::MissionEnd() {
    // The fill timer, the error delay and the fail camera can each arrive here for the same crash.
    // The first one wins; a second pass would record the run and report its missions again.
    if (runEnded_) {
        rv::Log::Warn("GamePlayManager.MissionEnd: the run has already ended");
        return;
    }
    runEnded_ = true;
    RecordRun();
    // Distance is taken from the car's z, so without a player car the missions get no report,
    // though their texts are still refreshed below.
    if (CarController* car = CarController::playerVehicle.Get())
        Missions::RunEnded(GamePrefs::GameMode(), car->gameObject()->transform()->position().z,
                           RunState::current.nearMisses, RunState::current.zombiesHit);
    ShowMissions();
    if (GamePrefs::VrMode()) {
        isFinished = true;
        rv::AudioListener::volume = 0;
        RunEarnings::Credit(totalCoins);
        SetShown(endDialog_VR, true);
        // VR leaves the time scale alone and offers no choice: the scene restarts by itself after
        // the delay.
        StartCoroutine(DelayedRetry());
        return;
    }
    ++isRateusShow;
    rv::AudioListener::volume = 0;
    rv::Time::SetTimeScale(0);
    // The test is for equality. With a cadence of 3 the dialog comes at the third run end and the
    // count starts over; if rating is already done, the count passes 3 and does not match again
    // until it is reset.
    if (isRateusShow == RunTuning::Get().rateUsCadence && !GamePrefs::RateUsDone()) {
        isRateusShow = 0;
        if (RateUsDialouge) {
            SetShown(RateUsDialouge, true);  // its close continues with NonVrGameEndShow
            return;
        }
        rv::Log::Warn("GamePlayManager: no RateUsDialouge in the scene");
    }
    NonVrGameEndShow();
}

int GamePlayManager::RunLocation() {
    // The location is the scene's ("Level" + (i + 1)); a scene of another name counts as
    // the chosen one.
    const int locations = static_cast<int>(MenuCatalog::Locations().size());
    int location = GamePrefs::NearestIndex(GameKeys::CurrentLocation, locations);
    const std::string scene = rv::SceneManager::GetActiveScene().name;
    // Accepts "Level" followed by one to three digits, which also keeps stoi within range.
    // "Level3" gives location 2 when there are at least three; "Level0", "Level2b" or a number
    // above the count falls back to the chosen location.
    if (scene.rfind("Level", 0) == 0 && scene.size() > 5 && scene.size() < 9 &&
        scene.find_first_not_of("0123456789", 5) == std::string::npos) {
        const int n = std::stoi(scene.substr(5));
        if (n >= 1 && n <= locations) location = n - 1;
    }
    return location;
}

// Called by MissionEnd for each way a run can end, before any dialog goes up, so the summary texts
// are filled by the time they are seen.
void GamePlayManager::RecordRun() {
    const int location = RunLocation(), mode = game_mode::ToInt(GamePrefs::GameMode());
    const RunSummary run = RunRecords::FromRun();
    const auto fresh = RunRecords::Record(mode, location, run);
    if (GhostRace* ghost = GhostRace::Instance()) ghost->RunEnded(mode, location, run[RunStat::Distance]);
    ProgressDump::hasLastRun = true;
    ProgressDump::lastRun = run;
    ProgressDump::lastNewBest = fresh;
    // summaryTexts, newBestMarks and the run's values are all indexed by RunStat number, so a
    // change to that order has to reach the scene's wiring too. Marks for stats that set no new
    // best are hidden again.
    for (int i = 0; i < kRunStatCount; ++i) {
        const auto at = static_cast<size_t>(i);
        SetText(summaryTexts[at], RunRecords::Format(RunStat(i), run.values[at]));
        SetShown(newBestMarks[at], fresh[at]);
    }
}

// Runs after Missions::RunEnded, so the progress includes this run. Slots beyond the wired texts
// are skipped. Progress 3 of goal 10 with reward 50 reads "3/10  +50".
void GamePlayManager::ShowMissions() {
    const auto slots = Missions::Slots();
    for (int i = 0; i < Missions::kSlots && i < static_cast<int>(missionTexts.size()); ++i) {
        const auto at = static_cast<size_t>(i);
        const MissionDef& d = Missions::Def(slots[at].index);
        if (auto* t = missionTexts[at].Get()) t->SetKey(d.text, std::to_string(d.GoalShown()));
        SetText(missionProgress[at], fmt::format("{}/{}  +{}", slots[at].progress, d.goal, d.reward));
    }
}

rv::Routine GamePlayManager::DelayedRetry() {
    co_await rv::WaitForSecondsRealtime{RunTuning::Get().vrRetryDelay};
    Retry();
}

// Reached directly from MissionEnd, or when the rate-us dialog closes. A run without coins has
// nothing to double, so it goes straight to the end dialog.
void GamePlayManager::NonVrGameEndShow() {
    isFinished = true;
    RunEarnings::Credit(totalCoins);
    if (totalCoins <= 0) {
        SetText(score1Text, std::to_string(GamePrefs::TotalCurrency()));
        SetText(score2Text, std::to_string(totalCoins));
        SetShown(endDialog, true);
    } else {
        SetShown(DoubleCoin, true);
    }
}

// The time scale, the volume and isPaused outlive the scene. Left as MissionEnd set them, the
// reloaded run would start frozen and mute.
void GamePlayManager::Retry() {
    isPaused = false;
    isFinished = false;
    rv::Time::SetTimeScale(1);
    rv::AudioListener::volume = 1;
    rv::SceneManager::LoadScene(rv::SceneManager::GetActiveScene().name);
}

void GamePlayManager::MenuMethod() {
    // The stop and the mute are global as well, so they would follow the player into the menu.
    rv::Time::SetTimeScale(1);
    rv::AudioListener::volume = 1;
    // An unknown menu scene is logged by the scene manager and the dialog stays up.
    rv::SceneManager::LoadSceneAsync(menuLevelName);
}

// Lists the methods that can be called by name, on top of those of Behaviour. A method meant to be
// reached that way needs an entry here, and renaming one changes the name callers must use. The
// table is built once, on the first call.
const rv::MethodTable& GamePlayManager::Methods() const {
    static const rv::MethodTable table(
        rv::Behaviour::Methods(),
        {RV_METHOD(GamePlayManager, Pause), RV_METHOD(GamePlayManager, Retry),
         RV_METHOD(GamePlayManager, MenuMethod), RV_METHOD(GamePlayManager, scoreUpdate),
         RV_METHOD(GamePlayManager, MissionEnd), RV_METHOD(GamePlayManager, NonVrGameEndShow),
         RV_METHOD(GamePlayManager, ReviveOption), RV_METHOD(GamePlayManager, LifeRewardVideoCall),
         RV_METHOD(GamePlayManager, LifeReviveGiven),
         RV_METHOD(GamePlayManager, ShowRewardedVideoErrorDialouge),
         RV_METHOD(GamePlayManager, PauseControllerTypeSet), RV_METHOD(GamePlayManager, soundButtonClick),
         RV_METHOD(GamePlayManager, musicButonClick), RV_METHOD(GamePlayManager, playDeathSound),
         RV_METHOD(GamePlayManager, openURL), RV_METHOD(GamePlayManager, ChangeCameraValue),
         RV_METHOD(GamePlayManager, ChangeCamera), RV_METHOD(GamePlayManager, OnPlayerCrashed)});
    return table;
}

// isFinished and runEnded are reported apart because they differ while the revive offer is open:
// the first is already true, the second still false.
void GamePlayManager::Describe(nlohmann::json& out) const {
    out["checkpointTime"] = checkpointTime;
    out["isPaused"] = isPaused;
    out["isFinished"] = isFinished;
    out["totalCoins"] = totalCoins;
    out["isRateusShow"] = isRateusShow;
    out["IsRevive"] = IsRevive;
    out["soundBool"] = soundBool;
    out["fillvalue"] = fillvalue;
    out["runEnded"] = runEnded_;
    out["crashed"] = crashed_;
}

}  // namespace game
