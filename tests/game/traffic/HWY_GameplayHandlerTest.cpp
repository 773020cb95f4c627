/*
 * Takes a highway run's handler from spawning the player to the first traffic and the recycled
 * road, checking weather, car choice, the spawn event and the traffic dump. Some tests build a
 * small hand-made scene and keep its handler in the fixture; the others build the whole run
 * through TrafficSceneBuilder and reach it through the returned objects. Game mode, chosen car and
 * weather state live in settings or static members, so tests set them before Load, which has
 * already spawned the player when it returns.
 */
#include <gtest/gtest.h>

#include "game/content/meshes/RoadMeshes.h"
#include "game/scenes/TrafficSceneBuilder.h"
#include "game/traffic/HWY_GameplayHandler.h"
#include "game/traffic/HWY_RoadPooling.h"
#include "game/traffic/HWY_TrafficPooling.h"
#include "game/traffic/TrafficCarBase.h"
#include "game/traffic/TrafficDumpSection.h"
#include "tests/game/traffic/TrafficFixture.h"

using namespace game;

namespace {
class HWY_GameplayHandlerTest : public traffictest::TrafficFixture {
protected:
    // A handler with four named car templates and a rain template.
    void BuildHandler() {
        Ground();
        rv::GameObject* hg = rv::GameObject::Create("HWY_GameplayHandler");
        handler = hg->AddComponent<HWY_GameplayHandler>();
        // Capturing i by value gives each template its own name, so the name of the spawned car
        // tells which index was picked: CurrentCar 3 must yield Car3.
        for (int i = 0; i < 4; ++i)
            handler->playerCarsObj.push_back([i] {
                rv::GameObject* g = rv::GameObject::Create("Car" + std::to_string(i));
                g->AddComponent<HWY_PlayerHandler>();
                return g;
            });
        handler->rainGo = [] { return rv::GameObject::Create("Rain"); };
        handler->snowGo = [] { return rv::GameObject::Create("Snow"); };
    }
    void BuildRun() {
        TrafficSceneOptions o;
        o.meshes = false;
        objects = TrafficSceneBuilder::Build(o);
    }
    // Holds the player car at a steady speed along the road for `seconds`.
    void Drive(float metresPerSecond, double seconds) {
        rv::GameObject* car = objects.handler->newPlayerVehicle.Get();
        ASSERT_TRUE(car);
        auto* rb = car->GetComponent<rv::Rigidbody>();
        // Three seconds become 180 frames. The forward speed is written again before each frame so
        // the simulation cannot wear it down, while the vertical part is kept so the car still
        // rests or falls as physics decides.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            rb->SetVelocity({0.0f, rb->velocity().y, metresPerSecond});
            Frames(1);
        }
    }
    // Set by BuildHandler alone; tests that use BuildRun must go through objects.handler, because
    // this one stays null there.
    HWY_GameplayHandler* handler = nullptr;
    TrafficSceneObjects objects;
};
}  // namespace

TEST_F(HWY_GameplayHandlerTest, WeatherComesOnTheSecondSpawnOnlyAndRainHidesInTunnels) {
    bool raining[3];
    for (int run = 0; run < 3; ++run) {
        // Each pass builds the same scene, so a difference between the runs can only come from
        // static state that outlives it.
        Load("Level1", [&] { BuildHandler(); });
        raining[run] = HWY_GameplayHandler::isRaining;
        EXPECT_EQ(static_cast<bool>(handler->RainClone), raining[run]);
        // Only the second run has a rain clone to look at. One frame after each change of the flag
        // is enough for the clone to follow.
        if (run == 1) {
            HWY_PlayerHandler::tunnelStart = true;
            Frames(1);
            EXPECT_FALSE(handler->RainClone->activeSelf());
            HWY_PlayerHandler::tunnelStart = false;
            Frames(1);
            EXPECT_TRUE(handler->RainClone->activeSelf());
        }
        rv::SceneManager::ClearRegistry();
    }
    EXPECT_FALSE(raining[0]);
    EXPECT_TRUE(raining[1]);
    EXPECT_FALSE(raining[2]);
}

TEST_F(HWY_GameplayHandlerTest, ShieldRunsNeverRain) {
    rv::Settings::SetInt("GameMode", 4);
    // Both values must be in place before Load, because the weather is already decided when it
    // returns.
    HWY_GameplayHandler::counter = 1;
    Load("Level1", [&] { BuildHandler(); });
    EXPECT_FALSE(HWY_GameplayHandler::isRaining);
}

