#include "main/SceneTable.h"

#include "engine/core/SceneManager.h"
#include "main/scenes/EngineTestScene.h"

namespace app {

void RegisterScenes() {
    rv::SceneManager::Register("EngineTest", BuildEngineTestScene);
}

}  // namespace app
