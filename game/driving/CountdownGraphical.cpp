// The start countdown. It counts in game time, so a pause during it (refused anyway)
// could not skip it.
#include "game/driving/CountdownGraphical.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/core/GamePrefs.h"
#include "game/core/RunState.h"
#include "game/driving/GamePlayManager.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/VehicleSettings.h"

namespace game {

using rv::vehicle::CarController;

void CountdownGraphical::OnDestroy() {
    Unregister(this);
    // Count empties routine_ before it calls GameStart, so a set id means the count was still
    // going. An instance that never counted leaves the shared flag alone.
    if (routine_) isCountdownPlay = false;  // a countdown cut short must not block pausing
}

void CountdownGraphical::Start() {
    Register(this);
    if (rv::SceneManager::GetActiveScene().name == "ParkingJamMode") {
        SetEnabled(false);
        return;
    }
    StartCountdown();
}

// Also called by GamePlayManager::Pause on resume. VR returns before isCountdownPlay is set, so a
// VR run can be paused from its first moment.
void CountdownGraphical::StartCountdown() {
    if (GamePrefs::VrMode()) {
        if (countdown) countdown->gameObject()->SetActive(false);
        return;
    }
    if (auto* gm = GamePlayManager::Instance(); gm && gm->gameControllerGO)
        gm->gameControllerGO->SetActive(false);
    // Two counts running together would each call GameStart, the older one too early.
    if (routine_) StopCoroutine(routine_);
    isCountdownPlay = true;
    routine_ = StartCoroutine(Count(countdownTimerDelay));
}

// With from = 3 the text reads 3, 2, 1 and GO! for a second each, so GameStart comes after four
// seconds. Zero or less goes straight to GO!.
rv::Routine CountdownGraphical::Count(int from) {
    for (int n = from; n > 0; --n) {
        if (countdown) countdown->SetText(std::to_string(n));
        co_await rv::WaitForSeconds{1.0f};
    }
    if (countdown) countdown->SetText("GO!");
    co_await rv::WaitForSeconds{1.0f};
    // Emptied first, so that neither OnDestroy nor a new StartCountdown takes the finished routine
    // for a running one.
    routine_ = {};
    GameStart();
}

void CountdownGraphical::GameStart() {
    isCountdownPlay = false;
    if (countdown) {
        countdown->gameObject()->SetActive(false);
        countdown->SetText("3");
    }
    // While the run is paused the controls stay with the pause, and the resume starts a fresh
    // countdown.
    if (GamePlayManager::isPaused) return;
    rv::AudioListener::volume = 1;
    GamePlayManager* gm = GamePlayManager::Instance();
    if (gm && gm->gameControllerGO) gm->gameControllerGO->SetActive(true);
    if (gm && gm->Steeringbtn && rv::vehicle::VehicleSettings::useSteeringWheelForSteering)
        gm->Steeringbtn->SetActive(true);
    if (CarController* car = CarController::playerVehicle.Get()) {
        car->canControl = true;
        // Constraints still set on the body would hold the car even with canControl on.
        if (auto* rb = car->rigid()) rb->SetConstraints(rv::RigidbodyConstraints::None);
    }
    RunState::current.speedStop = false;
}

const rv::MethodTable& CountdownGraphical::Methods() const {
    static const rv::MethodTable table(
        rv::Behaviour::Methods(),
        {RV_METHOD(CountdownGraphical, StartCountdown), RV_METHOD(CountdownGraphical, GameStart)});
    return table;
}

}  // namespace game
