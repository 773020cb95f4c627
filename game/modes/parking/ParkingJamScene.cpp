// The parking puzzle scene. Started directly (--scene ParkingJamMode) it sets the mode as
// the menus do ("GameMode" 6 and the ParkingJam flag) and plays the player's current level.
#include "game/modes/parking/ParkingJamScene.h"

#include <utility>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/content/sound/GameSounds.h"
#include "game/core/GameKeys.h"
#include "game/core/GameMode.h"
#include "game/core/GamePrefs.h"
#include "game/core/GameTags.h"
#include "game/core/SceneTextTranslator.h"
#include "game/driving/GamePlayManager.h"
#include "game/driving/HudDimmer.h"
#include "game/menus/GameModeSelection.h"
#include "game/modes/parking/LevelController.h"
#include "game/modes/parking/ParkingAdSeam.h"
#include "game/modes/parking/ParkingDumpSection.h"
#include "game/modes/parking/ParkingHudBuilder.h"
#include "game/modes/parking/ParkingLotLook.h"
#include "game/modes/parking/ParkingModels.h"
#include "game/scenes/DrivingSceneBuilder.h"
#include "game/ui/UiSkin.h"
#include "kits/parking/ParkingAudio.h"
#include "kits/parking/ParkingCamera.h"
#include "kits/parking/ParkingEnvironment.h"
#include "kits/parking/ParkingGameFlow.h"
#include "kits/parking/ParkingHud.h"
#include "kits/parking/ParkingSkins.h"
#include "kits/parking/ParkingSpawner.h"
#include "kits/parking/ParkingTouchInput.h"
#include "kits/parking/ParkingTutorial.h"
#include "kits/vehicle/VehicleTestTrack.h"

