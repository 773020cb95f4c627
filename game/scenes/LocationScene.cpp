// Composes a highway location: look and sun, roadside land, the camera rig, the driving
// managers with their HUD (through the driving builder) and the traffic set-up (through the
// traffic builder). Objects are created in the order their components should wake: the
// cameras first, so the managers find them when they start.
#include "game/scenes/LocationScene.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/catalog/LocationLook.h"
#include "game/catalog/LocationLooks.h"
#include "game/content/meshes/CarMeshes.h"
#include "game/core/GameKeys.h"
#include "game/core/GameMode.h"
#include "game/core/GamePrefs.h"
#include "game/core/GameTags.h"
#include "game/core/SceneTextTranslator.h"
#include "game/scenes/CameraRigs.h"
#include "game/scenes/CockpitRig.h"
#include "game/scenes/DrivingSceneBuilder.h"
#include "game/scenes/GameStateSection.h"
#include "game/scenes/LocationLife.h"
#include "game/scenes/LocationTraffic.h"
#include "game/scenes/PlayerCarBuilder.h"
#include "game/scenes/RoadsideScenery.h"
#include "game/scenes/ScenarioHooks.h"
#include "game/scenes/VrHudHider.h"
#include "game/ui/UiSkin.h"
#include "kits/vehicle/ChaseCamera.h"
#include "kits/vehicle/VehicleTestTrack.h"

namespace game {

namespace {

bool autopilot_ = false;

constexpr int kRoadsideStrips = 12;  // 720 m of land: past the farthest fog
constexpr float kRoadsideStartZ = -120.0f;

// The cockpit rig, placed at the driver's seat of the chosen car in the car's own frame;
// the rig rides in the car once it spawns and ModeManager keeps this as its local pose.
void BuildCockpitRig(LocationSceneObjects& o, const CameraRigs::Cockpit& rig) {
    o.cameraParent = rv::GameObject::Create("cameraParent");
    o.cameraParent->transform()->SetPosition(PlayerCarBuilder::DriverEye(GamePrefs::CurrentCar()));
    o.cameraPivot = rv::GameObject::Create("cameraPivot", o.cameraParent->transform());
    o.camera1 = rv::GameObject::Create("camera1", o.cameraPivot->transform());
    auto* eye1 = o.camera1->AddComponent<rv::Camera>();
    eye1->fieldOfView = rig.fieldOfView;
    eye1->nearClipPlane = rig.nearClip;
    o.camera2 = rv::GameObject::Create("camera2", o.cameraPivot->transform());
    auto* eye2 = o.camera2->AddComponent<rv::Camera>();
    eye2->nearClipPlane = rig.secondEyeNearClip;
    eye2->depth = rig.secondEyeDepth;
    o.camera2->SetActive(false);
    o.cameraParent->AddComponent<CockpitRig>()->eyeCamera = eye1;
}

void BuildChaseCamera(LocationSceneObjects& o, const CameraRigs::Chase& rig) {
    rv::GameObject* cam = rv::GameObject::Create("ChaseCamera");
    cam->SetTag(GameTags::MainCamera);
    cam->transform()->SetPosition(rig.position);
    auto* c = cam->AddComponent<rv::Camera>();
    c->fieldOfView = rig.fieldOfView;
    c->depth = rig.depth;
    cam->AddComponent<rv::AudioListener>();
    o.chaseCamera = cam->AddComponent<rv::vehicle::ChaseCamera>();
    o.chaseCamera->distance = rig.distance;
    o.chaseCamera->height = rig.height;
    o.chaseCamera->lookHeight = rig.lookHeight;
    rig.ApplyFeel(*o.chaseCamera);
}

}  // namespace

void LocationScene::SetAutopilot(bool on) { autopilot_ = on; }
bool LocationScene::Autopilot() { return autopilot_; }

std::string LocationScene::SceneName(int location) { return "Level" + std::to_string(location + 1); }

void LocationScene::RegisterScenes() {
    for (int i = 0; i < LocationLooks::Count(); ++i)
        rv::SceneManager::Register(SceneName(i), [i] { Build(i); });
}

LocationSceneObjects LocationScene::Build(int location) {
    rv::vehicle::VehicleTestTrack::EnsurePhysics();
    LocationSceneObjects o;
    const LocationLook look = LocationLook::For(location);
    look.Apply();

    o.sun = rv::GameObject::Create("Sun");
    o.sun->transform()->SetEulerAngles(look.sunEuler);
    auto* light = o.sun->AddComponent<rv::Light>();
    light->color = look.sunColor;
    light->intensity = look.sunIntensity;

    o.scenery = rv::GameObject::Create("Scenery");
    RoadsideScenery::Build(o.scenery, look.style, kRoadsideStrips, kRoadsideStartZ,
                           look.tunnels ? look.tunnelEvery : 0, game_mode::IsTwoWay(GamePrefs::GameMode()));

    const CameraRigs& rigs = CameraRigs::Get();
    BuildChaseCamera(o, rigs.chase);
    BuildCockpitRig(o, rigs.cockpit);

    DrivingSceneOptions d;
    d.chaseCamera = o.chaseCamera;
    d.cameraParent = o.cameraParent;
    d.cameraPivot = o.cameraPivot;
    d.camera1 = o.camera1;
    d.camera2 = o.camera2;
    UiSkin::Install();  // the HUD's sprites hold their art before the builder looks them up
    DrivingSceneObjects driving = DrivingSceneBuilder::Build(d);

    LocationTraffic::Build(look, o, driving, autopilot_);
    LocationLife::Build(o);
    auto* vrHud = rv::GameObject::Create("VrHudHider")->AddComponent<VrHudHider>();
    for (const char* path : {"Canvas/HUD/Btn_Pause", "Canvas/HUD/ClockPanel", "Canvas/HUD/ScorePanel",
                             "Canvas/HUD/cameraBtn", "Canvas/HUD/Btn_Mute", "Canvas/HUD/Btn_ResetCar"})
        if (rv::GameObject* g = rv::GameObject::Find(path)) vrHud->phoneOnly.emplace_back(g);
    rv::GameObject::Create("ScenarioHooks")->AddComponent<ScenarioHooks>();
    GameStateSection::Install();
    // Every text of the driving scene in the chosen language.
    SceneTextTranslator::TagScene();
    rv::Log::Info("Location scene built: {}", location);
    return o;
}

}  // namespace game
