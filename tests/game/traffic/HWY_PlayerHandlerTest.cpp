/*
 * Checks what the player's car does on near misses, coins, tunnel triggers and crashes during a
 * highway run. Near misses and the coin go through real frames, so rays and physics find the
 * objects; tunnel triggers and crashes are handed straight to the player's callbacks with
 * hand-made arguments. Results are read from the player's fields and from static flags and the
 * static coin total. Build comes first in each test, after any game mode setting, because it loads
 * the scene and fills the fixture's pointers.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collision.h"
#include "engine/physics/SphereCollider.h"
#include "game/traffic/HWY_PlayerHandler.h"
#include "tests/game/traffic/TrafficFixture.h"

using namespace game;

namespace {
class HWY_PlayerHandlerTest : public traffictest::TrafficFixture {
protected:
    // A started highway run (no car templates) with a kinematic player car, so the car's
    // speed reading stays exactly 0 km/h.
    void Build() {
        Load("Run", [&] {
            Ground();
            rv::GameObject* hg = rv::GameObject::Create("HWY_GameplayHandler");
            handler = hg->AddComponent<HWY_GameplayHandler>();
            car = PlayerCar();
            player = car->GetComponent<HWY_PlayerHandler>();
        });
        // Without car templates the handler has nothing to spawn, so the run is marked as started
        // by hand.
        handler->gameStarted = true;
        car->GetComponent<rv::Rigidbody>()->SetIsKinematic(true);
        Frames(2);
    }
    // The name and rigidbody sit on the root, the tag and collider on the child body. Being
    // kinematic and free of gravity, the box stays where it is put.
    rv::GameObject* TrafficBox(const std::string& name, glm::vec3 at, const std::string& tag = "Untagged") {
        rv::GameObject* root = rv::GameObject::Create(name);
        root->transform()->SetPosition(at);
        auto* rb = root->AddComponent<rv::Rigidbody>();
        rb->SetUseGravity(false);
        rb->SetIsKinematic(true);
        rv::GameObject* body = rv::GameObject::Create("Body", root->transform());
        body->SetTag(tag);
        body->AddComponent<rv::BoxCollider>()->SetSize({1.0f, 1.0f, 3.0f});
        // Comes after the body is added so that the child with the collider gets the traffic layer
        // too.
        root->SetLayerRecursively(TrafficLayer());
        return root;
    }
    // A traffic car beside the car that then leaves the side ray.
    int PassWithThreshold(float threshold, bool seen = true) {
        HWY_Properties p;
        p.minimumSpeedForOverSpeed = threshold;
        HWY_Properties::Set(p);
        // Cleared so the returned total holds only what this one pass earned.
        GamePlayManager::totalCoins = 0;
        // The box is 1 wide, so at x 2.2 it spans 1.7 to 2.7, on the car's right.
        rv::GameObject* t = TrafficBox("Traffic_A", {2.2f, 0.9f, 0.0f});
        Frames(3);
        EXPECT_EQ(player->currentTrafficCarNameRight.value_or(""), seen ? "Traffic_A" : "");
        // Switching the box off ends the sighting without moving it; the pass is scored once the
        // ray has lost the car.
        t->SetActive(false);
        Frames(3);
        EXPECT_FALSE(player->currentTrafficCarNameRight.has_value());
        rv::GameObject::Destroy(t);
        Frames(1);
        return GamePlayManager::totalCoins;
    }
    // Reports the child body as the object that was hit but the root's rigidbody, matching how
    // TrafficBox is put together. The speed lies along z, and no physics step is involved.
    rv::Collision HitBy(rv::GameObject* root, float speed) {
        rv::Collision c;
        c.gameObject = root->transform()->GetChild(0)->gameObject();
        c.transform = c.gameObject->transform();
        c.collider = c.gameObject->GetComponent<rv::Collider>();
        c.rigidbody = root->GetComponent<rv::Rigidbody>();
        c.relativeVelocity = {0.0f, 0.0f, speed};
        return c;
    }
    HWY_GameplayHandler* handler = nullptr;
    rv::GameObject* car = nullptr;
    HWY_PlayerHandler* player = nullptr;
};
}  // namespace

TEST_F(HWY_PlayerHandlerTest, NearMissScoresOnlyAboveTheThresholdSpeed) {
    Build();
    const float speed = car->GetComponent<rv::vehicle::CarController>()->speed();
    // The comparison is strict: with the car at 0 km/h, a threshold of 0 pays nothing and one of
    // -0.001 pays 100.
    EXPECT_EQ(PassWithThreshold(speed), 0) << "exactly at the threshold";
    EXPECT_EQ(PassWithThreshold(speed - 0.001f), 100) << "just above it";
}

TEST_F(HWY_PlayerHandlerTest, NoNearMissBeforeTheRunStarts) {
    Build();
    handler->gameStarted = false;
    // A threshold of -1 lies below the car's speed of 0, so speed alone would allow a score; only
    // the run not having started prevents it.
    EXPECT_EQ(PassWithThreshold(-1.0f, false), 0) << "no side rays before the start";
}

TEST_F(HWY_PlayerHandlerTest, ACoinAddsFiveAndDisappears) {
    Build();
    rv::GameObject* coin = rv::GameObject::Create("Coin");
    coin->SetTag("coin");
    // Placed on the car itself so the trigger overlaps it at once and physics reports the contact.
    coin->transform()->SetPosition(car->transform()->position());
    auto* sc = coin->AddComponent<rv::SphereCollider>();
    sc->SetRadius(0.6f);
    sc->SetIsTrigger(true);
    Frames(3);
    EXPECT_EQ(GamePlayManager::totalCoins, 5);
    EXPECT_FALSE(coin->activeSelf());
}

TEST_F(HWY_PlayerHandlerTest, TunnelTriggersSetAndClearTheFlag) {
    Build();
    rv::GameObject* start = rv::GameObject::Create("TunnelStart");
    start->SetTag("TunnelStart");
    auto* c = start->AddComponent<rv::BoxCollider>();
    c->SetIsTrigger(true);
    player->OnTriggerEnter(c);
    EXPECT_TRUE(HWY_PlayerHandler::tunnelStart);
    // The same collider serves for both ends, since the tag is read when the callback runs.
    start->SetTag("TunnelEnd");
    player->OnTriggerEnter(c);
    EXPECT_FALSE(HWY_PlayerHandler::tunnelStart);
}

TEST_F(HWY_PlayerHandlerTest, TheShieldAbsorbsTrafficTaggedCarsWithoutLosingHitPoints) {
    // Set before Build, because the shield must already be on when the scene has loaded.
    rv::Settings::SetInt("GameMode", 4);
    Build();
    ASSERT_TRUE(HWY_PlayerHandler::shieldIsOn);
    // Five hits are more than the three hit points, so a shield that let them through would show
    // up in the counter or the fatal flag.
    for (int i = 0; i < 5; ++i) {
        rv::GameObject* t =
            TrafficBox("Traffic_" + std::to_string(i), {0, 0.9f, 10.0f + 10.0f * i}, "Traffic");
        player->OnCollisionEnter(HitBy(t, 20.0f));
    }
    EXPECT_FLOAT_EQ(player->hitCounter, 3.0f);
    EXPECT_FALSE(HWY_PlayerHandler::OneTimeCollision);
    // Other traffic costs a point each; the third hit is fatal and refills the points.
    for (int i = 0; i < 3; ++i) {
        rv::GameObject* t = TrafficBox("Truck_" + std::to_string(i), {0, 0.9f, 80.0f + 10.0f * i});
        player->OnCollisionEnter(HitBy(t, 20.0f));
        // The first two hits leave 2 and then 1. The third is left out because it refills the
        // counter to 3, which is checked after the loop.
        if (i < 2) {
            EXPECT_FLOAT_EQ(player->hitCounter, 2.0f - static_cast<float>(i));
        }
    }
    EXPECT_TRUE(HWY_PlayerHandler::OneTimeCollision);
    EXPECT_FLOAT_EQ(player->hitCounter, 3.0f);
}

TEST_F(HWY_PlayerHandlerTest, WithoutTheShieldTrafficIsFatalButSlowContactsAreNot) {
    Build();
    rv::GameObject* t = TrafficBox("Traffic_A", {0, 0.9f, 10.0f}, "Traffic");
    player->OnCollisionEnter(HitBy(t, 9.9f));
    EXPECT_FALSE(HWY_PlayerHandler::OneTimeCollision);
    player->OnCollisionEnter(HitBy(t, 15.0f));
    EXPECT_TRUE(HWY_PlayerHandler::OneTimeCollision);
    // One push takes z from 10 to -10, so this also shows that the slow contact before it moved
    // nothing; two pushes would give -30.
    EXPECT_FLOAT_EQ(t->transform()->position().z, -10.0f) << "pushed 20 back";
    EXPECT_FALSE(car->GetComponent<rv::vehicle::CarController>()->canControl) << "DisableController";
}
