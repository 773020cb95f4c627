// roadvane: the game, and its own test and QA tool (headless runs from a script, with a dump).
// Without --headless it opens a 1280x720 resizable window and runs in real time until the
// window is closed (or a frame/second limit or the script ends the run); with --headless
// every frame is exactly 1/60 s and nothing touches a display, GPU or sound device, except
// that --screenshot brings up an offscreen GL context once, after the run, to draw the
// last frame.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/StateDump.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/PlatformSystem.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Window.h"
#include "engine/ui/UiSystem.h"
#include "main/CommandLine.h"
#include "main/ScenarioRunner.h"
#include "main/SceneTable.h"
#include "game/core/DeveloperMode.h"
#include "game/menus/GamePlayModeSelection.h"
#include "game/scenes/LocationScene.h"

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

// Longest real frame the windowed loop hands the engine (s): a stall (window dragged,
// debugger) must not turn into one giant step.
constexpr double kMaxRealFrame = 0.1;

}  // namespace

int main(int argc, char** argv) {
    app::CommandLine cl;
    std::string error;
    if (!app::CommandLine::Parse(argc, argv, cl, error)) return Fail(2, error);
    if (cl.help) {
        std::fputs(app::CommandLine::HelpText().c_str(), stdout);
        return 0;
    }
    if (cl.version) {
        std::printf("roadvane %s\n", ROADVANE_VERSION);
        return 0;
    }
    std::vector<app::ScenarioStep> steps;
    if (!cl.script.empty() && !app::ScenarioScript::Load(cl.script, steps, error))
        return Fail(2, "bad script: " + error);

    // The window comes first: the engine's services size themselves from it.
    std::unique_ptr<rv::Window> window;
    if (!cl.headless) {
        rv::WindowOptions wo;
        wo.title = "Roadvane";
        wo.width = cl.windowWidth;
        wo.height = cl.windowHeight;
        window = rv::Window::Open(wo, error);
        if (!window) {
            rv::Log::Error("window: {}", error);
            return Fail(5, "cannot open the game window: " + error + " (use --headless to run without a display)");
        }
        rv::Screen::AttachWindow(window->handle());
        const glm::ivec2 d = window->DrawableSize();
        rv::Screen::InjectSize(d.x, d.y);
    } else {
        rv::Screen::InjectSize(cl.windowWidth, cl.windowHeight);
    }

    rv::EngineOptions opts;
    opts.headless = cl.headless;
    opts.dataDir = cl.dataDir;
    opts.seeded = cl.seed.has_value();
    opts.seed = cl.seed.value_or(0);
    rv::Engine engine(opts);
    // System order is frame order within each hook: input first, then the script, physics,
    // the UI (its Render submits 2D quads), sound, and the renderer last, which draws the
    // 3D frame, then those quads over it, then presents.
    if (cl.headless)
        engine.AddSystem(std::make_unique<HeadlessInput>());
    else
        engine.AddSystem(std::make_unique<rv::PlatformSystem>());
    auto* runner = static_cast<app::ScenarioRunner*>(
        engine.AddSystem(std::make_unique<app::ScenarioRunner>(std::move(steps))));
    engine.AddSystem(std::make_unique<rv::PhysicsSystem>());
    engine.AddSystem(std::make_unique<rv::ui::UiSystem>());
    engine.AddSystem(std::make_unique<rv::AudioSystem>(cl.headless));
    auto* render = static_cast<rv::RenderSystem*>(engine.AddSystem(
        window ? std::make_unique<rv::RenderSystem>(window.get()) : std::make_unique<rv::RenderSystem>()));
    if (window && !render->hasContext()) return Fail(5, "the renderer cannot start: " + render->contextError());
    if (!window) render->SetHeadlessSize({rv::Screen::width(), rv::Screen::height()});

    app::RegisterScenes();
    // The highway scenes hand the car to their autopilot (demo, benchmark runs).
    LocationScene::SetAutopilot(cl.autopilot);
    GamePlayModeSelection::ApplyCommandLine(cl.extra);
    DeveloperMode::ApplyCommandLine(cl.extra);
    std::string first = cl.scene;
    if (first.empty()) {
        if (rv::SceneManager::sceneCountInBuildSettings() == 0) return Fail(3, "no scenes are registered");
        first = "";
    }
    if (!first.empty() && rv::SceneManager::BuildIndexOf(first) < 0) return Fail(3, "unknown scene '" + first + "'");

    // A plain launch leads through the menu to a run; until the menus' phone-play choice
    // exists, its first-run camera rule is applied here (explicit --set values win).
    if (first.empty()) GamePlayModeSelection::FirstPhoneRunCamera();
    for (auto& s : cl.sets) {
        if (s.type == 'i') rv::Settings::SetInt(s.key, std::stoi(s.value));
        else if (s.type == 'f') rv::Settings::SetFloat(s.key, std::stof(s.value));
        else rv::Settings::SetString(s.key, s.value);
    }
    if (first.empty())
        rv::SceneManager::LoadScene(0), rv::SceneManager::EndOfFrame();
    else
        rv::SceneManager::LoadImmediately(first);

    const double dt = 1.0 / 60.0;
    long long frame = 0;
    double elapsed = 0;  // real seconds run so far
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    for (;;) {
        if (cl.frames && frame >= *cl.frames) break;
        if (cl.seconds && elapsed >= *cl.seconds - 1e-9) break;
        if (engine.QuitRequested()) break;
        // With a script and no limit, stop once every step has fired.
        if (!cl.frames && !cl.seconds && runner->Finished() && !cl.script.empty()) break;
        if (!cl.frames && !cl.seconds && cl.script.empty() && cl.headless && frame >= 600) break;
        double step = dt;
        if (!cl.headless) {
            // Real time between frames; vsync (or the driver) paces the loop.
            auto now = Clock::now();
            step = std::clamp(std::chrono::duration<double>(now - last).count(), 0.0, kMaxRealFrame);
            last = now;
            if (frame == 0) step = dt;
        }
        engine.Tick(step);
        elapsed += step;
        ++frame;
    }
    if (!cl.screenshot.empty()) {
        // Draws the final state (with the last frame's UI) through the window's context,
        // or an offscreen one in a headless run.
        if (!rv::ScreenCapture::CaptureScreenshot(cl.screenshot) || !rv::ScreenCapture::Flush())
            return Fail(4, "could not write the screenshot '" + cl.screenshot + "'");
    }
    if (!cl.dump.empty() && !rv::StateDump::WriteFile(cl.dump)) return Fail(4, "could not write the dump");
    return 0;
}
