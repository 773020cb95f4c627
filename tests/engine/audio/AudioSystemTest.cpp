#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/OpenALBackend.h"
#include "engine/core/EventLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/StateDump.h"
#include "tests/engine/audio/AudioFixture.h"
#include "tests/main/GameCommand.h"

using rvtest::ToneClip;

namespace {
// Counts only the "log" events, so sounds recorded in the same event log do not disturb the tests
// of how much the system says.
int LogLines() {
    int n = 0;
    for (auto& e : rv::EventLog::All()) n += e.kind == "log";
    return n;
}
}  // namespace

class AudioSystem : public rvtest::AudioFixture {};

TEST_F(AudioSystem, NoDeviceIsNotAnError) {
    // Leaves the fixture's audio pointer dangling; the local names below hide both members.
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
    // 20 frames outlast the 0.1 s clip, so a silent source must still keep time and end.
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
    // 0.5 is exact in both float and double, so plain equality is enough.
    rv::AudioListener::volume = 0.5f;
    EXPECT_EQ(rv::StateDump::Make()["masterVolume"], 0.5);
}

TEST_F(AudioSystem, NewSystemStartsAtFullVolumeUnpaused) {
    // These are static and would outlive the engine; the new system has to put them back.
    rv::AudioListener::volume = 0;
    rv::AudioListener::pause = true;
    engine.reset();
    engine = std::make_unique<rv::Engine>(rv::EngineOptions{.memorySettings = true});
    engine->AddSystem(std::make_unique<rv::AudioSystem>(true));
    EXPECT_EQ(rv::AudioListener::volume, 1.0f);
    EXPECT_FALSE(rv::AudioListener::pause);
}

// Listening through OpenAL's wave writer. OpenAL Soft reads its configuration once per
// process, so each rendering runs in a child copy of this test binary with the wave driver
// configured; the parent measures the files it wrote.
namespace {

// Present only in a child's environment; its value is "distance:volume".
constexpr const char* kChildEnv = "RV_AUDIO_WAVE_CHILD";
// Must match the suite and name of the test below: the child is filtered by it, and after a rename
// on one side only it would render nothing.
constexpr const char* kWaveTest = "AudioSystem.PositionalSourceIsQuieterBeyondItsMaxDistance";

// Child: plays a 440 Hz tone `distance` m in front of the listener for about half a second.
void RenderToWave(float distance, float masterVolume) {
    rv::Engine engine(rv::EngineOptions{.memorySettings = true});
    auto* audio = static_cast<rv::AudioSystem*>(
        engine.AddSystem(std::make_unique<rv::AudioSystem>(rv::AudioSystemOptions{.headless = false})));
    // Nothing is rendered then; the child still exits normally and the parent notices that it has
    // no usable file.
    if (!audio->audible()) return;
    rv::GameObject::Create("Camera")->AddComponent<rv::AudioListener>();
    auto* go = rv::GameObject::Create("Speaker");
    go->transform()->SetPosition({0, 0, distance});
    auto* s = go->AddComponent<rv::AudioSource>();
    // At 441 Hz a period is exactly 100 samples, so the loop joins without a click.
    s->clip = ToneClip("Tone", 1.0f, 441.0f, 44100);
    s->loop = true;
    s->spatialBlend = 1;
    s->minDistance = 1;
    s->maxDistance = 4;
    rv::AudioListener::volume = masterVolume;
    s->Play();
    for (int i = 0; i < 36; ++i) {
        engine.Tick(1.0 / 60);
        // The wave writer mixes in real time, so the frames must really take their 1/60 s: 36 of
        // them give 0.6 s of sound.
        usleep(16667);
    }
}

// Parent: runs one child; returns the RMS of the second half of what it wrote, or -1.
float ListenAt(const std::string& dir, float distance, float masterVolume) {
    const std::string wav = dir + "/out.wav", conf = dir + "/alsoft.conf";
    std::remove(wav.c_str());
    {
        std::ofstream c(conf);
        c << "[general]\ndrivers = wave\n[wave]\nfile = " << wav << "\n";
    }
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "ALSOFT_", 7) != 0 && std::strncmp(*e, kChildEnv, std::strlen(kChildEnv)) != 0)
            env.emplace_back(*e);
    env.push_back("ALSOFT_DRIVERS=wave");
    env.push_back("ALSOFT_CONF=" + conf);
    env.push_back(std::string(kChildEnv) + "=" + std::to_string(distance) + ":" +
                  std::to_string(masterVolume));
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string exe = "/proc/self/exe", filter = std::string("--gtest_filter=") + kWaveTest;
    char* argv[] = {exe.data(), filter.data(), nullptr};
    // Under an emulator the test binary is started through it, as the build names it.
    std::string sh = "/bin/sh", dashC = "-c",
                line = "exec " + rvtest::GameCommand(std::filesystem::read_symlink(exe).string()) + " '" +
                       filter + "'";
    char* shArgv[] = {sh.data(), dashC.data(), line.data(), nullptr};
    const bool emulated = !rvtest::Emulator().empty();
    pid_t pid = 0;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    const int rc = emulated ? posix_spawn(&pid, sh.c_str(), &fa, nullptr, shArgv, envp.data())
                            : posix_spawn(&pid, exe.c_str(), &fa, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    auto clip = rv::AudioClip::LoadWav(wav);
    if (!clip || clip->samples() < clip->frequency() / 10) return -1;
    const auto d = clip->Samples();
    double sum = 0;
    const size_t from = d.size() / 2;
    for (size_t i = from; i < d.size(); ++i) sum += double(d[i]) * d[i];
    return static_cast<float>(std::sqrt(sum / (d.size() - from)));
}

}  // namespace

