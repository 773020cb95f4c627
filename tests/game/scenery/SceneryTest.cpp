/*
 * Checks the small scenery components one at a time: an object pool, numbered screenshots, a
 * random tint, weather that follows a target, and a spinning object. Each test gets its own engine
 * from SetUp before it creates objects. Some then call the component directly, and the others step
 * frames and read the resulting transform or material.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/input/Input.h"
#include "game/scenery/MeterialcolorChange.h"
#include "game/scenery/ObjectRotate.h"
#include "game/scenery/PoolManagerNox.h"
#include "game/scenery/SnowFollow.h"
#include "game/scenery/takeScreenShot.h"

using namespace game;

namespace {

class Scenery : public ::testing::Test {
protected:
    void SetUp() override {
        rv::Log::SetQuiet(true);
        // The fixed seed makes the random tint picks the same on every run.
        engine = std::make_unique<rv::Engine>(
            rv::EngineOptions{.memorySettings = true, .seed = 3, .seeded = true});
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Tick(1.0 / 60);
    }
    std::unique_ptr<rv::Engine> engine;
};

TEST_F(Scenery, PoolOfThirtyMakesTwentyNineAndHandsThemOutInTurn) {
    auto* pool = rv::GameObject::Create("Pool")->AddComponent<PoolManagerNox>();
    pool->NameToAppend = "Spark";
    pool->objectTemplate = [] { return rv::GameObject::Create("SparkTemplate"); };
    rv::GameObject* first = pool->GetBulletObject();
    ASSERT_NE(first, nullptr);
    // The pool makes one object fewer than its count. No frame has been stepped yet, so it must be
    // full by the time the first call returns.
    EXPECT_EQ(pool->AllObjects.size(), 29u);
    EXPECT_EQ(pool->transform()->childCount(), 29);
    std::set<rv::GameObject*> seen{first};
    // The first object plus 28 more calls make 29 different pointers; one handed out twice would
    // leave the set short.
    for (int i = 1; i < 29; ++i) seen.insert(pool->GetBulletObject());
    EXPECT_EQ(seen.size(), 29u);
    EXPECT_EQ(pool->GetBulletObject(), first);  // wrapped round
    EXPECT_EQ(first->name(), "Spark");
    EXPECT_EQ(pool->AllObjects.size(), 29u);
}

TEST_F(Scenery, PoolTooSmallHandsOutNothingWithoutCrashing) {
    auto* pool = rv::GameObject::Create("Pool")->AddComponent<PoolManagerNox>();
    // One fewer than 1 is an empty pool, so the call has to return null instead of indexing the
    // list.
    pool->NoOfObjectsToBeCreated = 1;
    pool->objectTemplate = [] { return rv::GameObject::Create("T"); };
    EXPECT_EQ(pool->GetBulletObject(), nullptr);
}

TEST_F(Scenery, ScreenshotsCountUpAndNameTheirFiles) {
    EXPECT_EQ(takeScreenShot::FileName("Roadvane", false, 1280, 720, 0),
              "Roadvane_ScreenShot-1280X720-0.png");
    EXPECT_EQ(takeScreenShot::FileName("Roadvane", true, 1280, 720, 7),
              "Roadvane_HIGH_ScreenShot-1280X720-7.png");
    auto* shot = rv::GameObject::Create("Shot")->AddComponent<takeScreenShot>();
    rv::Settings::SetInt("number", 4);
    std::string a = shot->Capture(false);
    std::string b = shot->Capture(true);
    EXPECT_NE(a.find("_ScreenShot-"), std::string::npos);
    EXPECT_NE(a.find("-4.png"), std::string::npos);
    EXPECT_NE(b.find("_HIGH_ScreenShot-"), std::string::npos);
    EXPECT_NE(b.find("-5.png"), std::string::npos);
    // The setting holds the next number to use: 4 and 5 went into the two names and 6 is left.
    // Normal and high captures share the one counter.
    EXPECT_EQ(rv::Settings::GetInt("number"), 6);
}

TEST_F(Scenery, TintNeverPicksTheLastColourAndOneColourCollapses) {
    std::set<int> picks;
    // With 500 draws over three indices, a missing one is all but impossible, so the exact set can
    // be compared.
    for (int i = 0; i < 500; ++i) picks.insert(MeterialcolorChange::PickIndex(4));
    EXPECT_EQ(picks, (std::set<int>{0, 1, 2}));
    // Leaving out the last of one colour would leave nothing to draw from, so index 0 is the
    // answer.
    EXPECT_EQ(MeterialcolorChange::PickIndex(1), 0);
    auto mat = rv::Material::Create(rv::ShaderKind::Lit);
    auto* g = rv::GameObject::Create("House");
    auto* tint = g->AddComponent<MeterialcolorChange>();
    tint->materials = {mat};
    tint->Colors = {{1, 0, 0, 1}};
    Frames(1);
    EXPECT_EQ(mat->GetColor("_TintColor"), glm::vec4(1, 0, 0, 1));
}

TEST_F(Scenery, WeatherKeepsItsHeightAndFollowsTheTargetAlongTheRoad) {
    auto* target = rv::GameObject::Create("rainRefPos");
    auto* rain = rv::GameObject::Create("Rain");
    rain->transform()->SetPosition({3, 20, 0});
    auto* follow = rain->AddComponent<SnowFollow>();
    follow->targetGo = target;
    // The target moves on all three axes, but only its z of 250 may reach the rain; x 3 and height
    // 20 stay.
    target->transform()->SetPosition({-4, 1, 250});
    Frames(1);
    EXPECT_EQ(rain->transform()->position(), glm::vec3(3, 20, 250));
}

TEST_F(Scenery, ObjectRotateTurnsBySpeedTimesFrameTime) {
    auto* g = rv::GameObject::Create("Coin");
    g->AddComponent<ObjectRotate>()->speedVector = {0, 90, 0};
    Frames(30);  // half a second: 45 degrees (the first frame starts the component)
    // One frame turns 90 / 60 = 1.5 degrees, so the tolerance of 2 allows for a single frame lost
    // at the start.
    EXPECT_NEAR(g->transform()->eulerAngles().y, 45.0f, 2.0f);
}

}  // namespace
