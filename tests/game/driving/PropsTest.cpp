/*
 * Drives a coin and two timed hiding components through a real engine with hand-made objects,
 * advancing time in fixed steps. Each test loads a registered scene, adds components, sets their
 * public fields, ticks past or short of a delay and then checks positions or active flags. The
 * fixture builds the engine before any scene or object is made and drops it after each test.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/driving/CoinsMovment.h"
#include "game/driving/SetMeFalse.h"
#include "game/driving/SetSpecificFalse.h"
#include "game/driving/TriggerEnterCar.h"

using namespace game;

namespace {
class PropsTest : public ::testing::Test {
protected:
    void SetUp() override {
        rv::Log::SetQuiet(true);
        engine = std::make_unique<rv::Engine>(rv::EngineOptions{.memorySettings = true});
        rv::SceneManager::ClearRegistry();
        rv::SceneManager::Register("Level1", [] {});
        rv::SceneManager::Register("MainMenu", [] {});
    }
    void TearDown() override { engine.reset(); }
    // Game time moves only here, by 1/60 s a step, so Frames(60) is one second whatever the
    // machine's speed.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Tick(1.0 / 60.0);
    }
    std::unique_ptr<rv::Engine> engine;
};
}  // namespace

TEST_F(PropsTest, PulledCoinStopsNearTheTargetAndResetBringsItBack) {
    rv::SceneManager::LoadImmediately("Level1");
    auto* piece = rv::GameObject::Create("RoadPiece");
    auto* coinGo = rv::GameObject::Create("Coin", piece->transform());
    coinGo->transform()->SetLocalPosition({1, 0.5f, 10});
    auto* coin = coinGo->AddComponent<CoinsMovment>();
    auto* target = rv::GameObject::Create("Target");
    target->transform()->SetPosition({0, 0.5f, 0});
    auto* trigger = piece->AddComponent<TriggerEnterCar>();
    trigger->coinMove = {coinGo};
    Frames(1);
    coin->StartMove(target);
    Frames(120);
    EXPECT_FALSE(coin->moving());
    const float d = glm::distance(coinGo->transform()->position(), target->transform()->position());
    EXPECT_LT(d, 0.6f);
    EXPECT_GT(d, 0.0f);        // it stays where it stopped
    coinGo->SetActive(false);  // picked up
    trigger->ResetCoins();
    EXPECT_TRUE(coinGo->activeSelf());
    // The local position is compared because the coin is a child of the road piece.
    EXPECT_EQ(coinGo->transform()->localPosition(), glm::vec3(1, 0.5f, 10));
}

TEST_F(PropsTest, SetMeFalseHidesItsTargetOutsideTheMenuOnly) {
    for (const char* sceneName : {"Level1", "MainMenu"}) {
        rv::SceneManager::LoadImmediately(sceneName);
        auto* go = rv::GameObject::Create("loadingAdsGo");
        auto* c = go->AddComponent<SetMeFalse>();
        c->timeToFalse = 0.5f;  // enabled already: this wait is the default second
        // 70 frames are about 1.17 s, past the one-second wait, so the menu's object is still
        // active by rule and not because time was short.
        Frames(70);
        EXPECT_EQ(go->activeSelf(), std::string(sceneName) == "MainMenu") << sceneName;
    }
}

TEST_F(PropsTest, DisablingSetSpecificFalseCancelsThePendingChange) {
    rv::SceneManager::LoadImmediately("Level1");
    auto* target = rv::GameObject::Create("Target");
    auto* host = rv::GameObject::Create("Host");
    auto* c = host->AddComponent<SetSpecificFalse>();
    c->targetGO = target;
    c->FalseTimeEnable = 0.5f;
    Frames(10);
    c->SetEnabled(false);
    // A full second passes while disabled, so a 0.5 s change left pending would show.
    Frames(60);
    EXPECT_TRUE(target->activeSelf());
    c->SetEnabled(true);
    // Enabling starts the wait again: 40 frames are about 0.67 s, past 0.5 s.
    Frames(40);
    EXPECT_FALSE(target->activeSelf());
}