namespace game {

using rv::GameObject;

namespace {

void ApplyLook() {
    // A bright midday: light sky, soft ambient, no fog over the short view.
    rv::RenderSettings& r = rv::RenderSettings::Get();
    r.sky = true;
    r.skyTop = {0.38f, 0.62f, 0.95f};
    r.skyHorizon = {0.80f, 0.88f, 0.96f};
    r.skyBottom = {0.45f, 0.60f, 0.40f};
    r.fog = false;
    r.ambientLight = {0.40f, 0.43f, 0.48f};
    r.sunColor = {1.0f, 0.97f, 0.90f};
    r.sunIntensity = 0.9f;
}

// The environment template's dressing: the scene's win panel (held by handles, so a template
// outliving its scene finds nothing rather than freed objects).
struct WinPanelRefs {
    rv::Handle<GameObject> panel;
    rv::Handle<rv::ui::Text> coins, level;
    void Dress(rv::parking::ParkingEnvironment& env) const {
        env.groundLook = [](glm::ivec2 size) { return ParkingLotLook::Build(size); };
        env.winPanel = panel;
        env.winCoinsText = coins;
        env.winLevelText = level;
    }
};

}  // namespace

void BuildParkingJamModeScene() {
    // What the mode card of the menus stores (also when the scene is started directly).
    GameModeSelection::ParkingJam = true;
    GameModeSelection::zombieBool = false;
    GamePrefs::SetInt(GameKeys::GameMode, game_mode::ToInt(GameMode::ParkingJam));
    // The level's interstitials and the car shadows come from the ad manager (made with the
    // first scene, kept across loads); without one the calls stay no-ops.
    ParkingAdSeam::showInterstitial = [] {
        if (AdManager* ads = AdManager::Instance()) ads->ShowInterstialStartMediation();
    };
    ParkingAdSeam::shadowBool = [] { return AdManager::ShadowBool; };
    rv::vehicle::VehicleTestTrack::EnsurePhysics();
    ApplyLook();
    ParkingModels::Register();

    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({55, -35, 0});
    auto* light = sun->AddComponent<rv::Light>();
    light->intensity = 0.9f;

    GameObject* cam = GameObject::Create("ParkingCamera");
    cam->SetTag(GameTags::MainCamera);
    auto* c = cam->AddComponent<rv::Camera>();
    c->fieldOfView = 45.0f;
    cam->AddComponent<rv::AudioListener>();
    auto* parkingCamera = cam->AddComponent<rv::parking::ParkingCamera>();

    // The driving scene's manager with its pause panel and end dialog; the parking flag
    // hides its driving controls, and the clock and score plates have nothing to show here.
    UiSkin::Install();
    DrivingSceneOptions d;
    d.parking = true;
    DrivingSceneObjects driving = DrivingSceneBuilder::Build(d);
    for (const char* path : {"Canvas/HUD/ClockPanel", "Canvas/HUD/ScorePanel", "Canvas/HUD/countdown"})
        if (GameObject* g = GameObject::Find(path)) g->SetActive(false);

    GameObject* audioGo = GameObject::Create("ParkingAudio");
    auto* audio = audioGo->AddComponent<rv::parking::ParkingAudio>();
    audio->finish = game::GameSounds::Get("ParkingFinish");
    audio->obstacleHit = game::GameSounds::Get("ObstacleHit");
    audio->drivingAway = game::GameSounds::Get("DrivingAway");
    audio->shortHorn = game::GameSounds::Get("ShortHorn");
    // The pause panel's sound button flips the manager's flag mid-level; the lot follows it.
    rv::parking::ParkingAudio::soundQuery = [] { return GamePlayManager::soundBool; };

    GameObject* lcGo = GameObject::Create("LevelController");
    auto* lc = lcGo->AddComponent<LevelController>();
    lc->spawner =
        GameObject::Create("ParkingSpawner", lcGo->transform())->AddComponent<rv::parking::ParkingSpawner>();
    lc->flow = GameObject::Create("ParkingGameFlow", lcGo->transform())
                   ->AddComponent<rv::parking::ParkingGameFlow>();
    lc->tutorial = GameObject::Create("ParkingTutorial", lcGo->transform())
                       ->AddComponent<rv::parking::ParkingTutorial>();
    lc->hud = GameObject::Create("ParkingHud", lcGo->transform())->AddComponent<rv::parking::ParkingHud>();
    lc->parkingCamera = parkingCamera;
    lc->carsParent = GameObject::Create("Cars", lcGo->transform())->transform();
    lc->obstaclesParent = GameObject::Create("Obstacles", lcGo->transform())->transform();
    lc->flow->configuration = LevelDatabase::Get().configuration;

    ParkingHudObjects hud = ParkingHudBuilder::Build(*lc);
    // The manager's pause panel and end dialog are drawn (and hit) above the lot's HUD, and
    // under the pause panel the lot's HUD is dimmed and takes no touches like the driving
    // HUD. The end dialog leaves it bright: skipping from a lost level still wins it.
    if (driving.canvas) driving.canvas->sortOrder = hud.canvas->GetComponent<rv::ui::Canvas>()->sortOrder + 1;
    auto* lotDimmer = hud.canvas->AddComponent<HudDimmer>();
    lotDimmer->panels.emplace_back(driving.pause.pauseMenu);
    lotDimmer->AddControl(hud.canvas);
    rv::parking::ParkingHud& h = *lc->hud;
    h.skipButton = hud.skipButton;
    h.replayButton = hud.replayButton;
    h.undoButton = hud.undoButton;
    h.winStars = hud.winStars;
    h.mapButton = hud.mapButton;
    lc->mapPanel = hud.mapPanel;
    // The menu's LEVELS button asks once; a later load of the scene starts on the lot.
    lc->mapAtStart = std::exchange(GameModeSelection::ParkingLevelMap, false);
    for (const ParkingMapTile& t : hud.mapTiles) lc->mapTiles.push_back({t.root, t.number, t.stars});
    h.movesPanel = hud.movesPanel;
    h.movesText = hud.movesText;
    h.levelText = hud.levelText;
    h.coinsText = hud.coinsText;
    lc->startButton = hud.startButton;
    hud.replayButton->SetActive(false);
    hud.undoButton->SetActive(false);
    hud.skipButton->SetActive(false);
    rv::parking::ParkingTutorial& t = *lc->tutorial;
    t.hand = hud.hand;
    t.bossHint = hud.bossHint;
    t.policeHint = hud.policeHint;
    t.constructionHint = hud.constructionHint;
    const WinPanelRefs win{hud.winPanel, hud.winCoinsText, hud.winLevelText};
    rv::parking::ParkingSkins::environmentTemplate = [win](rv::parking::ParkingEnvironment& env) {
        win.Dress(env);
    };

    auto* touch = GameObject::Create("ParkingTouchInput")->AddComponent<rv::parking::ParkingTouchInput>();
    rv::parking::ParkingTouchInput::Enabled = false;
    rv::Handle<LevelController> lch(lc);
    touch->onLotTap = [lch] {
        if (auto* l = lch.Get()) l->OnLotTap();
    };
    touch->beforeSwipe = [lch](rv::parking::ParkingMovable*) {
        if (auto* l = lch.Get()) l->BeforeSwipe();
    };
    touch->onSwipe = [lch](rv::parking::ParkingMovable* m) {
        if (auto* l = lch.Get()) l->OnSwipe(m);
    };

    ParkingDumpSection::Install();
    SceneTextTranslator::TagScene();  // the HUD and dialogs in the chosen language
    rv::Log::Info("Parking scene built");
}

}  // namespace game
