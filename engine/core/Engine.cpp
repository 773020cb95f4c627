#include "engine/core/Engine.h"

#include <algorithm>
#include <filesystem>
#include <random>

#include "engine/core/AppEvents.h"
#include "engine/core/EventLog.h"
#include "engine/core/Invoker.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace rv {
namespace {
Engine* gCurrent = nullptr;
// At most this many physics steps per frame; past it the game slows down rather than spiral.
constexpr int kMaxStepsPerFrame = 8;
}  // namespace

Engine* Engine::Current() { return gCurrent; }

Engine::Engine(const EngineOptions& options) : options_(options) {
    gCurrent = this;
    Time::Reset();
    AppEvents::Reset();
    EventLog::Clear();
    Random::Seed(options.seeded ? options.seed : static_cast<uint64_t>(std::random_device{}()));
    dataDir_ = options.dataDir.empty() ? Settings::DefaultDataDir() : options.dataDir;
    if (options.memorySettings) Settings::Store().Open("");
    else Settings::Store().Open(dataDir_ + "/settings.db");
}

Engine::~Engine() {
    // Writes the disk refused during the run get one more try before the game exits.
    Settings::Store().Flush();
    World::Get().Clear();
    RoutineRunner::Get().Clear();
    Invoker::Get().Clear();
    systems_.clear();
    SceneManager::ClearRegistry();
    if (gCurrent == this) gCurrent = nullptr;
}

System* Engine::AddSystem(std::unique_ptr<System> system) {
    systems_.push_back(std::move(system));
    return systems_.back().get();
}

// The frame order, in one place:
//   1. time advances (scaled, capped)
//   2. input: every system's BeginFrame (devices polled, touches and keys updated)
//   3. Start for components enabled since the last pass
//   4. fixed steps, as many whole 0.02 s of game time as have accumulated: first every
//      system's BeginFixedSteps (bodies drawn between two steps are put back where physics
//      has them), then for each step FixedUpdate, the physics step with its contact reports,
//      then routines waiting for the physics step
//   5. Start for anything enabled during the steps, then Update
//   6. routines (frames, seconds, conditions), then delayed calls by name
//   7. LateUpdate
//   8. rendering and sound (every system's Render; an undrawn, paced frame only mixes sound)
//   9. end of frame: delayed destroys due, destruction, scene loads, EndFrame
void Engine::Tick(double realDelta, bool draw) {
    draw_ = draw;
    World& world = World::Get();
    Time::BeginFrame(realDelta);
    for (auto& s : systems_) s->BeginFrame();

    world.RunStarts();
    fixedAccumulator_ += Time::DeltaTime();
    const float step = Time::FixedDeltaTime();
    int steps = 0;
    if (fixedAccumulator_ >= step)
        for (auto& s : systems_) s->BeginFixedSteps();
    while (fixedAccumulator_ >= step && steps < kMaxStepsPerFrame) {
        fixedAccumulator_ -= step;
        ++steps;
        Time::EnterFixedStep(true);
        world.RunFixedUpdate();
        for (auto& s : systems_) s->FixedStep(step);
        RoutineRunner::Get().RunFixedPass();
        Time::EnterFixedStep(false);
    }
    if (steps == kMaxStepsPerFrame) fixedAccumulator_ = std::min<double>(fixedAccumulator_, step);
    const float alpha = static_cast<float>(fixedAccumulator_ / step);
    for (auto& s : systems_) s->EndFixedSteps(alpha);

    world.RunStarts();
    world.RunUpdate();
    RoutineRunner::Get().RunFramePass();
    Invoker::Get().RunDue();
    world.RunLateUpdate();

    for (auto& s : systems_) s->Render();

    world.ProcessDelayedDestroys();
    world.FlushDestroyed();
    SceneManager::EndOfFrame();
    for (auto& s : systems_) s->EndFrame();
    // Writes another process's lock or a full disk held back: tried again when due, never
    // waiting on the lock.
    Settings::Store().RetryDue();
}

}  // namespace rv
