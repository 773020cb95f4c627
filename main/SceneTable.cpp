#include "main/SceneTable.h"

#include "engine/core/SceneManager.h"
#include "main/scenes/EngineTestScene.h"
#include "main/scenes/VehicleTestScene.h"
#include "game/scenes/Level1Scene.h"
#include "game/scenes/Level2Scene.h"
#include "game/scenes/Level3Scene.h"
#include "game/scenes/Level4Scene.h"

namespace app {

void RegisterScenes() {
    rv::SceneManager::Register("EngineTest", BuildEngineTestScene);
    rv::SceneManager::Register("VehicleTest", BuildVehicleTestScene);
    rv::SceneManager::Register("Level1", BuildLevel1Scene);
    rv::SceneManager::Register("Level2", BuildLevel2Scene);
    rv::SceneManager::Register("Level3", BuildLevel3Scene);
    rv::SceneManager::Register("Level4", BuildLevel4Scene);
}

}  // namespace app