TEST_F(AudioSystem, PositionalSourceIsQuieterBeyondItsMaxDistance) {
    // The same test plays both parts: with the variable set it is the child, which renders and
    // checks nothing.
    if (const char* child = std::getenv(kChildEnv)) {
        float distance = 0, volume = 1;
        std::sscanf(child, "%f:%f", &distance, &volume);
        this->engine.reset();
        RenderToWave(distance, volume);
        return;
    }
    // A writable array, because mkdtemp replaces the X's in place.
    char tmpl[] = "/tmp/rv_audio_wave_XXXXXX";
    const char* dir = mkdtemp(tmpl);
    ASSERT_NE(dir, nullptr);
    const float near = ListenAt(dir, 1.0f, 1.0f);
    const float far = ListenAt(dir, 6.0f, 1.0f);
    const float muted = ListenAt(dir, 1.0f, 0.0f);
    std::filesystem::remove_all(dir);
    if (near < 0 || far < 0 || muted < 0) {
        // No wave writer here: check what the mixer would be given instead.
        std::printf("OpenAL's wave driver could not be opened; checking the computed gains instead\n");
        RecordProperty("listened", "no");
        auto* go = rv::GameObject::Create("Speaker");
        rv::GameObject::Create("Camera")->AddComponent<rv::AudioListener>();
        auto* s = go->AddComponent<rv::AudioSource>();
        s->spatialBlend = 1, s->minDistance = 1, s->maxDistance = 4;
        go->transform()->SetPosition({0, 0, 1});
        const float g1 = s->EffectiveGain();
        go->transform()->SetPosition({0, 0, 6});
        // At 1 m the gain is 1. At 6 m it is 1/6, halved by the fade between 4 and 8 m, so 1/12
        // lies well under the limit.
        EXPECT_LT(s->EffectiveGain(), 0.25f * g1);
        return;
    }
    RecordProperty("listened", "yes");
    RecordProperty("rmsNear", std::to_string(near));
    RecordProperty("rmsFar", std::to_string(far));
    RecordProperty("rmsMuted", std::to_string(muted));
    // The tone is 0.5 peak (RMS 0.35) at full gain; 6 m with 1..4 m rolloff mixes it at 1/12.
    EXPECT_GT(near, 0.1f);
    EXPECT_LT(far, 0.25f * near);
    // Silence begins at 8 m, so at 6 m something must still be heard.
    EXPECT_GT(far, 0.0f);
    EXPECT_LT(muted, 1e-4f);
}

// Short of memory the device lets go of the sounds no voice plays (read again when next
// played); a playing sound keeps its copy. The device stops and starts again on request.
TEST(OpenALDevice, LowMemoryLetsGoOfSoundsNoVoicePlays) {
    rv::Log::SetQuiet(true);
    rv::OpenALBackend al;
    if (!al.Open("", 4)) GTEST_SKIP() << "no OpenAL device (ALSOFT_DRIVERS=null gives one)";
    int hornReads = 0, coinReads = 0;
    const auto lazy = [](const char* name, int& reads) {
        return rv::AudioClip::CreateLazy(name, 1, 22050, 2205, [&reads] {
            ++reads;
            return std::vector<int16_t>(2205, 1000);
        });
    };
    const auto horn = lazy("Horn", hornReads), coin = lazy("Coin", coinReads);
    ASSERT_GE(al.Start(horn, 0, {}), 0);
    const int shot = al.Start(coin, 0, {});
    ASSERT_GE(shot, 0);
    al.Stop(shot);
    ASSERT_EQ(hornReads, 1);
    ASSERT_EQ(coinReads, 1);
    al.Trim();
    ASSERT_GE(al.Start(horn, 0, {}), 0);
    ASSERT_GE(al.Start(coin, 0, {}), 0);
    EXPECT_EQ(hornReads, 1);  // still playing: kept
    EXPECT_EQ(coinReads, 2);  // let go, handed over again
    // OpenAL Soft (1.16 on) can stop its mixing altogether.
    EXPECT_TRUE(al.PauseDevice(true));
    EXPECT_TRUE(al.PauseDevice(false));
    EXPECT_GE(al.Start(coin, 0, {}), 0);
}
