// A clean engine with a headless audio system per test, and small helpers to make tones.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace rvtest {

// A mono sine at half of full scale. The sample count is seconds * rate cut to a whole number, so
// 0.5 s at the default rate gives 11025 samples.
inline std::shared_ptr<rv::AudioClip> ToneClip(const std::string& name, float seconds, float hz = 440.0f,
                                               int rate = 22050) {
    std::vector<float> s(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = 0.5f * static_cast<float>(std::sin(2 * 3.14159265 * hz * i / rate));
    return rv::AudioClip::Create(name, std::move(s), 1, rate);
}

class AudioFixture : public ::testing::Test {
protected:
    void SetUp() override {
        rv::Log::SetQuiet(true);
        engine = std::make_unique<rv::Engine>(
            rv::EngineOptions{.memorySettings = true, .seed = 1, .seeded = true});
        audio = static_cast<rv::AudioSystem*>(engine->AddSystem(std::make_unique<rv::AudioSystem>(true)));
    }
    void TearDown() override { engine.reset(); }
    // Runs n engine ticks of dt seconds without waiting for real time: Frames(30) is half a second
    // of play.
    void Frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) engine->Tick(dt);
    }
    std::unique_ptr<rv::Engine> engine;
    // Borrowed from engine, which owns the system. A test that replaces engine must set this
    // again, or it points at a destroyed system.
    rv::AudioSystem* audio = nullptr;
};

}  // namespace rvtest
