// roadvane: the game, and its own test and QA tool (headless runs from a script, with a dump).
#include <cstdio>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/StateDump.h"
#include "engine/input/Input.h"
#include "main/CommandLine.h"
#include "main/ScenarioRunner.h"
#include "main/SceneTable.h"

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

    rv::EngineOptions opts;
    opts.headless = true;  // the windowed host arrives with the platform layer
    opts.dataDir = cl.dataDir;
    opts.seeded = cl.seed.has_value();
    opts.seed = cl.seed.value_or(0);
    rv::Engine engine(opts);
    engine.AddSystem(std::make_unique<HeadlessInput>());
    auto* runner = static_cast<app::ScenarioRunner*>(
        engine.AddSystem(std::make_unique<app::ScenarioRunner>(std::move(steps))));

    app::RegisterScenes();
    std::string first = cl.scene;
    if (first.empty()) {
        if (rv::SceneManager::sceneCountInBuildSettings() == 0) return Fail(3, "no scenes are registered");
        first = "";
    }
    if (!first.empty() && rv::SceneManager::BuildIndexOf(first) < 0) return Fail(3, "unknown scene '" + first + "'");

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
    for (;;) {
        if (cl.frames && frame >= *cl.frames) break;
        if (cl.seconds && frame * dt >= *cl.seconds - 1e-9) break;
        if (engine.QuitRequested()) break;
        // With a script and no limit, stop once every step has fired.
        if (!cl.frames && !cl.seconds && runner->Finished() && !cl.script.empty()) break;
        if (!cl.frames && !cl.seconds && cl.script.empty() && cl.headless && frame >= 600) break;
        engine.Tick(dt);
        ++frame;
    }
    if (!cl.dump.empty() && !rv::StateDump::WriteFile(cl.dump)) return Fail(4, "could not write the dump");
    return 0;
}
