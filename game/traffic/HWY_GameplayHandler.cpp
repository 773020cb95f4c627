// The start of a traffic run: pool for the mode, player car, camera, weather, and the spawn
// announcement. Weather (the location's, from its catalogue entry) comes on every second spawn
// since app start (`counter`).
#include "game/traffic/HWY_GameplayHandler.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/catalog/LocationLook.h"
#include "game/core/GamePrefs.h"
#include "game/core/RunTuning.h"
#include "game/driving/DrivingRig.h"
#include "game/driving/GamePlayManager.h"
#include "game/traffic/HWY_PlayerHandler.h"
#include "game/traffic/HWY_Properties.h"
#include "game/traffic/HWY_RoadPooling.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/ChaseCamera.h"

namespace game {

namespace {
// Applied in Acceleration mode, so the car's mass does not matter; a physics step of 0.02 s, for
// example, would add 2 m/s.
constexpr float kSpawnPush = 100.0f;      // forward acceleration at spawn (m/s², one step)
constexpr float kHighSpeedSteer = 15.0f;  // degrees of lock at top speed in a highway run

// Overwrites the saved camera choice as well as the current view, and hides the button so the
// player cannot switch away during the run.
void ForceChaseCamera() {
    GamePrefs::SetCameraStatus(1);
    if (GamePlayManager* gm = GamePlayManager::Instance()) {
        gm->ChangeCamera(1);
        if (rv::GameObject* b = gm->cameraBtn.Get()) b->SetActive(false);
    }
}
}  // namespace

void HWY_GameplayHandler::ResetStatics() {
    counter = 0;
    isRaining = false;
    OnPlayerSpawned.Clear();
    OnPlayerDied.Clear();
    ForgetInstance();
}

void HWY_GameplayHandler::Awake() {
    rv::Time::SetTimeScale(HWY_Properties::Get().timeScale);
    if (!rainAudioSource) rainAudioSource = gameObject()->GetComponent<rv::AudioSource>();
    if (!vehicleCamera) vehicleCamera = rv::GameObject::FindObjectOfType<rv::vehicle::ChaseCamera>();
    // Wraps the weather count before Start spawns the car: the first run goes 0 to 1 and stays
    // dry, the second 1 to 2 and gets weather, the third is set back to 0 here and ends at 1, dry
    // again.
    if (counter == 2) counter = 0;
}

// The traffic pool is switched on before SpawnPlayer, so its object is already active when
// OnPlayerSpawned is raised. Camera choices come after the spawn.
void HWY_GameplayHandler::Start() {
    isRaining = false;
    rv::Log::Info("Current car{}", GamePrefs::CurrentCar());
    const GameMode mode = GamePrefs::GameMode();
    if (game_mode::IsOneWay(mode)) {
        if (rv::GameObject* p = OneWayTrafficPool.Get()) p->SetActive(true);
    } else if (game_mode::IsTwoWay(mode)) {
        if (rv::GameObject* p = TwoWayTrafficPool.Get()) p->SetActive(true);
    }
    SpawnPlayer(GamePrefs::CurrentCar());
    if (game_mode::IsShield(mode)) {
        ForceChaseCamera();
    } else if (game_mode::IsTraffic(mode)) {
        if (GamePlayManager* gm = GamePlayManager::Instance()) {
            if (rv::GameObject* b = gm->cameraBtn.Get()) b->SetActive(true);
            gm->ChangeCamera(GamePrefs::CameraStatus());
        }
    }
    // Checked last, so zombie mode overrides whatever camera the traffic branch has just restored.
    if (DrivingRig::ZombieMode()) ForceChaseCamera();
}

void HWY_GameplayHandler::SpawnPlayer(int carIndex) {
    const int count = static_cast<int>(playerCarsObj.size());
    int index = DrivingRig::ZombieMode() ? 0 : carIndex;
    if (count == 0) {
        rv::Log::Error("HWY_GameplayHandler: no player car templates; nothing to drive");
        return;
    }
    // A saved index outside the list, or one whose slot is empty, falls back to car 0: with 3
    // templates, index 5 spawns car 0.
    if (index < 0 || index >= count || !playerCarsObj[static_cast<size_t>(index)]) {
        rv::Log::Warn("HWY_GameplayHandler: no player car {}; spawning car 0", index);
        index = 0;
    }
    rv::GameObject* car = rv::GameObject::Instantiate(playerCarsObj[static_cast<size_t>(index)]);
    // Nothing has been recorded or announced yet, so a failed spawn raises no event and does not
    // start the run.
    if (!car) return;
    newPlayerVehicle = car;
    playerCarIndex = index;
    Invoke("enableControllerFun", RunTuning::Get().enableControllerDelay);
    HWY_PlayerHandler* handler = car->GetComponent<HWY_PlayerHandler>();
    if (!handler) rv::Log::Warn("HWY_GameplayHandler: player car '{}' has no HWY_PlayerHandler", car->name());
    // Listeners must accept a null handler, since a car without one is still announced. They run
    // before `playerHandler` and `gameStarted` are set below, so they should use the argument.
    OnPlayerSpawned.Raise(handler);
    playerHandler = handler;

    // Only this type sets `gameStarted`; in the others it stays false and
    // DrivingAids::OnVehicleUpdate returns early.
    if (_gameType == GameType::highwayMode) {
        if (HWY_RoadPooling* road = HWY_RoadPooling::Instance()) road->reference = car;
        if (auto* rb = car->GetComponent<rv::Rigidbody>())
            rb->AddRelativeForce({0.0f, 0.0f, kSpawnPush}, rv::ForceMode::Acceleration);
        if (auto* cc = car->GetComponent<rv::vehicle::CarController>())
            cc->highSpeedSteerAngle = kHighSpeedSteer;
        GamePrefs::CountHighwayPlay();
        gameStarted = true;
    }
    if (rv::vehicle::ChaseCamera* cam = vehicleCamera.Get()) cam->SetTarget(car->transform());
    particleSystemManage();
}

void HWY_GameplayHandler::particleSystemManage() {
    // Counted before the shield check, so a shield run uses up a turn: if it is the second spawn,
    // it gets no weather and the next scene starts again from 0.
    counter += 1;
    if (counter != 2) return;
    if (game_mode::IsShield(GamePrefs::GameMode())) return;
    const LocationWeather weather = LocationLook::WeatherOfScene(rv::SceneManager::GetActiveScene().name);
    if (weather == LocationWeather::Rain) {
        // The clone is kept so that Update can hide it in tunnels; the snow below is not tracked
        // and stays as spawned.
        if (rainGo) RainClone = rv::GameObject::Instantiate(rainGo);
        // Set even when the sound is off, so SetRainLoop can start the loop later in the run.
        isRaining = true;
        if (GamePlayManager::soundBool)
            if (rv::AudioSource* a = rainAudioSource.Get()) a->Play();
    } else if (weather == LocationWeather::Snow) {
        if (snowGo) rv::GameObject::Instantiate(snowGo);
    }
}

void HWY_GameplayHandler::Update() {
    if (!isRaining) return;
    if (rv::GameObject* rain = RainClone.Get()) {
        const bool show = !HWY_PlayerHandler::tunnelStart;
        // Compares first, so SetActive is called only when the car enters or leaves a tunnel, not
        // every frame.
        if (rain->activeSelf() != show) rain->SetActive(show);
    }
}

void HWY_GameplayHandler::SetRainLoop(bool on) {
    rv::AudioSource* a = rainAudioSource.Get();
    if (!a) return;
    // The isPlaying test keeps a repeated call from restarting a loop that is already running.
    if (on && isRaining && !a->isPlaying()) a->Play();
    if (!on && a->isPlaying()) a->Stop();
}

// Runs by name after the tuned delay set in SpawnPlayer; if the handle is empty by then, nothing
// is sent.
void HWY_GameplayHandler::enableControllerFun() {
    if (rv::GameObject* car = newPlayerVehicle.Get())
        car->SendMessage("EnableController", {}, rv::SendMessageOptions::DontRequireReceiver);
}

void HWY_GameplayHandler::GameOver(int state) {
    gameStarted = false;
    // Stored because the call by name below carries no argument; the "DelayedGameOverNow" entry
    // reads it back.
    gameOverState = static_cast<GameOverState>(state);
    // By name, so ContinueToGame can cancel it before it runs.
    Invoke("DelayedGameOverNow", 0.0f);
}

// Listeners of OnPlayerDied run before time and audio stop. `state` is cast without a range check,
// so callers must pass a GameOverState value.
void HWY_GameplayHandler::DelayedGameOver(int state) {
    gameOverState = static_cast<GameOverState>(state);
    OnPlayerDied.Raise();
    rv::Time::SetTimeScale(0.0f);
    rv::AudioListener::pause = true;
}

void HWY_GameplayHandler::ContinueToGame() {
    // Works only while the call is still pending. Once DelayedGameOver has run, the zero time
    // scale and the paused audio remain, as this method touches neither.
    CancelInvoke("DelayedGameOverNow");
    if (HWY_PlayerHandler* h = playerHandler.Get()) h->totalEnergy = 100.0f;
    if (rv::GameObject* car = newPlayerVehicle.Get())
        car->SendMessage("EnableEngine", {}, rv::SendMessageOptions::DontRequireReceiver);
    gameStarted = true;
}

void HWY_GameplayHandler::OnDestroy() { Unregister(this); }

// Built once, on the first call. Invoke and CancelInvoke use these names as strings, so renaming
// an entry means changing those strings too.
const rv::MethodTable& HWY_GameplayHandler::Methods() const {
    static const rv::MethodTable table{
        RV_METHOD(HWY_GameplayHandler, SpawnPlayer),
        RV_METHOD(HWY_GameplayHandler, particleSystemManage),
        RV_METHOD(HWY_GameplayHandler, enableControllerFun),
        RV_METHOD(HWY_GameplayHandler, GameOver),
        RV_METHOD(HWY_GameplayHandler, DelayedGameOver),
        RV_METHOD(HWY_GameplayHandler, ContinueToGame),
        {"DelayedGameOverNow",
         [](rv::Component& c, const rv::MessageArg&) {
             auto& h = static_cast<HWY_GameplayHandler&>(c);
             h.DelayedGameOver(static_cast<int>(h.gameOverState));
         }},
    };
    return table;
}

void HWY_GameplayHandler::Describe(nlohmann::json& out) const {
    out["gameStarted"] = gameStarted;
    out["counter"] = counter;
    out["isRaining"] = isRaining;
    // JSON null until a car has been spawned.
    out["player"] = newPlayerVehicle ? nlohmann::json(newPlayerVehicle->name()) : nlohmann::json();
}

}  // namespace game
