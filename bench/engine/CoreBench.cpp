// Engine core costs: a frame of a large scene, and one settings write.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SettingsStore.h"
#include "engine/core/Time.h"

namespace {

// Measures two engine costs apart. The frame benchmark fills a scene with small behaviours that
// move, count fixed steps or wait in a coroutine, then times whole ticks. The settings benchmark
// runs no engine and times integer writes to a store in a temporary directory.
class Mover : public rv::Behaviour {
public:
    void Update() override { transform()->Translate({0, 0, rv::Time::DeltaTime()}); }
};
class Ticker : public rv::Behaviour {
public:
    int n = 0;
    void FixedUpdate() override { ++n; }
};
class Clock : public rv::Behaviour {
public:
    int ticks = 0;
    void Start() override { StartCoroutine(Run()); }
    rv::Routine Run() {
        for (;;) {
            // At 1/60 s per tick the wait spans about 30 frames, so few timed ticks pay for a
            // resume.
            co_await rv::WaitForSeconds{0.5f};
            ++ticks;
        }
    }
};

void BM_FrameOf1000Objects(benchmark::State& state) {
    rv::Log::SetQuiet(true);
    rv::Engine engine(rv::EngineOptions{.memorySettings = true});
    for (int i = 0; i < 1000; ++i) {
        auto* g = rv::GameObject::Create("Obj" + std::to_string(i));
        g->AddComponent<Mover>();
        g->AddComponent<Ticker>();
    }
    rv::GameObject::Create("Clock")->AddComponent<Clock>();
    // An untimed first frame keeps one-off start-up work out of the figure.
    engine.Tick(1.0 / 60);
    for (auto _ : state) engine.Tick(1.0 / 60);
}
BENCHMARK(BM_FrameOf1000Objects)->Unit(benchmark::kMicrosecond);

void BM_SettingsWrite(benchmark::State& state) {
    rv::Log::SetQuiet(true);
    auto dir = std::filesystem::temp_directory_path() / "rv-bench-settings";
    std::filesystem::remove_all(dir);
    rv::SettingsStore store;
    store.Open((dir / "settings.db").string());
    int i = 0;
    // The value grows with each write, so none repeats what is already stored.
    for (auto _ : state) store.SetInt("TotalCurrency", ++i);
    // Closed first, since the next line deletes the directory that holds its file.
    store.Close();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SettingsWrite)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
