/*
 * Keeps the list of registered scenes and the requests to load them, and builds a scene when its
 * turn comes. The load calls only note a request in the shared State; EndOfFrame serves it, a
 * plain load first, otherwise the oldest asynchronous one. LoadImmediately skips the requests and
 * goes straight to Activate, where the swap of scenes takes place.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/EventLog.h"
#include "engine/core/Invoker.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace rv {
namespace {
struct Entry {
    std::string name;
    SceneManager::Builder build;
};
struct State {
    std::vector<Entry> scenes;
    Scene active;
    int pendingLoad = -1;  // plain LoadScene request
    std::vector<std::shared_ptr<AsyncOperation>> async;
};
State& S() {
    static State s;
    return s;
}
// A load runs over a few frames so progress bars move (three to 0.9, "loaded, awaiting
// activation"; the scene itself is built in one go when it starts). Every frame a load takes
// is a frame of the start-up chain before the menu shows, so it takes no more.
constexpr float kProgressPerFrame = 0.3f;
}  // namespace

Event<const Scene&> SceneManager::sceneLoaded;

void SceneManager::Register(const std::string& name, Builder build) {
    S().scenes.push_back({name, std::move(build)});
}
// Requests hold plain indices into scenes, so they are dropped together with the list they point
// into.
void SceneManager::ClearRegistry() {
    S().scenes.clear();
    S().active = {};
    S().pendingLoad = -1;
    S().async.clear();
}
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(S().scenes.size()); }
int SceneManager::BuildIndexOf(const std::string& name) {
    for (size_t i = 0; i < S().scenes.size(); ++i)
        if (S().scenes[i].name == name) return static_cast<int>(i);
    return -1;
}

bool SceneManager::LoadScene(const std::string& name) {
    int i = BuildIndexOf(name);
    if (i < 0) {
        Log::Error("Scene '{}' couldn't be loaded because it has not been added to the build settings", name);
        return false;
    }
    // One slot only: a second LoadScene before the end of the frame replaces the first.
    S().pendingLoad = i;
    return true;
}

bool SceneManager::LoadScene(int index) {
    if (index < 0 || index >= sceneCountInBuildSettings()) {
        Log::Error("Scene with build index {} couldn't be loaded: there are {} scenes", index,
                   sceneCountInBuildSettings());
        return false;
    }
    S().pendingLoad = index;
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    int i = BuildIndexOf(name);
    if (i < 0) {
        Log::Error("Scene '{}' couldn't be loaded because it has not been added to the build settings", name);
        return nullptr;
    }
    return LoadSceneAsync(i);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int index) {
    if (index < 0 || index >= sceneCountInBuildSettings()) {
        Log::Error("Scene with build index {} couldn't be loaded: there are {} scenes", index,
                   sceneCountInBuildSettings());
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->target_ = index;
    // The queue and the caller share the operation, so the caller can clear allowSceneActivation
    // while it waits. An operation held this way also holds up those queued behind it.
    S().async.push_back(op);
    return op;
}

void SceneManager::ReloadActiveScene() {
    if (S().active.IsValid()) S().pendingLoad = S().active.buildIndex;
}

Scene SceneManager::GetActiveScene() { return S().active; }

// The index is not checked here; each caller has validated it against the registry beforehand.
void SceneManager::Activate(int index) {
    World& w = World::Get();
    w.UnloadScene(w.activeSceneId());
    w.NewScene();
    const Entry entry = S().scenes[static_cast<size_t>(index)];  // copy: a builder may register
    // Set before the build, so a builder that asks for the active scene gets the new one.
    S().active = {entry.name, index};
    Time::MarkLevelLoaded();
    EventLog::Record("scene", entry.name);
    w.BeginBuild();
    entry.build();
    w.EndBuild();
    sceneLoaded.Raise(S().active);
}

bool SceneManager::LoadImmediately(const std::string& name) {
    int i = BuildIndexOf(name);
    if (i < 0) {
        Log::Error("Scene '{}' couldn't be loaded because it has not been added to the build settings", name);
        return false;
    }
    Activate(i);
    return true;
}

bool SceneManager::LoadAdvancing() {
    const State& s = S();
    if (s.pendingLoad >= 0) return true;
    if (s.async.empty()) return false;
    const auto& op = s.async.front();
    // Mirrors the asynchronous steps of EndOfFrame; a change to the conditions there has to be
    // made here too.
    return op->progress_ < 0.9f || op->allowSceneActivation;
}

void SceneManager::EndOfFrame() {
    State& s = S();
    if (s.pendingLoad >= 0) {
        int i = s.pendingLoad;
        // Cleared before Activate, so a LoadScene made by the builder or a sceneLoaded handler
        // stays pending for the next end of frame.
        s.pendingLoad = -1;
        Activate(i);
        return;
    }
    // Only the oldest asynchronous load advances; later ones queue behind it.
    if (s.async.empty()) return;
    auto op = s.async.front();
    if (op->progress_ < 0.9f) {
        // Progress goes 0.3, 0.6, 0.9 over three frames. The clamp makes the last value exactly
        // 0.9f, so the test above fails on the fourth frame and activation can begin.
        op->progress_ = std::min(0.9f, op->progress_ + kProgressPerFrame);
        return;
    }
    if (!op->allowSceneActivation) return;
    // Removed before the build so that loads queued by the builder find a consistent queue; the
    // local op keeps the operation alive.
    s.async.erase(s.async.begin());
    Activate(op->target_);
    // Finished only after the build, so whoever polls isDone() finds the scene standing, while
    // sceneLoaded handlers still see it as not done.
    op->progress_ = 1.0f;
    op->done_ = true;
}

}  // namespace rv
