// How the parking lot looks: its ground laid once everywhere (software GL shades each
// ground pixel once), the same for the same lot, and a parked car's soft shadow read back
// through the offscreen context (skipped when this machine cannot make one).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Image.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "game/modes/parking/LevelSolver.h"
#include "game/modes/parking/ParkingAdSeam.h"
#include "game/modes/parking/ParkingLotLook.h"
#include "game/modes/parking/ParkingModels.h"
#include "kits/parking/ParkingEnvironment.h"
#include "tests/engine/render/RenderTestScene.h"

using namespace game;

namespace {

// How many upward faces of `m` lie over the point (x, z) at ground height (|y| < 1 mm).
int GroundLayersAt(const rv::MeshData& m, float x, float z) {
    int n = 0;
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const glm::vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
                        c = m.positions[m.indices[t + 2]];
        if (std::abs(a.y) > 1e-3f || std::abs(b.y) > 1e-3f || std::abs(c.y) > 1e-3f) continue;
        if (m.normals[m.indices[t]].y < 0.5f) continue;  // the underside of a kerb or a trunk
        auto side = [&](glm::vec3 p, glm::vec3 q) {
            return (q.x - p.x) * (z - p.z) - (q.z - p.z) * (x - p.x);
        };
        const float s0 = side(a, b), s1 = side(b, c), s2 = side(c, a);
        if ((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0)) ++n;
    }
    return n;
}

TEST(ParkingLotLook, TheGroundIsLaidOnceEverywhereAndTheSameForTheSameLot) {
    const glm::ivec2 lot{5, 7};
    const rv::MeshData m = ParkingLotLook::Build(lot);
    using Env = rv::parking::ParkingEnvironment;
    // Points inside a tile (off the tile seams): the lot, each road, the grass corners and far out.
    // (Off the tiles' diagonals too, where both triangles of a tile touch the point.)
    const glm::vec2 points[] = {
        {2.32f, 3.41f}, {0.21f, 6.63f},  {-2.31f, 3.17f},  {7.62f, 1.28f},
        {2.61f, 9.27f}, {2.73f, -2.41f}, {-9.13f, -9.42f}, {-Env::kRoadReach - 20.3f, 3.7f},
        {12.1f, 14.5f}};
    for (const glm::vec2& p : points) EXPECT_EQ(GroundLayersAt(m, p.x, p.y), 1) << p.x << ", " << p.y;
    const rv::MeshData again = ParkingLotLook::Build(lot);
    EXPECT_EQ(again.positions, m.positions);
    EXPECT_EQ(again.colors, m.colors);
    // The lot's asphalt is not one flat colour.
    std::set<float> shades;
    for (size_t i = 0; i < m.positions.size(); ++i)
        if (std::abs(m.positions[i].y) < 1e-4f && m.positions[i].x > 0.1f && m.positions[i].x < 4.9f &&
            m.positions[i].z > 0.1f && m.positions[i].z < 6.9f)
            shades.insert(m.colors[i].r);
    EXPECT_GT(shades.size(), 10u);
}

class ParkingCarShadow : public ::testing::Test {
protected:
    void SetUp() override {
        rv::Log::SetQuiet(true);
        engine = std::make_unique<rv::Engine>(rv::EngineOptions{.memorySettings = true});
        engine->AddSystem(std::make_unique<rv::PhysicsSystem>());
    }
    void TearDown() override {
        engine.reset();
        ParkingAdSeam::shadowBool = nullptr;
    }
    std::unique_ptr<rv::Engine> engine;
};

