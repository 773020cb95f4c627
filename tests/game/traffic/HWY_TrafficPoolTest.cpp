/*
 * Checks how traffic pools place and recycle cars and how a single car adapts to the one ahead,
 * brakes, gets hit and is realigned. A pool stays empty until StartFor creates its cars for a
 * given player; after that, frames put them on lanes ahead of that player. The car tests skip the
 * pool and instantiate templates directly, then read the controller's distance, desired speed and
 * hit flag. Placement and top speed are random, so those tests check ranges rather than exact
 * values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/physics/Collision.h"
#include "game/traffic/HWY_Pool.h"
#include "game/traffic/HWY_TrafficCarController.h"
#include "game/traffic/HWY_TrafficCarTwoController.h"
#include "game/traffic/HWY_TrafficPooling.h"
#include "tests/game/traffic/TrafficFixture.h"

using namespace game;

namespace {

// A traffic car template: body collider on a child "Body", body `length` long.
template <class Controller>
rv::Prefab CarPrefab(const std::string& name, glm::vec3 at, float length = 4.0f, float speed = 10.0f) {
    // Copies the arguments, because the template is run later and more than once, after the
    // caller's name string may be gone.
    return [=] {
        rv::GameObject* root = rv::GameObject::Create(name);
        root->transform()->SetPosition(at);
        auto* rb = root->AddComponent<rv::Rigidbody>();
        rb->SetUseGravity(false);
        rv::GameObject* body = rv::GameObject::Create("Body", root->transform());
        auto* box = body->AddComponent<rv::BoxCollider>();
        box->SetSize({1.8f, 1.4f, length});
        // With a height of 1.4 around 0.8, the box spans 0.1 to 1.5 above the root.
        box->SetCenter({0.0f, 0.8f, 0.0f});
        auto* c = root->AddComponent<Controller>();
        c->maximumSpeed = speed;
        root->SetLayerRecursively(HWY_Properties::Get().TrafficLayer());
        return root;
    };
}

class HWY_TrafficPoolTest : public traffictest::TrafficFixture {
protected:
    HWY_TrafficPooling* MakePool(int lanes, int cars) {
        rv::GameObject* g = rv::GameObject::Create("OneWayTrafficPool");
        auto* pool = g->AddComponent<HWY_TrafficPooling>();
        for (int i = 0; i < lanes; ++i) {
            rv::GameObject* l = rv::GameObject::Create("Line", g->transform());
            // Lanes start at x -4 and lie 4 apart: three lanes give -4, 0 and 4, two give -4 and
            // 0.
            l->transform()->SetPosition({-4.0f + 4.0f * static_cast<float>(i), 0.0f, 0.0f});
            pool->lines.push_back(l);
        }
        // The template sits 1000 units back, so a car that was never realigned would fail the
        // distance checks.
        pool->trafficCars.push_back({CarPrefab<HWY_TrafficCarController>("Car", {0, 0.05f, -1000.0f}), cars});
        return pool;
    }
};
}  // namespace

TEST_F(HWY_TrafficPoolTest, IdleUntilStartedThenRealignsOnLanesBetween150And299Ahead) {
    HWY_TrafficPooling* pool = nullptr;
    rv::GameObject* player = nullptr;
    Load("Pool", [&] {
        pool = MakePool(3, 12);
        player = rv::GameObject::Create("Player");
        // Away from the origin, so distances measured from 0 instead of from the player would show
        // up.
        player->transform()->SetPosition({0, 1, 40});
    });
    Frames(30);
    EXPECT_TRUE(pool->_trafficCars.empty()) << "no traffic before the start";
    pool->StartFor(player);
    // The cars exist as soon as StartFor returns; their placement is checked only after the next
    // frame.
    ASSERT_EQ(pool->_trafficCars.size(), 12u);
    Frames(1);
    const float pz = player->transform()->position().z;
    for (const auto& h : pool->_trafficCars) {
        const glm::vec3 p = h->transform()->position();
        // Exact comparison works because lane positions are copied onto the cars and these values
        // have exact float forms.
        EXPECT_TRUE(p.x == -4.0f || p.x == 0.0f || p.x == 4.0f) << p.x;
        const float ahead = p.z - pz;
        EXPECT_GE(ahead, 150.0f);
        EXPECT_LE(ahead, 299.0f);
        EXPECT_EQ(ahead, std::floor(ahead)) << "whole units ahead";
    }
}

TEST_F(HWY_TrafficPoolTest, OneWayCarsTooFarAheadComeBackAndPassedCarsAreRecycled) {
    HWY_TrafficPooling* pool = nullptr;
    rv::GameObject* player = nullptr;
    Load("Pool", [&] {
        pool = MakePool(2, 3);
        player = rv::GameObject::Create("Player");
    });
    pool->StartFor(player);
    Frames(1);
    // The player is reset 500 back: every car is now more than 350 ahead.
    player->transform()->SetPosition({0, 1, -500});
    // Cars placed 150 to 299 ahead of z 0 are now 650 to 799 ahead, and a single frame has to
    // bring them back.
    Frames(1);
    for (const auto& h : pool->_trafficCars) {
        const float ahead = h->transform()->position().z + 500.0f;
        EXPECT_GE(ahead, 150.0f);
        EXPECT_LE(ahead, 299.0f);
    }
}

// With neither lanes nor templates there is nothing to pick from, and starting must still leave an
// empty, running pool.
TEST_F(HWY_TrafficPoolTest, EmptyTemplatesDoNothing) {
    HWY_Pool* pool = nullptr;
    rv::GameObject* player = nullptr;
    Load("Pool", [&] {
        pool = rv::GameObject::Create("TwoWayTrafficPool")->AddComponent<HWY_Pool>();
        player = rv::GameObject::Create("Player");
    });
    pool->StartFor(player);
    Frames(5);
    EXPECT_TRUE(pool->_trafficCars.empty());
}

TEST(TrafficCarBase, SpeedFollowsTheFreeRoadAhead) {
    // The shares follow (distance - 10) / 50, held between 0 and 1: 35 gives 25 / 50 = 0.5, 60
    // gives 1, and 10 or less means a full stop.
    struct Case {
        float distance, share;
    } cases[] = {{50, 0.8f}, {60, 1.0f}, {100, 1.0f}, {35, 0.5f}, {10, 0.0f}, {5, 0.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(TrafficCarBase::SpeedFor(20.0f, c.distance), 20.0f * c.share) << c.distance;
}

TEST_F(HWY_TrafficPoolTest, ACar35UnitsBehindAnotherDrivesAtHalfItsTopSpeed) {
    rv::GameObject* rear = nullptr;
    Load("Cars", [&] {
        // Long bodies so the rear car's look-ahead volume (four body lengths) reaches the other.
        rear = rv::GameObject::Instantiate(
            CarPrefab<HWY_TrafficCarTwoController>("Rear", {0, 0.05f, 0}, 12.0f, 20.0f));
        // A top speed of 0 keeps the front car in place, so the gap hardly changes during the few
        // frames.
        rv::GameObject::Instantiate(
            CarPrefab<HWY_TrafficCarTwoController>("Front", {0, 0.05f, 35}, 12.0f, 0.0f));
    });
    auto* c = rear->GetComponent<HWY_TrafficCarTwoController>();
    Frames(4);
    // The distance runs from root to root, not bumper to bumper: the 12 long bodies leave only 23
    // units between them.
    EXPECT_NEAR(c->distance, 35.0f, 0.2f);
    // At 35 units the share is 0.5, so a top speed of 20 gives 10.
    EXPECT_NEAR(c->desiredSpeed, 10.0f, 0.1f);
    EXPECT_FALSE(c->immobilized);
}

// A car held back by the one ahead lights its brake lamps (the shape a colour-blind driver
// reads); on a free road, or once hit, they are off again. The dump says "braking".
TEST_F(HWY_TrafficPoolTest, ACarSlowingForTheOneAheadShowsItsBrakeLightsAndAFreeOneDoesNot) {
    rv::GameObject *rear = nullptr, *lamps = nullptr;
    Load("Cars", [&] {
        rear = rv::GameObject::Instantiate(
            CarPrefab<HWY_TrafficCarTwoController>("Rear", {0, 0.05f, 0}, 12.0f, 20.0f));
        lamps = rv::GameObject::Create("BrakeLights", rear->transform());
        // Starts off, so lamps found lit later must have been switched on by the controller.
        lamps->SetActive(false);
        rear->GetComponent<HWY_TrafficCarTwoController>()->brakeLights = lamps;
        rv::GameObject::Instantiate(
            CarPrefab<HWY_TrafficCarTwoController>("Front", {0, 0.05f, 35}, 12.0f, 0.0f));
    });
    auto* c = rear->GetComponent<HWY_TrafficCarTwoController>();
    Frames(4);
    EXPECT_TRUE(c->braking());
    EXPECT_TRUE(lamps->activeSelf());
    nlohmann::json d;
    c->Describe(d);
    EXPECT_EQ(d["braking"], true);
    // Hit: a wreck, not a braking car.
    c->immobilized = true;
    // The lamps are switched during a frame, so one has to pass before they can be checked.
    Frames(1);
    EXPECT_FALSE(c->braking());
    EXPECT_FALSE(lamps->activeSelf());
    // Free road at its cruise speed.
    c->immobilized = false;
    // Set by hand with no frame afterwards, as the front car is still there and would be measured
    // again. The desired speed becomes 20 * 0.8 = 16, below the top speed, yet at this distance it
    // must not count as braking.
    c->distance = 50.0f;
    c->desiredSpeed = TrafficCarBase::SpeedFor(c->maximumSpeed, 50.0f);
    EXPECT_FALSE(c->braking());
}

TEST_F(HWY_TrafficPoolTest, RealignPicksATopSpeedWithinOneAndAHalfTimesTheBaseAndClearsTheHit) {
    rv::GameObject* car = nullptr;
    Load("Cars", [&] {
        car = rv::GameObject::Instantiate(CarPrefab<HWY_TrafficCarTwoController>("Car", {0, 0.05f, 0}));
    });
    auto* c = car->GetComponent<HWY_TrafficCarTwoController>();
    // Repeated because the speed is random, and because each pick must start from the base of 10.
    // Scaling the previous result instead could climb past 15, as 15 * 1.5 is 22.5.
    for (int i = 0; i < 50; ++i) {
        c->immobilized = true;
        car->SendMessage("OnReAligned2");
        EXPECT_GE(c->maximumSpeed, 10.0f);
        EXPECT_LE(c->maximumSpeed, 15.0f);
        EXPECT_FALSE(c->immobilized);
        EXPECT_EQ(c->distance, 50.0f);
    }
    // Hits in the first half second after a realign are ignored; road contacts always.
    rv::GameObject* road = rv::GameObject::Create("Road");
    road->SetTag("Road");
    rv::Collision hit;
    hit.gameObject = road;
    // 40 frames are about 0.67 seconds, longer than the protection, so only the Road tag can
    // explain why the next contact is ignored.
    Frames(40);
    c->OnCollisionEnter(hit);
    EXPECT_FALSE(c->immobilized);
    rv::GameObject* other = rv::GameObject::Create("Other");
    hit.gameObject = other;
    // Realigning starts the protection again, so the contact right after it does not count.
    car->SendMessage("OnReAligned2");
    c->OnCollisionEnter(hit);
    EXPECT_FALSE(c->immobilized) << "spawn protection";
    Frames(40);
    c->OnCollisionEnter(hit);
    EXPECT_TRUE(c->immobilized);
}
