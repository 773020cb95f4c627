// Blob shadows: where a blob lies (on the ground under its object, or on a flat ground of a
// given height, turned with it, fading with height, its own colliders ignored), the batch's
// single mesh, and a read-back through
// the offscreen context that the ground beside a box is darker with its blob than without.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "kits/vehicle/BlobShadow.h"
#include "kits/vehicle/BlobShadowBatch.h"
#include "tests/engine/render/RenderTestScene.h"

using rv::vehicle::BlobShadow;
using rv::vehicle::BlobShadowBatch;

namespace {

class BlobShadowTest : public ::testing::Test {
protected:
    void SetUp() override {
        rv::Log::SetQuiet(true);
        engine = std::make_unique<rv::Engine>(rv::EngineOptions{.memorySettings = true});
        engine->AddSystem(std::make_unique<rv::PhysicsSystem>());
    }
    void TearDown() override { engine.reset(); }
    // A static slab whose top is at `topY`.
    rv::GameObject* Ground(float topY) {
        rv::GameObject* g = rvtest::AddBox("Ground", {0, topY - 0.5f, 0}, {40, 1, 40}, {0.5f, 0.5f, 0.5f, 1});
        g->AddComponent<rv::BoxCollider>()->SetSize({40, 1, 40});
        return g;
    }
    // A car-sized box with its own collider (which the ground ray must look past).
    rv::GameObject* Car(glm::vec3 at, float yaw = 0.0f) {
        rv::GameObject* g = rvtest::AddBox("Car", at, {1.6f, 1.2f, 4.0f}, {0.8f, 0.1f, 0.1f, 1});
        g->transform()->SetEulerAngles({0, yaw, 0});
        g->AddComponent<rv::BoxCollider>()->SetSize({1.6f, 1.2f, 4.0f});
        return g;
    }
    std::unique_ptr<rv::Engine> engine;
};

TEST_F(BlobShadowTest, LiesOnTheGroundUnderItsObjectTurnedWithItAndFadesWithHeight) {
    Ground(0.25f);
    rv::GameObject* car = Car({3, 0.85f, 5}, 90.0f);
    BlobShadow* blob = BlobShadow::Add(car, {2.0f, 4.4f});
    engine->Tick(1.0 / 60.0);
    BlobShadowBatch::Placement p;
    ASSERT_TRUE(BlobShadowBatch::Place(*blob, p));
    EXPECT_NEAR(p.centre.x, 3.0f, 1e-3f);
    EXPECT_NEAR(p.centre.z, 5.0f, 1e-3f);
    EXPECT_NEAR(p.centre.y, 0.25f + BlobShadowBatch::kLift, 1e-3f);  // the slab's top, not the car's box
    // Turned 90 degrees: the long axis runs along world x.
    EXPECT_NEAR(std::abs(p.along.x), 2.2f, 1e-3f);
    EXPECT_NEAR(std::abs(p.across.z), 1.0f, 1e-3f);
    EXPECT_NEAR(p.alpha, blob->opacity, 1e-4f);

    struct Case {
        float height, fade;
    } cases[] = {{0.0f, 1.0f},
                 {blob->fadeStart, 1.0f},
                 {(blob->fadeStart + blob->fadeEnd) * 0.5f, 0.5f},
                 {blob->fadeEnd, 0.0f},
                 {100.0f, 0.0f}};
    for (const Case& c : cases)
        EXPECT_NEAR(BlobShadowBatch::HeightFade(*blob, c.height), c.fade, 1e-4f) << c.height;

    car->transform()->SetPosition({3, 0.25f + blob->fadeEnd + 1.0f, 5});  // jumped clear off the road
    EXPECT_FALSE(BlobShadowBatch::Place(*blob, p));

    // On a flat ground of a given height no ray is cast: the slab under it does not count.
    rv::GameObject* other = Car({-3, 0.85f, 0});
    BlobShadow* flat = BlobShadow::AddOnFlatGround(other, {2.0f, 4.4f}, 0.1f);
    ASSERT_TRUE(BlobShadowBatch::Place(*flat, p));
    EXPECT_NEAR(p.centre.y, 0.1f + BlobShadowBatch::kLift, 1e-4f);
}

TEST_F(BlobShadowTest, EveryBlobGoesIntoOneMeshAndInactiveOnesAreLeftOut) {
    Ground(0.0f);
    for (int i = 0; i < 5; ++i) BlobShadow::Add(Car({i * 4.0f - 8.0f, 0.7f, 0}), {2.0f, 4.4f});
    rv::GameObject* parked = Car({0, 0.7f, 10});
    BlobShadow::Add(parked, {2.0f, 4.4f});
    parked->SetActive(false);
    engine->Tick(1.0 / 60.0);
    BlobShadowBatch* batch = BlobShadowBatch::Instance();
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(rv::GameObject::Find("BlobShadows"), batch->gameObject());
    EXPECT_EQ(batch->blobsDrawn(), 5u);
    EXPECT_EQ(batch->meshData().positions.size(), 5u * (1 + 2 * BlobShadowBatch::kRimPoints));
    EXPECT_EQ(batch->meshData().TriangleCount(), 5u * 3 * BlobShadowBatch::kRimPoints);
    // The rim is clear and the middle dark: a soft edge.
    EXPECT_FLOAT_EQ(batch->meshData().colors.front().a, 0.55f);
    EXPECT_FLOAT_EQ(batch->meshData().colors.back().a, 0.0f);
}

TEST_F(BlobShadowTest, GroundBesideACarIsDarkerWithItsBlobThanTheGroundFurtherOut) {
    constexpr int W = 160, H = 160;
    auto* rs = static_cast<rv::RenderSystem*>(engine->AddSystem(std::make_unique<rv::RenderSystem>()));
    if (!rs->EnsureOffscreen({W, H})) GTEST_SKIP() << "no offscreen GL ES 3 context: " << rs->contextError();
    Ground(0.0f);
    rv::GameObject* car = Car({0, 0.7f, 0});
    BlobShadow* blob = BlobShadow::Add(car, {2.2f, 4.6f});
    rv::Camera* cam = rvtest::AddCamera("Top", {0, 14, 0});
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
    const rv::Image with = frame();
    const glm::vec3 beside{0.92f, 0, 0}, behind{0, 0, -2.12f}, far{5, 0, 0};
    EXPECT_LT(luma(with, beside) + 20, luma(with, far));
    EXPECT_LT(luma(with, behind) + 20, luma(with, far));
    blob->SetEnabled(false);
    const rv::Image without = frame();
    EXPECT_NEAR(luma(without, beside), luma(without, far), 6);
    EXPECT_EQ(luma(with, far), luma(without, far));
}

}  // namespace
