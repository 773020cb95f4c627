// What the loading screens do when a load cannot start (a scene name the build does not
// have, no scene after the last): a clear log line and the way back to the main menu, so
// the player is never left on a loading screen that waits for nothing.
#pragma once
#include <memory>
#include <string>

#include "engine/core/SceneManager.h"

namespace game {

class SceneLoadFallback {
public:
    static constexpr const char* kMenuScene = "MainMenu";
    // Starts loading `name`; if that fails, logs who asked and loads the main menu instead.
    // Null only when the main menu cannot be loaded either.
    static std::shared_ptr<rv::AsyncOperation> LoadAsync(const std::string& name, const char* who);
    static std::shared_ptr<rv::AsyncOperation> LoadAsync(int buildIndex, const char* who);

private:
    static std::shared_ptr<rv::AsyncOperation> BackToMenu(const std::string& what, const char* who);
};

}  // namespace game
