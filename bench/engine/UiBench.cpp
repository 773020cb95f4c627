// UI costs: shaping a mixed-script line, and collecting a menu-sized canvas's quads
// (layout, hit-free draw pass, cached text) as the UI system does every frame.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextShaper.h"
#include "engine/ui/UiSystem.h"

namespace {

void BM_ShapeMixedLine(benchmark::State& state) {
    const std::string line = "Level 2 مرحبا بك 東京 한국어 GO!";
    for (auto _ : state) benchmark::DoNotOptimize(rv::ui::TextShaper::ShapeLine(line, 28));
}
BENCHMARK(BM_ShapeMixedLine);

// 200 panels of an image and a text each: about the size of the menu scene.
void BM_CollectMenuCanvas(benchmark::State& state) {
    rv::Log::SetQuiet(true);
    rv::Engine engine(rv::EngineOptions{.memorySettings = true});
    rv::GameObject* root = rv::ui::RectTransform::CreateUiObject("Canvas");
    root->AddComponent<rv::ui::Canvas>();
    for (int i = 0; i < 200; ++i) {
        rv::GameObject* p = rv::ui::RectTransform::CreateUiObject("Panel" + std::to_string(i), root->transform());
        p->GetComponent<rv::ui::RectTransform>()->SetBox({0, 0}, {float(i % 10) * 120, float(i / 10) * 35}, {110, 30});
        p->AddComponent<rv::ui::Image>();
        rv::GameObject* t = rv::ui::RectTransform::CreateUiObject("Text", p->transform());
        t->GetComponent<rv::ui::RectTransform>()->Stretch();
        t->AddComponent<rv::ui::Text>()->text = "Car " + std::to_string(i);
    }
    engine.Tick(1.0 / 60);
    for (auto _ : state) benchmark::DoNotOptimize(rv::ui::UiSystem::Collect());
}
BENCHMARK(BM_CollectMenuCanvas)->Unit(benchmark::kMicrosecond);

void BM_HitTestMenuCanvas(benchmark::State& state) {
    rv::Log::SetQuiet(true);
    rv::Engine engine(rv::EngineOptions{.memorySettings = true});
    rv::GameObject* root = rv::ui::RectTransform::CreateUiObject("Canvas");
    root->AddComponent<rv::ui::Canvas>();
    for (int i = 0; i < 200; ++i) {
        rv::GameObject* p = rv::ui::RectTransform::CreateUiObject("Panel" + std::to_string(i), root->transform());
        p->GetComponent<rv::ui::RectTransform>()->SetBox({0, 0}, {float(i % 10) * 120, float(i / 10) * 35}, {110, 30});
        p->AddComponent<rv::ui::Image>();
    }
    engine.Tick(1.0 / 60);
    rv::ui::EventSystem events;
    for (auto _ : state) benchmark::DoNotOptimize(events.RaycastUi({605, 300}));
}
BENCHMARK(BM_HitTestMenuCanvas)->Unit(benchmark::kMicrosecond);

}  // namespace
