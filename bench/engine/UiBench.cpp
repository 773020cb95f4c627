// UI costs: shaping a mixed-script line, and collecting a menu-sized canvas's quads
// (layout, hit-free draw pass, cached text) as the UI system does every frame, a hit test,
// and a whole headless frame with a driving HUD.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Draw2DStore.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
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
        rv::GameObject* p =
            rv::ui::RectTransform::CreateUiObject("Panel" + std::to_string(i), root->transform());
        p->GetComponent<rv::ui::RectTransform>()->SetBox({0, 0}, {float(i % 10) * 120, float(i / 10) * 35},
                                                         {110, 30});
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
        rv::GameObject* p =
            rv::ui::RectTransform::CreateUiObject("Panel" + std::to_string(i), root->transform());
        p->GetComponent<rv::ui::RectTransform>()->SetBox({0, 0}, {float(i % 10) * 120, float(i / 10) * 35},
                                                         {110, 30});
        p->AddComponent<rv::ui::Image>();
    }
    engine.Tick(1.0 / 60);
    rv::ui::EventSystem events;
    for (auto _ : state) benchmark::DoNotOptimize(events.RaycastUi({605, 300}));
}
BENCHMARK(BM_HitTestMenuCanvas)->Unit(benchmark::kMicrosecond);

// A whole headless frame (no GL context) with the UI system and a driving HUD of 30
// widgets: 10 buttons with a label, 10 texts of which the clock and score change every
// frame, 10 images of which the fuel and boost bars fill. The frame's 2D quads go to the
// headless renderer, which hands them over like a real one.
void BM_HeadlessFrameHud30(benchmark::State& state) {
    rv::Log::SetQuiet(true);
    rv::Engine engine(rv::EngineOptions{.memorySettings = true});
    engine.AddSystem(std::make_unique<rv::ui::UiSystem>());
    engine.AddSystem(std::make_unique<rv::RenderSystem>());
    rv::GameObject* root = rv::ui::RectTransform::CreateUiObject("HUD");
    root->AddComponent<rv::ui::Canvas>();
    std::vector<rv::ui::Text*> live;
    std::vector<rv::ui::Image*> bars;
    for (int i = 0; i < 10; ++i) {
        rv::GameObject* b =
            rv::ui::RectTransform::CreateUiObject("Btn_" + std::to_string(i), root->transform());
        b->GetComponent<rv::ui::RectTransform>()->SetBox({0, 0}, {40.f + i * 120, 40}, {100, 60});
        b->AddComponent<rv::ui::Image>();
        b->AddComponent<rv::ui::Button>();
        rv::GameObject* l = rv::ui::RectTransform::CreateUiObject("Text", b->transform());
        l->GetComponent<rv::ui::RectTransform>()->Stretch();
        l->AddComponent<rv::ui::Text>()->text = "Button " + std::to_string(i);
    }
    for (int i = 0; i < 10; ++i) {
        rv::GameObject* t =
            rv::ui::RectTransform::CreateUiObject("Label" + std::to_string(i), root->transform());
        t->GetComponent<rv::ui::RectTransform>()->SetBox({0, 1}, {100.f + i * 110, -40}, {100, 30});
        auto* text = t->AddComponent<rv::ui::Text>();
        text->text = "Label " + std::to_string(i);
        if (i < 2) live.push_back(text);
        rv::GameObject* m =
            rv::ui::RectTransform::CreateUiObject("Bar" + std::to_string(i), root->transform());
        m->GetComponent<rv::ui::RectTransform>()->SetBox({1, 0.5f}, {-60, -200.f + i * 40}, {100, 20});
        auto* img = m->AddComponent<rv::ui::Image>();
        img->type = rv::ui::Image::Type::Filled;
        if (i < 2) bars.push_back(img);
    }
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        live[0]->text = "00:" + std::to_string(10 + frame % 50);
        live[1]->text = std::to_string(frame / 10);
        for (rv::ui::Image* b : bars) b->SetFillAmount(static_cast<float>(frame % 100) / 100.f);
        engine.Tick(1.0 / 60);
    }
    state.counters["pending2d"] = static_cast<double>(rv::Draw2DStore::Get().pending().size());
}
BENCHMARK(BM_HeadlessFrameHud30)->Unit(benchmark::kMicrosecond);

// The same HUD frame with the UI system alone (no render system to take the quads): the
// counter shows how many 2D commands are left waiting after the run.
void BM_HeadlessFrameHud30NoRenderer(benchmark::State& state) {
    rv::Log::SetQuiet(true);
    rv::Engine engine(rv::EngineOptions{.memorySettings = true});
    engine.AddSystem(std::make_unique<rv::ui::UiSystem>());
    rv::Draw2DStore::Get().DropPending();
    rv::GameObject* root = rv::ui::RectTransform::CreateUiObject("HUD");
    root->AddComponent<rv::ui::Canvas>();
    for (int i = 0; i < 30; ++i) {
        rv::GameObject* p = rv::ui::RectTransform::CreateUiObject("W" + std::to_string(i), root->transform());
        p->GetComponent<rv::ui::RectTransform>()->SetBox(
            {0, 0}, {40.f + (i % 10) * 120, 40.f + (i / 10) * 80}, {100, 60});
        p->AddComponent<rv::ui::Image>();
    }
    for (auto _ : state) engine.Tick(1.0 / 60);
    state.counters["pending2d"] = static_cast<double>(rv::Draw2DStore::Get().pending().size());
    rv::Draw2DStore::Get().DropPending();
}
BENCHMARK(BM_HeadlessFrameHud30NoRenderer)->Unit(benchmark::kMicrosecond);

}  // namespace
