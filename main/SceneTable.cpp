#include "main/SceneTable.h"

#include "engine/core/SceneManager.h"
#include "game/app/StartupScenes.h"
#include "game/modes/parking/ParkingJamScene.h"
#include "game/modes/zombie/ZombieModeScene.h"
#include "game/scenes/LocationScene.h"
#include "game/scenes/MainMenuSceneBuilder.h"
#include "main/scenes/EngineTestScene.h"
#include "main/scenes/VehicleTestScene.h"

using namespace game;

namespace app {

// A plain start runs splash -> start screen -> "MainMenu"; the locations follow ("Level1"..,
// one per entry of the location catalogue), and the engine and vehicle test scenes come last
// and are reached with --scene.
void RegisterScenes() {
    rv::SceneManager::Register(StartupScenes::kSplash, StartupScenes::BuildSplash);
    rv::SceneManager::Register(StartupScenes::kStartScreen, StartupScenes::BuildStartScreen);
    rv::SceneManager::Register(StartupScenes::kMenu, MainMenuSceneBuilder::Build);
    LocationScene::RegisterScenes();
    rv::SceneManager::Register(ZombieModeScene::kName, ZombieModeScene::Build);
    rv::SceneManager::Register("ParkingJamMode", BuildParkingJamModeScene);
    rv::SceneManager::Register("EngineTest", BuildEngineTestScene);
    rv::SceneManager::Register("VehicleTest", BuildVehicleTestScene);
}

}  // namespace app
