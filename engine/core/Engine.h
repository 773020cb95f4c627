// The engine: owns the services, runs the frame loop, and opens the settings store.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/System.h"

namespace rv {

struct EngineOptions {
    bool headless = true;
    std::string dataDir;          // empty: the user data folder
    bool memorySettings = false;  // tests: keep settings in memory only
    uint64_t seed = 0;
    bool seeded = false;
};

class Engine {
public:
    explicit Engine(const EngineOptions& options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();  // the running engine, or null
    const EngineOptions& options() const { return options_; }
    const std::string& dataDir() const { return dataDir_; }

    // Systems are called in the order added.
    System* AddSystem(std::unique_ptr<System> system);
    template <class T>
    T* GetSystem() const {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    // Runs one frame of `realDelta` seconds of real time. With `draw` false (a paced idle
    // frame: the game is paused) every system still gets its Render call (sound mixes),
    // but the renderer only draws when the flat parts of the picture (UI, cameras) changed.
    void Tick(double realDelta, bool draw = true);
    bool drawingThisFrame() const { return draw_; }
    void RequestQuit() { quit_ = true; }
    bool QuitRequested() const { return quit_; }

private:
    EngineOptions options_;
    std::string dataDir_;
    std::vector<std::unique_ptr<System>> systems_;
    double fixedAccumulator_ = 0;
    bool quit_ = false;
    bool draw_ = true;
};

}  // namespace rv
