// The fail camera. It drifts in physics steps so its speed does not depend on the frame rate.
#include "game/driving/CameraFailManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/GamePrefs.h"
#include "game/core/RunState.h"
#include "game/core/RunTuning.h"
#include "game/driving/GamePlayManager.h"
#include "kits/vehicle/CarController.h"

void CameraFailManager::OnDestroy() { Unregister(this); }

void CameraFailManager::OnEnable() {
    GamePlayManager* gm = GamePlayManager::Instance();
    if (gm && gm->vrGameControllerGO && gm->vrGameControllerGO->activeSelf()) gm->vrGameControllerGO->SetActive(false);
    transform()->SetEulerAngles({0, 0, 0});
    if (!GamePrefs::SoundsOff() && crashSound) {
        auto* source = gameObject()->GetComponent<rv::AudioSource>();
        if (!source) {
            source = gameObject()->AddComponent<rv::AudioSource>();
            source->playOnAwake = false;
        }
        source->PlayOneShot(crashSound);
    }
    if (gm && gm->gameControllerGO) gm->gameControllerGO->SetActive(false);
    if (RunState::current.playerDeath) Invoke("RunEnd", RunTuning::Get().runEndDelay);
}

void CameraFailManager::RunEnd() {
    if (GamePlayManager* gm = GamePlayManager::Instance()) gm->MissionEnd();
    SetEnabled(false);
}

void CameraFailManager::FixedUpdate() {
    if (CameraTranslate) transform()->Translate({0, 0, driftSpeed * rv::Time::FixedDeltaTime()}, true);
}

void CameraFailManager::OnDisable() { CancelInvoke("RunEnd"); }

const rv::MethodTable& CameraFailManager::Methods() const {
    static const rv::MethodTable table(rv::Behaviour::Methods(), {RV_METHOD(CameraFailManager, RunEnd)});
    return table;
}
