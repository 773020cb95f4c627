// The driving managers. They wake with the scene, in creation order.
#include "game/scenes/DrivingManagersBuilder.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/content/sound/GameSounds.h"
#include "game/driving/CameraFailManager.h"
#include "game/driving/CountdownGraphical.h"
#include "game/driving/GamePlayManager.h"
#include "game/driving/MobileButtons.h"
#include "game/driving/ModeManager.h"
#include "game/scenes/DrivingSceneBuilder.h"
#include "kits/vehicle/ChaseCamera.h"

namespace game {

using rv::GameObject;

namespace {
// A crash camera on `host`, off until the crash view asks for it.
CameraFailManager* FailCamera(GameObject* host) {
    auto* fail = host->AddComponent<CameraFailManager>();
    fail->crashSound = game::GameSounds::Get("Crash");
    fail->SetEnabled(false);
    return fail;
}
}  // namespace

DrivingManagers DrivingManagersBuilder::Build(const DrivingSceneOptions& options) {
    DrivingManagers m;
    m.gamePlayManagerGO = GameObject::Create("GamePlayManager");
    auto* music = m.gamePlayManagerGO->AddComponent<rv::AudioSource>();
    music->clip = game::GameSounds::Get("GamePlayBgMusic");
    music->loop = true;
    music->volume = 0.45f;      // under the engine and the effects
    music->playOnAwake = true;  // enabling the source starts the loop
    music->SetEnabled(false);   // the start routine turns the music on when "BG" allows
    m.gamePlayManager = m.gamePlayManagerGO->AddComponent<GamePlayManager>();
    m.modeManagerGO = GameObject::Create("ModeManager");
    m.modeManager = m.modeManagerGO->AddComponent<ModeManager>();
    m.countdownGO = GameObject::Create("CountdownGraphical");
    m.countdownGraphical = m.countdownGO->AddComponent<CountdownGraphical>();
    m.mobileButtonsGO = GameObject::Create("MobileButtons");
    m.mobileButtons = m.mobileButtonsGO->AddComponent<MobileButtons>();

    GamePlayManager& gm = *m.gamePlayManager;
    ModeManager& mm = *m.modeManager;
    if (options.chaseCamera) {
        gm.vehicleCamera = options.chaseCamera;
        m.chaseFailCamera = FailCamera(options.chaseCamera->gameObject());
    }
    if (options.cameraParent) {
        mm.cameraParent = options.cameraParent;
        m.cockpitFailCamera = FailCamera(options.cameraParent);
    }
    mm.cameraPivot = options.cameraPivot;
    mm.camera1 = options.camera1;
    mm.camera2 = options.camera2;
    return m;
}

}  // namespace game
