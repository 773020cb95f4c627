// The HUD dimmer follows what is on screen: a panel object left up with nothing of it
// drawn covers nothing, and a HUD group changed behind the dimmer's back is put right.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/CanvasGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/driving/HudDimmer.h"

using namespace game;

namespace {

class HudDimmerTest : public ::testing::Test {
protected:
    void SetUp() override {
        rv::Log::SetQuiet(true);
        engine = std::make_unique<rv::Engine>(rv::EngineOptions{.memorySettings = true});
        canvas = rv::GameObject::Create("Canvas");
        canvas->AddComponent<rv::ui::Canvas>();
        hud = rv::GameObject::Create("HUD", canvas->transform());
        hud->AddComponent<rv::ui::Image>();
        // A container panel (like the run end's "DoubleCoin") whose parts open and close.
        panel = rv::GameObject::Create("DoubleCoin", canvas->transform());
        part = rv::GameObject::Create("Dialog", panel->transform());
        part->AddComponent<rv::ui::Image>();
        part->SetActive(false);
        dimmer = canvas->AddComponent<HudDimmer>();
        dimmer->panels.emplace_back(panel);
        dimmer->AddControl(hud);
    }
    void TearDown() override { engine.reset(); }
    float Alpha() const { return hud->GetComponent<rv::CanvasGroup>()->alphaMultiplier; }
    void Tick() { engine->Tick(1.0 / 60.0); }

    std::unique_ptr<rv::Engine> engine;
    rv::GameObject *canvas = nullptr, *hud = nullptr, *panel = nullptr, *part = nullptr;
    HudDimmer* dimmer = nullptr;
};

TEST_F(HudDimmerTest, APanelCountsOnlyWhileSomethingOfItIsDrawn) {
    Tick();
    EXPECT_FALSE(dimmer->blocked());
    part->SetActive(true);
    Tick();
    EXPECT_TRUE(dimmer->blocked());
    EXPECT_FLOAT_EQ(Alpha(), dimmer->dimAlpha);
    part->SetActive(false);  // the container stays up, empty
    Tick();
    EXPECT_FALSE(dimmer->blocked());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    part->SetActive(true);
    part->GetComponent<rv::ui::Image>()->color.a = 0;  // faded out
    Tick();
    EXPECT_FALSE(dimmer->blocked());
    panel->SetActive(false);
    Tick();
    EXPECT_FALSE(dimmer->blocked());
}

TEST_F(HudDimmerTest, TheHudIsSetFromWhatIsShownEveryFrame) {
    panel->SetActive(false);
    Tick();
    auto* group = hud->GetComponent<rv::CanvasGroup>();
    // Someone else leaves the HUD dim and dead with no panel up.
    group->alphaMultiplier = 0.35f;
    group->interactable = false;
    group->blocksRaycasts = false;
    Tick();
    EXPECT_FLOAT_EQ(group->alphaMultiplier, 1.0f);
    EXPECT_TRUE(group->interactable);
    EXPECT_TRUE(group->blocksRaycasts);
}

}  // namespace
