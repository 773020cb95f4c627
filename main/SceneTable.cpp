#include "main/SceneTable.h"

#include "engine/core/SceneManager.h"
#include "main/scenes/EngineTestScene.h"
#include "main/scenes/VehicleTestScene.h"

namespace app {

void RegisterScenes() {
    rv::SceneManager::Register("EngineTest", BuildEngineTestScene);
    rv::SceneManager::Register("VehicleTest", BuildVehicleTestScene);
}

}  // namespace app
