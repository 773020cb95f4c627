// roadvane: the game, and its own test and QA tool (headless runs from a script, with a dump).
// Without --headless it opens a resizable window (1280x720, or the size and full-screen
// choice remembered in window.json in the config folder) and runs in real time, paced by the
// frame pacer, until the window is closed (or a frame/second limit or the script ends the
// run); with --headless
// every frame is exactly 1/60 s and nothing touches a display, GPU or sound device, except
// that --screenshot brings up an offscreen GL context once, after the run, to draw the
// last frame.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/audio/AudioSystem.h"
#include "engine/core/AppEvents.h"
#include "engine/core/Engine.h"
#include "engine/core/EventLog.h"
#include "engine/core/FramePacer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/StateDump.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/KeyBindings.h"
#include "engine/input/SdlInput.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/CrashHandler.h"
#include "engine/platform/PlatformSystem.h"
#include "engine/platform/QuitSignal.h"
#include "engine/platform/Screen.h"
#include "engine/platform/UserFolders.h"
#include "engine/platform/WindowPolicy.h"
#include "engine/platform/WindowShortcuts.h"
#include "engine/platform/WindowState.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/StoreNotice.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdBootstrap.h"
#include "game/app/DisplayOptions.h"
#include "game/content/art/Icons.h"
#include "game/content/sound/GameSounds.h"
#include "game/core/DeveloperMode.h"
#include "game/menus/GamePlayModeSelection.h"
#include "game/scenes/GameStateSection.h"
#include "game/scenes/LocationScene.h"
#include "main/CommandLine.h"
#include "main/HelpTopics.h"
#include "main/ScenarioRunner.h"
#include "main/SceneTable.h"

using namespace game;

