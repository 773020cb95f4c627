/*
 * Runs the UI system inside a real engine loop and checks both directions: the quads gathered from
 * the canvases for drawing, and injected touches reaching a button's click listener. Each test
 * builds its canvases and boxes with the fixture's helpers, then ticks the engine so the system
 * can process them before anything is asserted.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiFixture.h"

using namespace rv::ui;

namespace {
class UiSystemTest : public rvtest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The engine takes ownership; this borrowed pointer is valid until TearDown resets the
        // engine.
        ui = static_cast<UiSystem*>(engine->AddSystem(std::make_unique<UiSystem>()));
    }
    UiSystem* ui = nullptr;
};
}  // namespace

TEST_F(UiSystemTest, DrawsCanvasesInSortThenHierarchyOrderHeadless) {
    // Created before the base canvas, so creation order alone would give the opposite of the
    // expected draw order.
    Canvas* top = MakeCanvas("Top", 2);
    Canvas* base = MakeCanvas("Base", 0);
    Box("TopImage", top->transform(), {0, 0}, {10, 10})->AddComponent<Image>()->color = {1, 0, 0, 1};
    Box("First", base->transform(), {0, 0}, {10, 10})->AddComponent<Image>()->color = {0, 1, 0, 1};
    rv::GameObject* hidden = Box("Hidden", base->transform(), {0, 0}, {10, 10});
    hidden->AddComponent<Image>();
    hidden->SetActive(false);
    Text* t = Box("timeCountText", base->transform(), {0, 100}, {300, 40})->AddComponent<Text>();
    t->text = "00:01:00";
    t->fontSize = 24;
    Frames(1);

    UiMesh m = UiSystem::Collect();
    ASSERT_GE(m.size(), 3u);
    EXPECT_EQ(m.front().color, glm::vec4(0, 1, 0, 1));  // base canvas first
    EXPECT_EQ(m.back().color, glm::vec4(1, 0, 0, 1));   // the higher sort order last, on top
    size_t glyphs = 0;
    for (auto& q : m) glyphs += q.texture == kFontAtlasTexture;
    // One atlas quad per character of "00:01:00", colons included: 6 digits + 2 colons = 8.
    EXPECT_EQ(glyphs, 8u);
    EXPECT_EQ(ui->lastQuadCount(), m.size());
    EXPECT_GT(FontAtlas::Get().GlyphCount(), 0u);
}

TEST_F(UiSystemTest, TouchesThroughTheFrameLoopClickButtons) {
    Canvas* c = MakeCanvas();
    rv::GameObject* g = Box("Btn_Next", c->transform(), {0, 0}, {100, 100});
    g->AddComponent<Image>();
    int clicks = 0;
    g->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    Frames(1);
    // The screen is whatever the drawable says; aim at the button's centre on it.
    const glm::vec4 r = g->GetComponent<RectTransform>()->GetWorldRect();
    // The rect holds x, y, width, height: {0, 0, 100, 100} would give (50, 50).
    const glm::vec2 centre{r.x + r.z / 2, r.y + r.w / 2};
    rv::Input::InjectTouch(0, centre, rv::TouchPhase::Began);
    Frames(1);
    rv::Input::BeginFrame();
    // Released one unit off the press point, so a slight drift must still count as one click.
    rv::Input::InjectTouch(0, centre + glm::vec2(1, 0), rv::TouchPhase::Ended);
    Frames(1);
    EXPECT_EQ(clicks, 1);
}
