// A phone's app lifecycle through the real event path: SDL events pushed into SDL's queue,
// drained by the platform pump on SDL's dummy video driver (no display), reaching the sound,
// the settings store and the low-memory listeners.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/AppEvents.h"
#include "engine/core/EventLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/platform/PlatformSystem.h"
#include "engine/platform/Vibration.h"
#include "tests/engine/audio/AudioFixture.h"
#include "tests/engine/platform/PlatformFixture.h"

namespace {
namespace fs = std::filesystem;

// Remembers what the system asked of the device beyond the voices.
struct DeviceLog {
    int pauses = 0, resumes = 0, trims = 0;
};
class RecordingDevice : public rv::NullAudioBackend {
public:
    explicit RecordingDevice(DeviceLog& log) : log_(log) {}
    const char* Name() const override { return "recording"; }
    bool PauseDevice(bool paused) override {
        ++(paused ? log_.pauses : log_.resumes);
        return true;
    }
    void Trim() override { ++log_.trims; }

private:
    DeviceLog& log_;
};

class AppLifecycle : public rvtest::PlatformFixture {
protected:
    void SetUp() override {
        const char* d = std::getenv("SDL_VIDEODRIVER");
        savedDriver = d ? std::optional<std::string>(d) : std::nullopt;
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no SDL dummy video: " << SDL_GetError();
        videoUp = true;
        rv::AppEvents::Reset();
        PlatformFixture::SetUp();
        AddSystems();
    }
    void TearDown() override {
        engine.reset();
        rv::AppEvents::Reset();
        if (videoUp) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (savedDriver) setenv("SDL_VIDEODRIVER", savedDriver->c_str(), 1);
        else unsetenv("SDL_VIDEODRIVER");
        PlatformFixture::TearDown();
    }
    void AddSystems() {
        engine->AddSystem(std::make_unique<rv::PlatformSystem>());
        audio = static_cast<rv::AudioSystem*>(
            engine->AddSystem(std::make_unique<rv::AudioSystem>(std::make_unique<RecordingDevice>(device))));
        Frames(1);  // the pump opens its devices
    }
    static void Push(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    static void PushWindow(Uint8 windowEvent) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = windowEvent;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    rv::AudioSource* PlayingLoop() {
        auto* s = rv::GameObject::Create("Music")->AddComponent<rv::AudioSource>();
        s->clip = rvtest::ToneClip("MainMenuMusic", 2.0f);
        s->loop = true;
        s->Play();
        Frames(3);
        return s;
    }
    const rv::NullAudioBackend& voices() { return static_cast<rv::NullAudioBackend&>(audio->backend()); }
    bool AllPaused() {
        for (const auto& [id, v] : voices().voices())
            if (!v.params.paused) return false;
        return !voices().voices().empty();
    }

    std::optional<std::string> savedDriver;
    bool videoUp = false;
    DeviceLog device;
    rv::AudioSystem* audio = nullptr;
};

TEST_F(AppLifecycle, BackgroundPausesEverySoundAtOnceAndForegroundResumesWhereItWas) {
    rv::AudioSource* music = PlayingLoop();
    ASSERT_FALSE(AllPaused());
    // Checked inside the report: the sound is stopped before anything else of the frame runs.
    bool pausedWhenReported = false;
    int owner = 0;
    rv::AppEvents::OnAppEvent().Subscribe(&owner, [&](const rv::AppEvent& e) {
        if (e.kind == rv::AppEventKind::EnteredBackground) pausedWhenReported = AllPaused();
    });
    Push(SDL_APP_WILLENTERBACKGROUND);
    Push(SDL_APP_DIDENTERBACKGROUND);
    Frames(1);
    rv::AppEvents::OnAppEvent().UnsubscribeAll(&owner);
    EXPECT_TRUE(pausedWhenReported);
    EXPECT_TRUE(audio->suspended());
    EXPECT_TRUE(rv::AppEvents::inBackground());
    EXPECT_EQ(device.pauses, 1);  // the second background report changes nothing
    const float heldAt = music->time();
    Frames(30);
    EXPECT_TRUE(AllPaused());
    EXPECT_FLOAT_EQ(music->time(), heldAt);

    Push(SDL_APP_DIDENTERFOREGROUND);
    Frames(1);
    EXPECT_FALSE(audio->suspended());
    EXPECT_EQ(device.resumes, 1);
    EXPECT_FALSE(AllPaused());
    EXPECT_EQ(voices().voices().size(), 1u);  // the same voice goes on, not a fresh start
    Frames(5);
    EXPECT_GT(music->time(), heldAt);
}

// A foreground may come back as a window event first; it ends the pause all the same.
TEST_F(AppLifecycle, AWindowRestoredAfterTheSystemsBackgroundResumesTheSound) {
    PlayingLoop();
    Push(SDL_APP_WILLENTERBACKGROUND);
    Frames(1);
    ASSERT_TRUE(audio->suspended());
    PushWindow(SDL_WINDOWEVENT_RESTORED);
    Push(SDL_APP_DIDENTERFOREGROUND);
    Frames(1);
    EXPECT_FALSE(audio->suspended());
    EXPECT_FALSE(AllPaused());
    EXPECT_EQ(device.resumes, 1);
}

// A desktop player who minimises the window keeps the music (the run still pauses: the
// background is reported as before).
TEST_F(AppLifecycle, ADesktopWindowMinimisedKeepsPlaying) {
    rv::AudioSource* music = PlayingLoop();
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    Frames(1);
    EXPECT_TRUE(rv::AppEvents::inBackground());
    EXPECT_FALSE(audio->suspended());
    EXPECT_EQ(device.pauses, 0);
    const float t = music->time();
    Frames(5);
    EXPECT_GT(music->time(), t);
    EXPECT_FALSE(AllPaused());
}

TEST_F(AppLifecycle, LowMemoryReachesEveryListenerAndTheSoundDevice) {
    int first = 0, second = 0, gone = 0;
    int a = 0, b = 0, c = 0;
    rv::AppEvents::OnLowMemory().Subscribe(&a, [&] { ++first; });
    rv::AppEvents::OnLowMemory().Subscribe(&b, [&] { ++second; });
    rv::AppEvents::OnLowMemory().Subscribe(&c, [&] { ++gone; });
    rv::AppEvents::OnLowMemory().UnsubscribeAll(&c);
    Push(SDL_APP_LOWMEMORY);
    Frames(1);
    Push(SDL_APP_LOWMEMORY);  // every warning counts: the system may be shorter still
    Frames(1);
    rv::AppEvents::OnLowMemory().UnsubscribeAll(&a);
    rv::AppEvents::OnLowMemory().UnsubscribeAll(&b);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(gone, 0);
    EXPECT_EQ(device.trims, 2);
    EXPECT_EQ(rv::EventLog::Count("app", "low memory"), 2);
}

// The system ending the app: writes the disk refused are saved before the quit, since the
// process may be gone before the loop ends.
TEST_F(AppLifecycle, TerminatingSavesWhatTheDiskRefusedAndQuits) {
    engine.reset();
    const fs::path dir = fs::temp_directory_path() / ("rv-lifecycle-" + std::to_string(getpid()));
    fs::remove_all(dir);
    engine =
        std::make_unique<rv::Engine>(rv::EngineOptions{.dataDir = dir.string(), .seed = 1, .seeded = true});
    struct ClearFault {
        ~ClearFault() { rv::SettingsStore::InjectFault(rv::StoreFault::None); }
    } clearFault;
    AddSystems();
    rv::Settings::SetInt("TotalCurrency", 100);
    rv::SettingsStore::InjectFault(rv::StoreFault::DiskFull);
    rv::Settings::AddInt("TotalCurrency", 25);
    ASSERT_GT(rv::Settings::Store().pendingWrites(), 0u);
    // Still refused: tried at once, and said.
    Push(SDL_APP_TERMINATING);
    Frames(1);
    EXPECT_TRUE(engine->QuitRequested());
    EXPECT_TRUE(Logged("settings change(s) not saved"));
    // The disk takes writes again.
    rv::SettingsStore::InjectFault(rv::StoreFault::None);
    Push(SDL_APP_TERMINATING);
    Frames(1);
    EXPECT_EQ(rv::Settings::Store().pendingWrites(), 0u);
    {
        rv::SettingsStore after;  // what the next launch reads
        ASSERT_TRUE(after.Open((dir / "settings.db").string()));
        EXPECT_EQ(after.GetInt("TotalCurrency"), 125);
    }
    engine.reset();
    fs::remove_all(dir);
}

// A buzz with nothing to buzz (no pad, no vibrator: a desktop test machine) does nothing,
// says so once, and never fails the game.
using VibrationWithoutDevices = AppLifecycle;

TEST_F(VibrationWithoutDevices, DoesNothingAndSaysSoOnce) {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
        const int haptics = SDL_NumHaptics();
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
        if (haptics > 0) GTEST_SKIP() << "this machine has a haptic device";
    }
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(rv::Vibration::Vibrate(30));
    EXPECT_FALSE(rv::Vibration::Vibrate(0));
    EXPECT_FALSE(rv::Vibration::Vibrate(-5));
    int lines = 0;
    for (const auto& e : rv::EventLog::All())
        lines += e.kind == "log" && e.text.find("Vibration:") != std::string::npos;
    EXPECT_EQ(lines, 1);  // the first buzz says why, the others are quiet
    // The pump gone (the game closing), a late buzz is still harmless.
    engine.reset();
    EXPECT_FALSE(rv::Vibration::Vibrate(30));
}

TEST(Vibration, AHeadlessRunBuzzesNothing) {
    rv::Log::SetQuiet(true);
    EXPECT_FALSE(rv::Vibration::Vibrate(30));  // no engine at all
    rv::Engine engine(rv::EngineOptions{.memorySettings = true});
    EXPECT_FALSE(rv::Vibration::Vibrate(30));  // no platform pump
}

}  // namespace