TEST_F(HWY_GameplayHandlerTest, SpawnsTheChosenCarAndAZombieRunAlwaysCarZero) {
    rv::Settings::SetInt("CurrentCar", 3);
    HWY_PlayerHandler* announced = nullptr;
    // Subscribed before Load, since the spawn it listens for happens in there.
    HWY_GameplayHandler::OnPlayerSpawned.Subscribe(this, [&](HWY_PlayerHandler* h) { announced = h; });
    Load("Level3", [&] { BuildHandler(); });
    EXPECT_EQ(handler->newPlayerVehicle->name(), "Car3");
    EXPECT_TRUE(handler->gameStarted);
    ASSERT_TRUE(announced);
    EXPECT_EQ(announced->gameObject()->name(), "Car3");
    EXPECT_EQ(rv::Settings::GetInt("TotalHighwayPlays"), 1);

    // The setting still asks for car 3, so getting Car0 shows that the zombie flag overrides the
    // choice.
    GameModeSelection::zombieBool = true;
    rv::SceneManager::ClearRegistry();
    Load("Level3", [&] { BuildHandler(); });
    EXPECT_EQ(handler->newPlayerVehicle->name(), "Car0");
    // The callback writes to a local of this test through a reference, so it must be gone before
    // the test returns.
    HWY_GameplayHandler::OnPlayerSpawned.Unsubscribe(this);
}

TEST_F(HWY_GameplayHandlerTest, NoTrafficUntilTheCarFirstPasses70KmhThenOnLanesAhead) {
    Load("Level3", [&] { BuildRun(); });
    ASSERT_TRUE(objects.pools.OneWayTrafficPool->activeSelf());
    EXPECT_FALSE(objects.pools.TwoWayTrafficPool->activeSelf());
    Drive(18.0f, 3.0);  // about 65 km/h
    EXPECT_FALSE(objects.pools.oneWayPooling->started());
    EXPECT_TRUE(objects.pools.oneWayPooling->_trafficCars.empty());
    EXPECT_TRUE(TrafficDumpSection()["traffic"].empty());

    rv::GameObject* car = objects.handler->newPlayerVehicle.Get();
    auto* rb = car->GetComponent<rv::Rigidbody>();
    // Faster: the first frame above 70 km/h starts the pool and realigns every car.
    for (int i = 0; i < 600 && !objects.pools.oneWayPooling->started(); ++i) {
        // 24 m/s is 86.4 km/h, well above the limit. The cap of 600 frames, ten seconds, lets a
        // pool that never starts fail the check below instead of hanging the test.
        rb->SetVelocity({0.0f, rb->velocity().y, 24.0f});
        Frames(1);
    }
    ASSERT_TRUE(objects.pools.oneWayPooling->started());
    EXPECT_GT(car->GetComponent<rv::vehicle::CarController>()->speed(), 70.0f);
    Frames(1);
    const float pz = car->transform()->position().z;
    ASSERT_FALSE(objects.pools.oneWayPooling->_trafficCars.empty());
    for (const auto& h : objects.pools.oneWayPooling->_trafficCars) {
        const glm::vec3 p = h->transform()->position();
        const auto& lanes = content::RoadMeshes::LaneX;
        EXPECT_TRUE(std::find(lanes.begin(), lanes.end(), p.x) != lanes.end()) << p.x;
        // Looser than the 150 to 299 used for placing, because the player covers about 0.4 units
        // (24 / 60) per frame before the gap is measured.
        EXPECT_GT(p.z - pz, 148.0f);
        EXPECT_LT(p.z - pz, 300.0f);
    }
    const nlohmann::json dump = TrafficDumpSection();
    EXPECT_TRUE(dump["gameStarted"].get<bool>());
    EXPECT_EQ(dump["player"]["name"], "PlayerCar");
    EXPECT_EQ(dump["traffic"].size(), objects.pools.oneWayPooling->_trafficCars.size());
}

TEST_F(HWY_GameplayHandlerTest, TheRoadMovesPassedPiecesAhead) {
    Load("Level3", [&] { BuildRun(); });
    const float front = objects.road.roadPooling->frontZ();
    // Six seconds at 25 m/s cover about 150 units, enough for pieces to fall behind and be moved
    // to the front.
    Drive(25.0f, 6.0);
    EXPECT_GT(objects.road.roadPooling->moves(), 0);
    EXPECT_GT(objects.road.roadPooling->frontZ(), front);
    const float z = objects.handler->newPlayerVehicle->transform()->position().z;
    EXPECT_GT(objects.road.roadPooling->frontZ(), z + 200.0f) << "road ahead of the car";
}
