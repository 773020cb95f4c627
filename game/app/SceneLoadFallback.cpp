/*
 * Checks that a scene is in the build before starting its load, by name or by index. Both
 * overloads send a failed check to BackToMenu, which returns the menu's load in its place, so
 * callers wait on either result alike.
 */
#include "game/app/SceneLoadFallback.h"

#include "engine/core/Log.h"

namespace game {

std::shared_ptr<rv::AsyncOperation> SceneLoadFallback::LoadAsync(const std::string& name, const char* who) {
    if (rv::SceneManager::BuildIndexOf(name) >= 0) return rv::SceneManager::LoadSceneAsync(name);
    return BackToMenu("no scene named '" + name + "'", who);
}

std::shared_ptr<rv::AsyncOperation> SceneLoadFallback::LoadAsync(int buildIndex, const char* who) {
    // With five scenes index 4 loads, while 5 falls back.
    if (buildIndex >= 0 && buildIndex < rv::SceneManager::sceneCountInBuildSettings())
        return rv::SceneManager::LoadSceneAsync(buildIndex);
    return BackToMenu("no scene at build index " + std::to_string(buildIndex), who);
}

std::shared_ptr<rv::AsyncOperation> SceneLoadFallback::BackToMenu(const std::string& what, const char* who) {
    // The menu is checked here and not through LoadAsync, which would call back into this method
    // without end if the menu were missing.
    if (rv::SceneManager::BuildIndexOf(kMenuScene) < 0) {
        rv::Log::Error("{}: cannot load: {}, and there is no '{}' to go back to", who, what, kMenuScene);
        return nullptr;
    }
    rv::Log::Error("{}: cannot load: {}; going back to '{}'", who, what, kMenuScene);
    return rv::SceneManager::LoadSceneAsync(kMenuScene);
}

}  // namespace game