namespace {

// Headless input: nothing to poll, only the per-frame reset before the runner injects.
class HeadlessInput : public rv::System {
public:
    const char* Name() const override { return "HeadlessInput"; }
    void BeginFrame() override { rv::Input::BeginFrame(); }
};

int Fail(int code, const std::string& reason) {
    std::fprintf(stderr, "roadvane: %s\n", reason.c_str());
    return code;
}

// Below this time scale the game counts as paused: the pacer idles (the pause panel sets
// a time scale of 1e-5, not 0, so routines waiting on game time stay parked).
constexpr float kIdleTimeScale = 0.01f;
// A screen that has not changed for 10 frames (a still menu) ticks at most this often:
// its logic was most of its CPU, and what next changes it (a blink, a picture moving on) is
// drawn at most 1/30 s later. Input wakes the wait at once, and a drawn frame ends it.
constexpr double kStillFps = 30;
constexpr int kStillFramesBeforeSlowing = 10;

// ROADVANE_TRACE_STARTUP=1: lines on stderr for the first 40 frames, each scene's first five
// and any frame over 20 ms, until a driving scene has run five: when the frame ended, in ms
// since main() began, how long its tick took, and the scene (a scene's build is logged as it
// ends, inside the tick of the frame before its first). For profiling start-up and loads.
using TraceClock = std::chrono::steady_clock;
const TraceClock::time_point gMainStart = TraceClock::now();

class StartupTrace {
public:
    StartupTrace() : on_(std::getenv("ROADVANE_TRACE_STARTUP") != nullptr) {
        if (on_)
            rv::SceneManager::sceneLoaded.Subscribe(
                this, [this](const rv::Scene& s) { Mark(("scene " + s.name + " built").c_str()); });
    }
    ~StartupTrace() { rv::SceneManager::sceneLoaded.Unsubscribe(this); }
    void Mark(const char* what) {
        if (on_) std::fprintf(stderr, "startup: %8.1f ms  %s\n", Ms(TraceClock::now()), what);
    }
    void Frame(long long frame, TraceClock::time_point tickStart) {
        if (!on_ || done_) return;
        const auto now = TraceClock::now();
        const double tick = std::chrono::duration<double, std::milli>(now - tickStart).count();
        const std::string scene = rv::SceneManager::GetActiveScene().name;
        framesInScene_ = scene == scene_ ? framesInScene_ + 1 : 0;
        scene_ = scene;
        // The first frames, a scene's first frames and long frames; the menus' idle frames not.
        if (frame <= 40 || framesInScene_ < 5 || tick > 20)
            std::fprintf(stderr, "startup: %8.1f ms  frame %lld (tick %.1f ms) %s\n", Ms(now), frame, tick,
                         scene.c_str());
        const bool driving =
            scene.rfind("Level", 0) == 0 || scene == "ZombieMode" || scene == "ParkingJamMode";
        done_ = driving && framesInScene_ >= 5;
    }

private:
    static double Ms(TraceClock::time_point t) {
        return std::chrono::duration<double, std::milli>(t - gMainStart).count();
    }
    bool on_;
    bool done_ = false;
    std::string scene_;
    int framesInScene_ = 0;
};

// The XDG folders (a phone's app folder), or everything under --data-dir.
rv::UserFolders Folders(const app::CommandLine& cl) { return rv::UserFolders::For(cl.dataDir); }

// --help and --version print and end the run; any other command line runs the game.
std::optional<int> AnswerInfoSwitches(const app::CommandLine& cl) {
    if (cl.help && cl.helpTopic == "tuning")
        return std::fputs(app::HelpTopics::Tuning(rv::Application::dataPath()).c_str(), stdout) < 0 ? 1 : 0;
    if (cl.help) {
        std::fputs(app::CommandLine::HelpText().c_str(), stdout);
        std::fputs(app::HelpTopics::Text(Folders(cl), rv::Application::dataPath()).c_str(), stdout);
        return 0;
    }
    if (cl.version) {
        std::printf("roadvane %s\n", ROADVANE_VERSION);
        return 0;
    }
    return std::nullopt;
}

// A window's game keeps its generated sounds on disk between starts (making them all
// takes ~75 ms); a start that finds some missing makes them on a worker thread while the
// window opens and the first screens run. Headless runs (tests, tools) make them afresh.
void StartSoundCache(const app::CommandLine& cl) {
    if (cl.headless) return;
    game::GameSounds::SetCacheDir(Folders(cl).cache + "/sounds");
    game::GameSounds::FillCacheInBackground();
}

// The window comes first: the engine's services size themselves from it. A headless run
// has none and a screen of the --window size. Gives the exit code when no window opens.
std::optional<int> OpenWindow(const app::CommandLine& cl, const std::string& statePath, StartupTrace& trace,
                              std::unique_ptr<rv::Window>& window) {
    if (cl.headless) {
        rv::Screen::InjectSize(cl.windowWidth, cl.windowHeight);
        return std::nullopt;
    }
    const rv::WindowState remembered = rv::WindowState::Load(statePath);
    rv::WindowOptions wo;
    wo.title = "Roadvane";
    // --window wins over the size remembered from the last session.
    wo.width = cl.windowSet ? cl.windowWidth : remembered.width;
    wo.height = cl.windowSet ? cl.windowHeight : remembered.height;
    // A phone's window: full screen in landscape (the hints must be in place before it opens).
    if (rv::WindowPolicy::ApplyBeforeWindow().fullscreen) wo.fullscreen = true;
    std::string error;
    window = rv::Window::Open(wo, error);
    if (!window) {
        rv::Log::Error("window: {}", error);
        return Fail(5,
                    "cannot open the game window: " + error + " (use --headless to run without a display)");
    }
    trace.Mark("window open");
    window->SetIcon(content::Icons::AppIcon(64));
    rv::Screen::AttachWindow(window->handle());
    // Full screen is entered after opening, so leaving it restores the remembered size.
    if (remembered.fullscreen) rv::Screen::SetFullScreenWindow(true);
    const glm::ivec2 d = window->DrawableSize();
    rv::Screen::InjectSize(d.x, d.y);
    return std::nullopt;
}

rv::EngineOptions EngineOptionsFor(const app::CommandLine& cl) {
    rv::EngineOptions opts;
    opts.headless = cl.headless;
    opts.dataDir = Folders(cl).data;  // on a phone its app folder, which the engine cannot know
    opts.seeded = cl.seed.has_value();
    opts.seed = cl.seed.value_or(0);
    return opts;
}

// The event log is only for dumps: without one a long session keeps no history.
bool WantsDumps(const app::CommandLine& cl, const std::vector<app::ScenarioStep>& steps) {
    return !cl.dump.empty() || std::any_of(steps.begin(), steps.end(), [](const app::ScenarioStep& s) {
        return s.kind == app::ScenarioStep::Kind::Dump;
    });
}

struct Systems {
    app::ScenarioRunner* runner = nullptr;
    rv::RenderSystem* render = nullptr;
    rv::Window* window = nullptr;  // null in a headless run
};

// System order is frame order within each hook: input first, then the script, physics,
// the UI (its Render submits 2D quads), sound, and the renderer last, which draws the
// 3D frame, then those quads over it, then presents.
Systems AddSystems(rv::Engine& engine, const app::CommandLine& cl, std::vector<app::ScenarioStep> steps,
                   rv::Window* window) {
    Systems s;
    s.window = window;
    if (cl.headless) engine.AddSystem(std::make_unique<HeadlessInput>());
    else engine.AddSystem(std::make_unique<rv::PlatformSystem>());
    s.runner = static_cast<app::ScenarioRunner*>(
        engine.AddSystem(std::make_unique<app::ScenarioRunner>(std::move(steps))));
    engine.AddSystem(std::make_unique<rv::WindowShortcuts>());
    engine.AddSystem(std::make_unique<rv::PhysicsSystem>());
    engine.AddSystem(std::make_unique<rv::ui::StoreNotice>());
    engine.AddSystem(std::make_unique<rv::ui::UiSystem>());
    engine.AddSystem(std::make_unique<rv::AudioSystem>(cl.headless));
    s.render = static_cast<rv::RenderSystem*>(engine.AddSystem(
        window ? std::make_unique<rv::RenderSystem>(window) : std::make_unique<rv::RenderSystem>()));
    return s;
}

// What the game sets up before its first scene, from the command line's switches.
void InstallGame(const app::CommandLine& cl) {
    app::RegisterScenes();
    // The highway scenes hand the car to their autopilot (demo, benchmark runs).
    LocationScene::SetAutopilot(cl.autopilot);
    GamePlayModeSelection::ApplyCommandLine(cl.extra);
    DeveloperMode::ApplyCommandLine(cl.extra);
    AdBootstrap::ApplyCommandLine(cl.extra);
    AdBootstrap::Install();  // the ad manager exists from the first scene on
    // The dump's "game" section (with its "ads") exists in every scene, menus included; the
    // scenes that add sections of their own (the zombie mode) install theirs over it.
    GameStateSection::Install();
    DisplayOptions::Install();
}

// --scene names the first scene; without it the first of the build order is loaded.
std::optional<int> CheckFirstScene(const std::string& first) {
    if (first.empty() && rv::SceneManager::sceneCountInBuildSettings() == 0)
        return Fail(3, "no scenes are registered");
    if (!first.empty() && rv::SceneManager::BuildIndexOf(first) < 0)
        return Fail(3, "unknown scene '" + first + "'");
    return std::nullopt;
}

// --set values go into the store before the first scene reads it.
void ApplySets(const app::CommandLine& cl) {
    for (auto& s : cl.sets) {
        if (s.type == 'i') rv::Settings::SetInt(s.key, static_cast<int>(s.integer));
        else if (s.type == 'f') rv::Settings::SetFloat(s.key, s.number);
        else rv::Settings::SetString(s.key, s.value);
    }
}

void LoadFirstScene(const std::string& first) {
    if (first.empty()) rv::SceneManager::LoadScene(0), rv::SceneManager::EndOfFrame();
    else rv::SceneManager::LoadImmediately(first);
}

// Whether the run is over before frame `frame` (after `elapsed` real seconds).
bool RunIsOver(const app::CommandLine& cl, rv::Engine& engine, const app::ScenarioRunner& runner,
               long long frame, double elapsed) {
    if (cl.frames && frame >= *cl.frames) return true;
    if (cl.seconds && elapsed >= *cl.seconds - 1e-9) return true;
    if (engine.QuitRequested()) return true;
    // SIGTERM / SIGINT / SIGHUP end the run as a quit does: the settings' last try, the dump.
    if (rv::QuitSignal::Received()) return true;
    // With a script and no limit, stop once every step has fired.
    if (!cl.frames && !cl.seconds && runner.Finished() && !cl.script.empty()) return true;
    if (!cl.frames && !cl.seconds && cl.script.empty() && cl.headless && frame >= 600) return true;
    return false;
}

// A windowed frame's length and whether it draws: the pacer waits for the target rate,
// and idles while the game is paused or the window hidden.
rv::PacedFrame PaceWindowFrame(const app::CommandLine& cl, rv::FramePacer& pacer,
                               rv::PlatformSystem* platform, const app::ScenarioRunner& runner,
                               rv::RenderSystem& render, rv::Window* window) {
    // The settings' vsync switch reaches the window on the next frame; a driver that
    // refuses is asked again only when the wish changes.
    static std::optional<bool> asked;
    if (window && asked != rv::Application::vSync()) {
        asked = rv::Application::vSync();
        if (window->vsync() != *asked && !window->SetVSync(*asked))
            rv::Log::Warn("window: the driver keeps its own vsync (asked for {})", *asked ? "on" : "off");
    }
    // The game's own target wins over the display's rate.
    const int target = rv::Application::targetFrameRate();
    double fps = target > 0 ? target : rv::Screen::currentResolution().refreshRate;
    // --max-fps 0: no wait between frames (a rate no frame reaches).
    if (cl.maxFps) fps = *cl.maxFps > 0 ? *cl.maxFps : 100000.0;
    else if (render.stillFrames() >= kStillFramesBeforeSlowing) fps = std::min(fps, kStillFps);
    // A scene load moves on once a frame: its frames (a still loading screen) follow
    // one another without waiting for the display, so the next scene comes sooner.
    if (rv::SceneManager::LoadAdvancing()) fps = 100000.0;
    pacer.SetTargetFps(fps);
    rv::FramePacerState state;
    state.idle = rv::Time::TimeScale() < kIdleTimeScale;
    state.hidden = rv::AppEvents::inBackground();
    state.activity = (platform && platform->activity()) || runner.firedLastFrame();
    const rv::PacedFrame paced = pacer.Next(state);
    // The window may have lost its picture (exposed, resized): draw it whole again.
    if (state.activity) render.RequestRedraw();
    return paced;
}

// The frames until the run is over. The windowed loop keeps to the target rate itself
// (software GL does not block on vsync) and idles while paused or hidden; headless frames
// run back to back, each exactly 1/60 s.
void RunFrames(const app::CommandLine& cl, rv::Engine& engine, const Systems& systems, StartupTrace& trace) {
    const double dt = 1.0 / 60.0;
    long long frame = 0;
    double elapsed = 0;  // real seconds run so far
    auto* platform = engine.GetSystem<rv::PlatformSystem>();
    using Clock = std::chrono::steady_clock;
    const auto t0 = Clock::now();
    rv::FramePacer pacer([t0] { return std::chrono::duration<double>(Clock::now() - t0).count(); },
                         [platform](double seconds, bool wakeOnInput) {
                             if (wakeOnInput && platform) return platform->WaitForInput(seconds);
                             std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
                             return false;
                         });
    pacer.SetTargetFps(rv::Screen::currentResolution().refreshRate);
    // A scene's build leaves freed memory behind (temporary mesh and art data, and in a
    // window every mesh's CPU copy once uploaded); the allocator keeps it unless asked.
    // 90 frames after a load the scene has drawn what it shows first.
    int trimInFrames = -1;
    int trimKey = 0;
    rv::SceneManager::sceneLoaded.Subscribe(&trimKey,
                                            [&trimInFrames](const rv::Scene&) { trimInFrames = 90; });
#if defined(__GLIBC__)
    // Short of memory: what the caches just let go goes back to the system at once.
    rv::AppEvents::OnLowMemory().Subscribe(&trimKey, [] { malloc_trim(0); });
#endif
    while (!RunIsOver(cl, engine, *systems.runner, frame, elapsed)) {
        rv::PacedFrame paced{dt, true};
        if (!cl.headless)
            paced = PaceWindowFrame(cl, pacer, platform, *systems.runner, *systems.render, systems.window);
        const auto tickStart = TraceClock::now();
        engine.Tick(paced.delta, paced.draw);
#if defined(__GLIBC__)
        if (trimInFrames > 0 && --trimInFrames == 0) malloc_trim(0);
#endif
        elapsed += paced.delta;
        ++frame;
        trace.Frame(frame, tickStart);
    }
    rv::SceneManager::sceneLoaded.Unsubscribe(&trimKey);
    rv::AppEvents::OnLowMemory().UnsubscribeAll(&trimKey);
}

// The window's size and full-screen choice for the next start, written only when changed.
void RememberWindowState(const std::string& statePath) {
    rv::WindowState ws;
    int w = 0, h = 0;
    rv::Screen::windowedSize(w, h);
    const rv::WindowState before = rv::WindowState::Load(statePath);
    ws.width = w >= rv::WindowState::kMinSide ? w : before.width;
    ws.height = h >= rv::WindowState::kMinSide ? h : before.height;
    ws.fullscreen = rv::Screen::fullScreen();
    if (!(ws == before)) ws.Save(statePath);
}

// After the last frame: the screenshot, the settings' last writes and the dump.
int FinishRun(const app::CommandLine& cl) {
    if (!cl.screenshot.empty()) {
        // Draws the final state (with the last frame's UI) through the window's context,
        // or an offscreen one in a headless run.
        if (!rv::ScreenCapture::CaptureScreenshot(cl.screenshot) || !rv::ScreenCapture::Flush())
            return Fail(4, "could not write the screenshot '" + cl.screenshot + "'");
    }
    // Writes the disk refused get their last try now; say so if they are still refused.
    if (!rv::Settings::Store().Flush())
        std::fprintf(stderr, "roadvane: %zu settings change(s) could not be saved: %s\n",
                     rv::Settings::Store().pendingWrites(), rv::Settings::Store().statusMessage().c_str());
    if (!cl.dump.empty() && !rv::StateDump::WriteFile(cl.dump)) return Fail(4, "could not write the dump");
    return 0;
}

int Run(int argc, char** argv) {
    StartupTrace trace;
    app::CommandLine cl;
    std::string error;
    if (!app::CommandLine::Parse(argc, argv, cl, error)) return Fail(2, error);
    if (auto done = AnswerInfoSwitches(cl)) return *done;
    std::vector<app::ScenarioStep> steps;
    if (!cl.script.empty() && !app::ScenarioScript::Load(cl.script, steps, error))
        return Fail(2, "bad script: " + error);

    // Files an older version kept in the data folder go to their XDG folders, once.
    Folders(cl).MoveOldFiles();
    rv::CrashHandler::TakePreviousReport(Folders(cl).data);
    rv::CrashHandler::Install(Folders(cl).data);
    rv::CrashHandler::CrashIfAsked();
    if (!cl.safeArea) {
        // The platform's insets for a test on a desktop (a phone's layer sets its own).
        if (const char* env = std::getenv("ROADVANE_SAFE_AREA");
            env && *env && !app::CommandLine::ParseSafeArea(env, cl.safeArea))
            rv::Log::Warn("ROADVANE_SAFE_AREA '{}' is not L,T,R,B pixels; the UI uses the whole screen", env);
    }
    if (cl.safeArea) {
        const auto& a = *cl.safeArea;  // left, top, right, bottom; the canvas counts from the bottom
        rv::ui::Canvas::SetSafeInsets({a[0], a[3], a[2], a[1]});
    }
    struct SoundFill {
        ~SoundFill() { game::GameSounds::FinishBackground(); }
    } soundFill;
    StartSoundCache(cl);

    // The player's axes.json and gamecontrollerdb.txt sit beside window.json.
    rv::Input::SetUserConfigDir(Folders(cl).config);
    rv::SdlInput::SetUserConfigDir(Folders(cl).config);
    std::unique_ptr<rv::Window> window;
    const std::string windowStatePath = rv::WindowState::PathIn(Folders(cl).config);
    if (auto failed = OpenWindow(cl, windowStatePath, trace, window)) return *failed;

    rv::Engine engine(EngineOptionsFor(cl));
    rv::EventLog::SetRecording(WantsDumps(cl, steps));
    const Systems systems = AddSystems(engine, cl, std::move(steps), window.get());
    if (window && !systems.render->hasContext())
        return Fail(5, "the renderer cannot start: " + systems.render->contextError());
    if (!window) systems.render->SetHeadlessSize({rv::Screen::width(), rv::Screen::height()});
    trace.Mark("engine and systems up");

    InstallGame(cl);
    rv::KeyBindings::Load();
    if (auto failed = CheckFirstScene(cl.scene)) return *failed;
    ApplySets(cl);
    DisplayOptions::Apply();  // the stored frame cap, vsync and text size, before the first frame
    LoadFirstScene(cl.scene);
    trace.Mark("first scene built");

    rv::QuitSignal::Install();
    RunFrames(cl, engine, systems, trace);
    if (window) RememberWindowState(windowStatePath);
    const int finished = FinishRun(cl);
    // Stopped from outside: everything was saved and dumped, and the exit code still says
    // the run did not end by itself (128 + the signal, as a shell reports it).
    if (const int sig = rv::QuitSignal::Received(); sig != 0 && finished == 0) return 128 + sig;
    return finished;
}

}  // namespace

int main(int argc, char** argv) {
    // The last boundary: every parser and writer catches its own errors, but no input may
    // end the game with an abort.
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        return Fail(70, std::string("internal error: ") + e.what());
    } catch (...) {
        return Fail(70, "internal error");
    }
}
