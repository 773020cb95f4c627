// Input and platform costs per frame: reading mapped axes, starting an input frame with a
// burst of touch events, and checking a URL.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/DeviceInput.h"
#include "engine/input/Input.h"
#include "engine/platform/UrlPolicy.h"

namespace {

// Times three separate costs, with no data passed between them. The two input benchmarks work on
// the static Input state inside a memory-settings engine; both reset it before setting up and
// again at the end, so injected keys, axes and touches don't carry over into whichever benchmark
// runs next. The URL check needs no engine and repeats one fixed mailto string.
void BM_InputGetAxisMapped(benchmark::State& state) {
    rv::Log::SetQuiet(true);
    rv::Engine engine({.memorySettings = true});
    rv::Input::Reset();
    rv::Input::SetAxisMap(rv::InputAxisMap::Defaults());
    rv::Input::InjectKey("Right", true);
    rv::Input::InjectControllerAxis(rv::ControllerAxis::RightTrigger, 0.5f);
    for (auto _ : state) {
        rv::Input::BeginFrame();
        float sum = rv::Input::GetAxis("Horizontal") + rv::Input::GetAxis("Vertical") +
                    rv::Input::GetAxis("Race") + rv::Input::GetAxis("Brake");
        benchmark::DoNotOptimize(sum);
    }
    rv::Input::Reset();
}
BENCHMARK(BM_InputGetAxisMapped);

void BM_InputFrameWithTenFingerEvents(benchmark::State& state) {
    rv::Log::SetQuiet(true);
    rv::Engine engine({.memorySettings = true});
    rv::Input::Reset();
    rv::DeviceInput dev;
    for (auto _ : state) {
        rv::Input::BeginFrame();
        // Fingers 0 to 4 land at x = 0 to 0.4, then all five lift within the same frame, so no
        // iteration leaves a finger down for the next.
        for (int f = 0; f < 5; ++f) dev.FingerDown(f, {0.1f * static_cast<float>(f), 0.5f});
        for (int f = 0; f < 5; ++f) dev.FingerUp(f, {0.1f * static_cast<float>(f), 0.6f});
        benchmark::DoNotOptimize(rv::Input::touchCount());
    }
    rv::Input::Reset();
}
BENCHMARK(BM_InputFrameWithTenFingerEvents);

void BM_UrlPolicyCheck(benchmark::State& state) {
    const std::string url =
        "mailto:feedback@roadvane.example?subject=Roadvane%20Feed%20Back&body=Write Your FeedBack";
    std::string safe, reason;
    for (auto _ : state) benchmark::DoNotOptimize(rv::UrlPolicy::Check(url, safe, reason));
}
BENCHMARK(BM_UrlPolicyCheck);

}  // namespace
