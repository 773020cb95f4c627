// Sound costs: one audio frame with many playing positional sources (headless back end).
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

// Times AudioSystem::Render alone: the engine is never ticked, so the 200 looping sources, which
// share one clip, stay where they were placed and each iteration works on the same scene.
void BM_AudioFrame200Sources(benchmark::State& state) {
    rv::Log::SetQuiet(true);
    rv::Engine engine(rv::EngineOptions{.memorySettings = true});
    auto* audio = static_cast<rv::AudioSystem*>(engine.AddSystem(std::make_unique<rv::AudioSystem>(true)));
    std::vector<float> tone(22050);
    // The phase advances 0.1 radian per sample, so the sine repeats about every 63 samples (2π /
    // 0.1).
    for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.5f * std::sin(0.1f * i);
    auto clip = rv::AudioClip::Create("Engine Sound", tone, 1, 22050);
    rv::GameObject::Create("Camera")->AddComponent<rv::AudioListener>();
    for (int i = 0; i < 200; ++i) {
        auto* go = rv::GameObject::Create("Car");
        // Source 199 lands at (3.5, 0, 995); neighbours in the row are at least 6.1 apart, more
        // than maxDistance.
        go->transform()->SetPosition({static_cast<float>(i % 3) * 3.5f, 0, 5.0f * i});
        auto* s = go->AddComponent<rv::AudioSource>();
        s->clip = clip;
        s->loop = true;
        s->spatialBlend = 1;
        s->minDistance = 2;
        s->maxDistance = 5;
        s->Play();
    }
    for (auto _ : state) audio->Render();
}
BENCHMARK(BM_AudioFrame200Sources);

}  // namespace
