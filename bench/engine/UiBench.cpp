// UI costs: shaping a mixed-script line, and collecting a menu-sized canvas's quads
// (layout, hit-free draw pass, cached text) as the UI system does every frame, a hit test,
// a whole headless frame with a driving HUD, a headless menu frame of big text on a
// small and an 8K screen, and baking a glyph's outline (what an outlined label pays once
// per glyph, size and offset, to draw one outline quad instead of four).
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
#include "engine/ui/Font.h"
#include "engine/ui/FontAtlas.h"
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

// A headless frame of a menu's text: 60 labels at the main menu's sizes (a 110-unit title
// down to 26-unit buttons) on a canvas scaled from 1280x720, on a screen of the width given
// (16:9; 7680 is 8K, where the title is 660 px), one label (the coins) changing every frame.
// The counters show the glyph pages held.
void BM_HeadlessMenuTextFrame(benchmark::State& state) {
    rv::Log::SetQuiet(true);
    const int width = static_cast<int>(state.range(0));
    rv::Engine engine(rv::EngineOptions{.memorySettings = true});
    engine.AddSystem(std::make_unique<rv::ui::UiSystem>());
    auto* render = static_cast<rv::RenderSystem*>(engine.AddSystem(std::make_unique<rv::RenderSystem>()));
    render->SetHeadlessSize({width, width * 9 / 16});
    rv::GameObject* root = rv::ui::RectTransform::CreateUiObject("MainMenu");
    root->AddComponent<rv::ui::Canvas>()->scaleWithScreenSize = true;
    const int sizes[] = {110, 90, 90, 64, 48, 46, 46, 46, 42, 42, 42, 42, 36, 32, 30, 30, 30, 28, 28, 28};
    const char* words[] = {"ROADVANE", "PLAY",        "GARAGE",  "Settings", "Free coins", "Watch a video",
                           "Highway",  "Zombie mode", "Parking", "Desert",   "Snow",       "Forest"};
    rv::ui::Text* coins = nullptr;
    for (int i = 0; i < 60; ++i) {
        rv::GameObject* t =
            rv::ui::RectTransform::CreateUiObject("Label" + std::to_string(i), root->transform());
        const int size = i < 20 ? sizes[i] : (i % 2 ? 26 : 24);
        t->GetComponent<rv::ui::RectTransform>()->SetBox({0, 0}, {20.f + (i % 4) * 310, 20.f + (i / 4) * 46},
                                                         {300, static_cast<float>(size) * 1.4f});
        auto* text = t->AddComponent<rv::ui::Text>();
        text->fontSize = size;
        text->text = words[i % 12];
        if (i == 4) text->fontStyle = rv::ui::FontStyle::Bold, coins = text;
    }
    int frame = 0;
    engine.Tick(1.0 / 60);
    for (auto _ : state) {
        coins->text = std::to_string(1000 + (++frame % 100));
        engine.Tick(1.0 / 60);
    }
    rv::ui::FontAtlas& atlas = rv::ui::FontAtlas::Get();
    state.counters["atlasPages"] = atlas.PageCount();
    state.counters["atlasKiB"] = static_cast<double>(atlas.MemoryBytes() >> 10);
    rv::Draw2DStore::Get().DropPending();
}
BENCHMARK(BM_HeadlessMenuTextFrame)->Arg(1280)->Arg(7680)->Unit(benchmark::kMicrosecond);

// The usual (1, -1) outline of a "W" at the pixel size given (a HUD label, a menu title).
void BM_BakeGlyphOutline(benchmark::State& state) {
    rv::ui::Font* font = rv::ui::Font::Get(rv::ui::FontFace::Latin);
    if (!font) {
        state.SkipWithError("no Latin font");
        return;
    }
    const uint32_t glyph = rv::ui::TextShaper::ShapeLine("W", 20).glyphs.at(0).glyph;
    const rv::ui::GlyphBitmap bm = font->Rasterize(glyph, static_cast<int>(state.range(0)));
    const rv::ui::GlyphOutline outline;
    int w = 0, h = 0, left = 0, top = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            rv::ui::FontAtlas::BakeOutline(bm.alpha.data(), bm.width, bm.height, outline, w, h, left, top));
}
BENCHMARK(BM_BakeGlyphOutline)->Arg(40)->Arg(160)->Unit(benchmark::kMicrosecond);

}  // namespace