TEST_F(ParkingCarShadow, ACarOnADeviceWithShadowsDarkensTheLotBesideItWhileItIsShown) {
    constexpr int W = 160, H = 160;
    auto* rs = static_cast<rv::RenderSystem*>(engine->AddSystem(std::make_unique<rv::RenderSystem>()));
    if (!rs->EnsureOffscreen({W, H})) GTEST_SKIP() << "no offscreen GL ES 3 context: " << rs->contextError();
    rvtest::AddBox("Lot", {0, -0.05f, 0}, {20, 0.1f, 20}, {0.6f, 0.6f, 0.6f, 1}, rv::ShaderKind::Lit);
    rv::Camera* cam = rvtest::AddCamera("Top", {0, 9, 0});
    cam->transform()->SetEulerAngles({90, 0, 0});
    cam->clearFlags = rv::CameraClearFlags::SolidColor;
    auto luma = [&](const rv::Image& img, glm::vec3 world) {
        const glm::vec3 v = cam->WorldToViewportPoint(world);
        const uint8_t* p = img.At(static_cast<int>(v.x * W), static_cast<int>((1.0f - v.y) * H));
        return p[0] + p[1] + p[2];
    };
    auto frame = [&] {
        engine->Tick(1.0 / 60.0);
        rv::Image img;
        EXPECT_TRUE(rs->ReadFrame(img));
        return img;
    };
    // A 1 x 2 car at the origin, facing +z; the sun throws its shadow towards -x, +z.
    ParkingAdSeam::shadowBool = [] { return true; };
    // Made as the pools make them: inside an instantiation, so the car wakes with its fields set.
    rv::GameObject* car = rv::GameObject::Instantiate([] { return ParkingModels::Car(0, {1, 2}); });
    rv::GameObject* shadow = car->transform()->Find("shadowGo")->gameObject();
    EXPECT_TRUE(shadow->activeSelf());
    const glm::vec3 beside{-0.58f, 0, 0.3f}, far{4, 0, -4};
    const rv::Image with = frame();
    EXPECT_LT(luma(with, beside) + 20, luma(with, far));
    // The lot hides its cars by scaling their visible part to nothing: the shadow goes too.
    rv::Transform* part = car->transform()->Find("collidablePart");
    part->SetLocalScale(glm::vec3(0.0f));
    frame();  // the shadow follows the part's scale by the next frame
    const rv::Image hidden = frame();
    EXPECT_NEAR(luma(hidden, beside), luma(hidden, far), 8);
    part->SetLocalScale(glm::vec3(1.0f));
    shadow->SetActive(false);
    const rv::Image without = frame();
    EXPECT_NEAR(luma(without, beside), luma(without, far), 8);

    // Without the ad manager's shadow flag a car shows none.
    ParkingAdSeam::shadowBool = [] { return false; };
    rv::GameObject* plain = rv::GameObject::Instantiate([] { return ParkingModels::Car(1, {1, 2}); });
    EXPECT_FALSE(plain->transform()->Find("shadowGo")->gameObject()->activeSelf());
}

// A hazard (touching it loses the level) carries a warning sign of its own shape over it, so
// it does not read by its colours alone; a plain obstacle has none.
TEST_F(ParkingCarShadow, HazardsCarryAWarningSignAndPlainObstaclesNone) {
    for (int shop : {ParkingModels::kObstacleCone, ParkingModels::kObstaclePolice,
                     ParkingModels::kObstacleWorker, ParkingModels::kObstacleBarrel}) {
        SCOPED_TRACE(shop);
        rv::GameObject* o = rv::GameObject::Instantiate([shop] {
            return ParkingModels::Obstacle(shop, {1, 2});
        });
        rv::Transform* mark = o->transform()->Find("HazardMark");
        ASSERT_EQ(mark != nullptr, LevelSolver::IsHazard(shop));
        if (!mark) continue;
        auto* r = mark->gameObject()->GetComponent<rv::MeshRenderer>();
        ASSERT_NE(r, nullptr);
        EXPECT_GT(r->mesh->vertexCount(), 0u);
        // Above the hazard and no wider than the narrower side of its footprint.
        EXPECT_GT(mark->position().y, 0.9f);
        EXPECT_LE(mark->localScale().x * 1.3f, 1.0f + 1e-4f);
    }
}

}  // namespace
