// Scenes registered by name and build index, each built by a function. Loads happen at the end
// of the frame that asked for them; an asynchronous load reports progress, holds at 0.9 until
// activation is allowed, then activates. Keep-alive objects survive every load.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace rv {

struct Scene {
    std::string name;
    int buildIndex = -1;
    bool IsValid() const { return buildIndex >= 0; }
};

class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;

private:
    float progress_ = 0;
    bool done_ = false;
    int target_ = -1;
    friend class SceneManager;
};

class SceneManager {
public:
    using Builder = std::function<void()>;
    // Adds a scene at the next build index.
    static void Register(const std::string& name, Builder build);
    static void ClearRegistry();
    static int sceneCountInBuildSettings();
    static int BuildIndexOf(const std::string& name);  // -1 when unknown

    static bool LoadScene(const std::string& name);  // false (and a log line) when unknown
    static bool LoadScene(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static void ReloadActiveScene();
    static Scene GetActiveScene();

    // True while a load moves on frame by frame: a scene is due to be built, or the oldest
    // asynchronous load still climbs to 0.9 or is allowed to start (not while it is held).
    // A windowed loop need not wait for the display between such frames.
    static bool LoadAdvancing();
    // Called once at the end of every frame (Engine.cpp): advances loads, activates scenes.
    static void EndOfFrame();
    // Builds a scene right now (the first scene at start-up, tests).
    static bool LoadImmediately(const std::string& name);

    // Raised after a scene has been built and woken.
    static Event<const Scene&> sceneLoaded;

private:
    static void Activate(int buildIndex);
};

}  // namespace rv
