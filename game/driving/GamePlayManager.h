// The manager of every driving scene: the run clock, the run's coin score, pause and
// resume with the pause panel, the crash-revive offer, the end-of-run screens for phone and
// VR play, and the way back to the menu or into a new run. Other components reach it
// through Instance() and its static flags.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "game/core/RunState.h"
#include "game/core/RunTuning.h"

namespace rv {
class AudioSource;
namespace ui {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace ui
namespace vehicle {
class ChaseCamera;
}
namespace loc {
class LocalizedText;
}
}  // namespace rv

namespace game {

class GamePlayManager : public rv::Behaviour, public rv::SceneSingleton<GamePlayManager> {
public:
    // --- Statics shared by the scene's components ---------------------------------------
    // Instance(): the scene's manager (rv::SceneSingleton, registered on Awake).
    // Views onto the run state (RunState.h), reset at each run start.
    inline static bool& isPaused = RunState::current.isPaused;
    inline static bool& isFinished = RunState::current.isFinished;  // run over, or in the revive offer
    inline static int& totalCoins = RunState::current.totalCoins;   // the run's earnings
    inline static bool& IsRevive = RunState::current.IsRevive;      // the revive offer is settled
    // Session-wide: they outlive a run.
    inline static int isRateusShow = 0;   // phone run ends since app start, mod the rate-us cadence
    inline static bool soundBool = true;  // sound effects on (negation of "Sounds")
    // The session-wide statics back to the values of a fresh process (tests).
    static void ResetStatics();

    // --- Scene references --------------------------------------------------------------
    rv::Handle<rv::vehicle::ChaseCamera> vehicleCamera;  // the scene's chase camera
    rv::Handle<rv::GameObject> cameraBtn;                // in-game camera toggle
    rv::Handle<rv::GameObject> destroyGoText;            // shield-mode hint
    rv::Handle<rv::GameObject> pauseMenu;
    rv::Handle<rv::ui::Image> soundImg, musicImg, SteeringImg, ArrowImg, TiltImg;
    rv::Handle<rv::ui::Button> BtnSteering, BtnArrow, BtnTilt;
    const rv::ui::Sprite* soundOnSprite = nullptr;
    const rv::ui::Sprite* soundOFfSprite = nullptr;
    const rv::ui::Sprite* musicOnSprite = nullptr;
    const rv::ui::Sprite* musicOffSprite = nullptr;
    const rv::ui::Sprite* Control_On = nullptr;
    const rv::ui::Sprite* Control_Off = nullptr;
    rv::Handle<rv::GameObject> VrControlMessage;
    rv::Handle<rv::GameObject> loadingAdsGo;
    rv::Handle<rv::GameObject> gameControllerGO;    // phone-screen driving controls
    rv::Handle<rv::GameObject> vrGameControllerGO;  // VR controls
    rv::Handle<rv::GameObject> Steeringbtn;         // the on-screen steering wheel object
    rv::Handle<rv::GameObject> endDialog, endDialog_VR, RevieDialouge, DoubleCoin;
    rv::Handle<rv::GameObject> RewardErrorDialouge, WifiErrorDialouge, RateUsDialouge;
    rv::Handle<rv::ui::Image> LifeChance;  // the revive offer's fill bar
    rv::Handle<rv::ui::Text> score1Text, score2Text, score3Text, score4Text, score5Text;
    rv::Handle<rv::ui::Text> timeCountText, timeCountText1, timeCountText2;
    std::vector<rv::Handle<rv::GameObject>> objectNeedToDisable;  // hidden in parking scenes
    // The end dialog's figures (distance, top speed, near misses, time) and "NEW BEST" marks.
    std::array<rv::Handle<rv::ui::Text>, 4> summaryTexts;
    std::array<rv::Handle<rv::GameObject>, 4> newBestMarks;
    // The end dialog's three missions: text and progress, written once the run's share is in.
    std::array<rv::Handle<rv::loc::LocalizedText>, 3> missionTexts;
    std::array<rv::Handle<rv::ui::Text>, 3> missionProgress;
    std::vector<std::string> GameplayUTMLink;  // promotion links

    // --- Own fields ----------------------------------------------------------------------
    int checkpointTime = 0;  // run clock ticks (one per 0.5 s of game time)
    // The revive offer's clock, set from RunTuning each time the offer opens.
    float ChanceTime = RunTuning::Get().reviveOfferSeconds;       // s left on the revive offer
    float tempfilltime = RunTuning::Get().reviveFillStepSeconds;  // s per fill step
    float tempfill = RunTuning::Get().reviveFillStep;             // fill removed per step
    float fillvalue = 1;                                          // 0..1
    int camValue = 0;                                             // 0 cockpit, 1 chase
    std::string menuLevelName = "MainMenu";

    // --- Operations (all reachable by name) -------------------------------------------------
    void Pause();
    void Retry();
    void MenuMethod();
    void scoreUpdate();
    void MissionEnd();
    // The run's figures into the end dialog and the bests of its mode and location.
    void RecordRun();
    // The location index the run counts for: the scene's ("Level" + (i + 1)), else the chosen one.
    static int RunLocation();
    // The three missions as the run end left them, into the end dialog.
    void ShowMissions();
    void NonVrGameEndShow();
    void ReviveOption();
    void LifeRewardVideoCall();
    void LifeReviveGiven();
    void ShowRewardedVideoErrorDialouge();
    void PauseControllerTypeSet(int typeValue);
    void soundButtonClick();
    // Turns the run's sound on or off from either switch (the pause panel's, the HUD's mute):
    // on clears both "Sounds" and "PlayerVolume", off sets "Sounds" (effects off).
    void SetSoundOn(bool on);
    void musicButonClick();
    void playDeathSound();
    void openURL(int id);
    void ChangeCameraValue();
    void ChangeCamera(int currentCamValue);
    // The player's car has crashed fatally (the crash hook); a revive clears it.
    void OnPlayerCrashed();

    // Readings for tests and the dump.
    bool runEnded() const { return runEnded_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    const rv::MethodTable& Methods() const override;
    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "GamePlayManager"; }

private:
    rv::Routine StartRoutine();
    rv::Routine FillTimer();
    rv::Routine ErrorDelay();
    rv::Routine DelayedRetry();
    void ShowError(rv::GameObject* dialog);
    static void SetShown(const rv::Handle<rv::GameObject>& go, bool on);
    rv::AudioSource* musicSource() const;

    rv::RoutineId fillTimer_{}, errorDelay_{};
    bool runEnded_ = false;  // MissionEnd ran for this run (a second call is refused)
    bool crashed_ = false;   // a fatal crash is being handled: pause is refused
};

}  // namespace game
