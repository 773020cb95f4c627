/*
 * Checks the parts a location scene is made of, without building the full scene. A LocationLook is
 * picked by index and applied to the global render settings; a RoadsideScenery ring is built
 * directly, then driven by hand with car positions, Recycle moving its strips and ChooseDetail
 * swapping their meshes. The last test reads the JSON game section when no manager or car exists.
 * The ring tests pass several positions to one ring in turn, so each step starts from the state
 * the previous one left.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/catalog/LocationLook.h"
#include "game/core/RunState.h"
#include "game/driving/GamePlayManager.h"
#include "game/scenes/GameStateSection.h"
#include "game/scenes/RoadsideScenery.h"

using namespace game;

namespace {
// Gives each test a fresh engine and an empty "Level1" as the loaded scene, so the objects a test
// creates are the ones it has to reason about.
class LocationSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        rv::Log::SetQuiet(true);
        engine = std::make_unique<rv::Engine>(rv::EngineOptions{.memorySettings = true});
        // The scene registry is static and outlives an engine, so scenes registered by earlier
        // tests are dropped before the empty one goes in.
        rv::SceneManager::ClearRegistry();
        rv::SceneManager::Register("Level1", [] {});
        rv::SceneManager::LoadImmediately("Level1");
        // Static game state also carries over between tests in one process; totalCoins, set to 25
        // in the last test, is an example.
        GamePlayManager::ResetStatics();
        RunState::BeginRun();
    }
    void TearDown() override { engine.reset(); }
    std::unique_ptr<rv::Engine> engine;
};
}  // namespace

TEST_F(LocationSceneTest, EachLocationHasItsOwnLookAndBadIndicesFallBackToTheCity) {
    const LocationLook city = LocationLook::For(0), snow = LocationLook::For(1),
                       desert = LocationLook::For(2), forest = LocationLook::For(3);
    EXPECT_NE(city.skyHorizon, snow.skyHorizon);
    EXPECT_NE(desert.sunColor, forest.sunColor);
    EXPECT_LT(snow.fogEnd, desert.fogEnd);  // snow is the murkiest, the desert the clearest
    EXPECT_TRUE(city.tunnels || snow.tunnels || desert.tunnels || forest.tunnels);
    // One below the range, the first index past the four locations, and one far beyond it.
    for (int bad : {-1, 4, 1000}) {
        EXPECT_EQ(LocationLook::For(bad).style.scenery, content::ScenerySet::City) << bad;
        EXPECT_EQ(LocationLook::For(bad).fogEnd, city.fogEnd) << bad;
    }
    // Apply writes the look into the shared RenderSettings, which is where the result is read
    // back.
    snow.Apply();
    EXPECT_EQ(rv::RenderSettings::Get().fogEndDistance, snow.fogEnd);
    EXPECT_EQ(rv::RenderSettings::Get().skyHorizon, snow.skyHorizon);
}

TEST_F(LocationSceneTest, RoadsideStripsLeftBehindMoveToTheFrontAndBackAfterAReset) {
    rv::GameObject* parent = rv::GameObject::Create("Scenery");
    RoadsideScenery* ring = RoadsideScenery::Build(parent, content::LocationStyle::BuiltIn(3), 4, 0.0f, 2);
    ASSERT_EQ(ring->strips.size(), 4u);
    EXPECT_NE(ring->strips[1]->transform()->Find("Tunnel"), nullptr);
    EXPECT_EQ(ring->strips[0]->transform()->Find("Tunnel"), nullptr);
    const float L = ring->pieceLength;
    struct Case {
        float playerZ;
        float firstStripZ;  // where strip 0 ends up
    };
    // The rows run in order on the same ring, whose lap is 4 * L. Row two moves strip 0 from 0 to
    // 4 * L. Row three then takes it to 40 * L, nine laps in one call, and row four brings it back
    // ten laps.
    const Case cases[] = {
        {0.0f, 0.0f},              // nothing left behind yet
        {L + 61.0f, 4 * L},        // strip 0 is more than keepBehind behind: one lap ahead
        {40 * L + 61.0f, 40 * L},  // a long jump: several laps in one pass
        {0.0f, 0.0f},              // a reset to the start brings it back
    };
    for (const auto& c : cases) {
        ring->Recycle(c.playerZ);
        EXPECT_FLOAT_EQ(ring->strips[0]->transform()->position().z, c.firstStripZ) << c.playerZ;
        for (auto& s : ring->strips) {  // every strip lies within the ring's span around the player
            const float z = s->transform()->position().z;
            // A strip reaches from z to z + L. Its far end may not lie more than keepBehind behind
            // the player, and its start may not lie more than one lap beyond that line. The 1e-3
            // allows for float rounding.
            EXPECT_GE(z + L, c.playerZ - ring->keepBehind - 1e-3f);
            EXPECT_LE(z, c.playerZ - ring->keepBehind + 4 * L + 1e-3f);
        }
    }
    // NaN makes ordered comparisons false, which can keep a stepping loop from ending; the check
    // here is that the call returns.
    ring->Recycle(std::numeric_limits<float>::quiet_NaN());  // ignored, no hang
}

TEST_F(LocationSceneTest, RoadsideStripsDrawTheirFarVersionAwayFromTheCar) {
    rv::GameObject* parent = rv::GameObject::Create("Scenery");
    RoadsideScenery* ring = RoadsideScenery::Build(parent, content::LocationStyle::BuiltIn(0), 6, 0.0f, 0);
    const float L = ring->pieceLength;
    auto meshOf = [&](size_t i) { return ring->strips[i]->GetComponent<rv::MeshRenderer>()->mesh.get(); };
    // Level 0 means the near mesh and 1 the far one. Both the recorded level and the mesh really
    // on the renderer are compared, so the two cannot drift apart.
    auto expectLevels = [&](float carZ, std::vector<int> want) {
        ring->ChooseDetail(carZ);
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(ring->levelOf[i], want[i]) << "car at " << carZ << ", strip " << i;
            const auto& meshes = want[i] == 0 ? ring->nearMeshes : ring->farMeshes;
            // The same variant index picks from either list, so a strip keeps its variant when its
            // level changes.
            EXPECT_EQ(meshOf(i), meshes[static_cast<size_t>(ring->variantOf[i])].get()) << carZ << " " << i;
        }
    };
    expectLevels(0.0f, {0, 0, 1, 1, 1, 1});           // on strip 0: it and the next are near
    expectLevels(4 * L + 10.0f, {1, 1, 0, 0, 0, 0});  // strip 2 comes inside the band, 0 and 1 are behind
    ring->ChooseDetail(std::numeric_limits<float>::quiet_NaN());  // ignored
    // Strip 4 was near after the previous call, so a 0 here shows that NaN left the levels alone.
    EXPECT_EQ(ring->levelOf[4], 0);
}

TEST_F(LocationSceneTest, GameSectionIsWellFormedWithoutAManagerOrACar) {
    GamePlayManager::totalCoins = 25;
    // Being const, g cannot insert a missing key on lookup, and the JSON library requires the key
    // to exist. The section must therefore write each key read below even with nothing to report:
    // null for the player, an array for the traffic.
    const nlohmann::json g = GameStateSection::Make();
    EXPECT_EQ(g["totalCoins"], 25);
    EXPECT_EQ(g["isPaused"], false);
    EXPECT_EQ(g["gameStarted"], false);
    EXPECT_TRUE(g["player"].is_null());
    EXPECT_TRUE(g["traffic"].is_array());
    EXPECT_EQ(g["speedKmh"], 0.0f);
}
