// The fail camera. It drifts in physics steps so its speed does not depend on the frame rate.
#include "game/driving/CameraFailManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/GamePrefs.h"
#include "game/core/RunState.h"
#include "game/core/RunTuning.h"
#include "game/driving/GamePlayManager.h"
#include "kits/vehicle/CameraShake.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/ChaseCamera.h"

namespace game {

void CameraFailManager::OnDestroy() { Unregister(this); }

void CameraFailManager::OnEnable() {
    GamePlayManager* gm = GamePlayManager::Instance();
    // In VR this host is the eyes' rig inside the stopped car: it keeps the car's heading,
    // and each eye's coin count stays up until "RUN OVER" covers it.
    if (!GamePrefs::VrMode()) {
        if (gm && gm->vrGameControllerGO && gm->vrGameControllerGO->activeSelf())
            gm->vrGameControllerGO->SetActive(false);
        transform()->SetEulerAngles({0, 0, 0});
    }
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
    // At a speed of 20 and a step of 0.02 s this moves 0.4 units.
    if (CameraTranslate) transform()->Translate({0, 0, driftSpeed * rv::Time::FixedDeltaTime()}, true);
}

void CameraFailManager::LateUpdate() {
    // Last frame's shake comes off first, even when no new one follows; otherwise the offsets
    // would pile up and carry the camera away.
    Unshake();
    auto* chase = gameObject()->GetComponent<rv::vehicle::ChaseCamera>();
    if (!chase || chase->enabled()) return;  // a running chase shakes itself
    const rv::vehicle::CameraShake::Sample s =
        rv::vehicle::CameraShake::Now(chase->shakeMetres, chase->shakeDegrees);
    if (s.offset == glm::vec3(0.0f) && s.rollDegrees == 0.0f) return;
    rv::Transform* t = transform();
    // The offset is turned from camera axes into world axes and stored, so Unshake can subtract
    // exactly what was added.
    shakeOffset_ = t->rotation() * s.offset;
    shakeTurn_ = rv::Transform::Euler({s.pitchDegrees, 0.0f, s.rollDegrees});
    t->SetPosition(t->position() + shakeOffset_);
    t->SetRotation(t->rotation() * shakeTurn_);
    shaken_ = true;
}

void CameraFailManager::Unshake() {
    if (!shaken_) return;
    rv::Transform* t = transform();
    // Only the stored offset is removed, so drift made since then stays: z 10 + 0.2 shake + 0.4
    // drift goes back to 10.4.
    t->SetPosition(t->position() - shakeOffset_);
    // The turn was multiplied on the right, so its inverse must go on the right as well.
    t->SetRotation(t->rotation() * glm::inverse(shakeTurn_));
    shaken_ = false;
}

void CameraFailManager::OnDisable() {
    // A camera disabled early must not end the run later, nor keep a shaken pose.
    CancelInvoke("RunEnd");
    Unshake();
}

const rv::MethodTable& CameraFailManager::Methods() const {
    static const rv::MethodTable table(rv::Behaviour::Methods(), {RV_METHOD(CameraFailManager, RunEnd)});
    return table;
}

}  // namespace game
