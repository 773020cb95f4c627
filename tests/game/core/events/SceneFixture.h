// A clean headless engine per test with settings in memory, the menus' statics reset and
// scenes registered from lambdas, for the event hub, sound player, coin counter and loaders.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/EventLog.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "game/core/DeveloperMode.h"
#include "game/core/events/Nox.h"
#include "game/core/events/NoxButton.h"
#include "game/core/events/NoxEvents.h"
#include "game/core/events/RewardEvents.h"
#include "game/menus/TotalCurrency.h"

using namespace game;

namespace gametest {

// Gives each test a fresh engine with a fixed seed and puts the process-wide statics back to known
// values, since those outlive any single engine. A test registers a scene as a lambda, calls Load
// to build it and run one frame, then moves time on with Frames or Seconds. Played sounds are
// counted from entries in the event log, so nothing has to be audible.
class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        rv::Log::SetQuiet(true);
        engine = std::make_unique<rv::Engine>(
            rv::EngineOptions{.memorySettings = true, .seed = 1, .seeded = true});
        engine->AddSystem(std::make_unique<rv::AudioSystem>(true));
        rv::Application::Reset();
        rv::Input::Reset();
        rv::SceneManager::ClearRegistry();
        NoxEvents::Reset();
        RewardEvents::Reset();
        NoxButton::ButtonDown.Clear();
        NoxButton::ButtonUp.Clear();
        Nox::isVideoADDAvailable = false;
        TotalCurrency::ResetStatics();
        DeveloperMode::Set(false);
        rv::AudioListener::volume = 1;
        rv::Time::SetTimeScale(1);
        rv::EventLog::Clear();
    }
    void TearDown() override {
        engine.reset();
        // Scene lambdas capture the test or its locals, so none may stay registered after the test
        // object is gone.
        rv::SceneManager::ClearRegistry();
        rv::Time::SetTimeScale(1);
        DeveloperMode::Set(false);
    }
    void Register(const std::string& name, std::function<void()> build) {
        rv::SceneManager::Register(name, std::move(build));
    }
    // Builds the scene now and runs its first frame.
    void Load(const std::string& name) {
        // A failed ASSERT returns from Load only, so the calling test carries on without a scene.
        ASSERT_TRUE(rv::SceneManager::LoadImmediately(name));
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Tick(1.0 / 60.0);
    }
    // Adding 0.5 before the cast rounds to the nearest frame: 1.5 s gives 90.5, cut to 90 frames.
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }
    static int Sounds(const std::string& name) { return rv::EventLog::Count("sound", name); }

    std::unique_ptr<rv::Engine> engine;
};

}  // namespace gametest
