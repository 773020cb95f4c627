#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/EventLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/StateDump.h"
#include "tests/engine/audio/AudioFixture.h"

using rvtest::ToneClip;

namespace {
int LogLines() {
    int n = 0;
    for (auto& e : rv::EventLog::All()) n += e.kind == "log";
    return n;
}
}  // namespace

class AudioSystem : public rvtest::AudioFixture {};

TEST_F(AudioSystem, NoDeviceIsNotAnError) {
    this->engine.reset();
    rv::Engine engine(rv::EngineOptions{.memorySettings = true});
    auto* audio = static_cast<rv::AudioSystem*>(engine.AddSystem(std::make_unique<rv::AudioSystem>(
        rv::AudioSystemOptions{.headless = false, .deviceName = "Roadvane test: no such device"})));
    EXPECT_FALSE(audio->audible());
    EXPECT_STREQ(audio->backend().Name(), "null");
    EXPECT_EQ(LogLines(), 1);
    EXPECT_TRUE(rv::EventLog::Contains("log", "plays silently"));
    // The game goes on as in a headless run, and says nothing more about it.
    auto* go = rv::GameObject::Create("Speaker");
    auto* s = go->AddComponent<rv::AudioSource>();
    s->clip = ToneClip("Click", 0.1f);
    s->Play();
    for (int i = 0; i < 20; ++i) engine.Tick(1.0 / 60);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(LogLines(), 1);
}

TEST_F(AudioSystem, HeadlessOpensNoDevice) {
    EXPECT_FALSE(audio->audible());
    EXPECT_STREQ(audio->backend().Name(), "null");
    EXPECT_EQ(LogLines(), 0);
}

TEST_F(AudioSystem, DumpCarriesTheMasterVolume) {
    rv::AudioListener::volume = 0;
    EXPECT_EQ(rv::StateDump::Make()["masterVolume"], 0.0);
    rv::AudioListener::volume = 0.5f;
    EXPECT_EQ(rv::StateDump::Make()["masterVolume"], 0.5);
}

TEST_F(AudioSystem, NewSystemStartsAtFullVolumeUnpaused) {
    rv::AudioListener::volume = 0;
    rv::AudioListener::pause = true;
    engine.reset();
    engine = std::make_unique<rv::Engine>(rv::EngineOptions{.memorySettings = true});
    engine->AddSystem(std::make_unique<rv::AudioSystem>(true));
    EXPECT_EQ(rv::AudioListener::volume, 1.0f);
    EXPECT_FALSE(rv::AudioListener::pause);
}
