// How the zombies look: different figures from different seeds (within the look's bounds),
// the splash of a hit, and the blob each zombie casts on the road, read back through the
// offscreen context (skipped when this machine cannot make one).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <tuple>

#include "engine/render/Image.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "game/content/meshes/ZombieMeshes.h"
#include "game/modes/zombie/ZombieSplat.h"
#include "kits/vehicle/BlobShadow.h"
#include "tests/engine/render/RenderTestScene.h"
#include "tests/game/modes/zombie/ZombieFixture.h"

using namespace game;

namespace {

using content::ZombieLook;
using content::ZombieMeshes;

// A look must depend on the seed alone: the same seed gives the same figure, different seeds give
// different ones, and each value stays within its limits. The seeds include 0 and the largest
// 32-bit value, where careless mixing would show first.
TEST(ZombieLooks, SeedsGiveDifferentLooksWithinBounds) {
    const uint32_t seeds[] = {0u, 1u, 2u, 3u, 7u, 42u, 1000u, 123456u, 0x7FFFFFFFu, 0xFFFFFFFFu};
    std::set<std::tuple<float, float, float>> seen;
    for (uint32_t seed : seeds) {
        const ZombieLook l = ZombieMeshes::LookFor(seed);
        EXPECT_GE(l.height, ZombieLook::kMinHeight) << seed;
        EXPECT_LE(l.height, ZombieLook::kMaxHeight) << seed;
        EXPECT_GE(l.girth, ZombieLook::kMinGirth) << seed;
        EXPECT_LE(l.girth, ZombieLook::kMaxGirth) << seed;
        for (int c = 0; c < 3; ++c) {
            EXPECT_GE(l.tint[c], ZombieLook::kMinTint) << seed;
            EXPECT_LE(l.tint[c], ZombieLook::kMaxTint) << seed;
        }
        EXPECT_EQ(l.tint.a, 1.0f);
        // Height, girth and green together serve as the fingerprint of a look; the set drops
        // repeats, so its size at the end proves that all the seeds differ.
        seen.insert({l.height, l.girth, l.tint.g});
        const ZombieLook again = ZombieMeshes::LookFor(seed);
        EXPECT_EQ(again.height, l.height);
        EXPECT_EQ(again.tint, l.tint);
    }
    EXPECT_EQ(seen.size(), std::size(seeds));
    // Over many figures the looks spread across most of their range, not a corner of it.
    float lo = 2, hi = 0;
    // The starting values 2 and 0 are meant to be replaced by the first height. Staying within
    // bounds is not enough here: the heights must cover more than 80 % of the allowed range.
    for (uint32_t s = 1; s <= 200; ++s) {
        const float h = ZombieMeshes::LookFor(s).height;
        lo = std::min(lo, h);
        hi = std::max(hi, h);
    }
    EXPECT_GT(hi - lo, 0.8f * (ZombieLook::kMaxHeight - ZombieLook::kMinHeight));
}

// Gives these tests the engine, physics and templates of the zombie fixture under a suite name of
// their own.
class ZombieLookScene : public zombietest::ZombieFixture {};

TEST_F(ZombieLookScene, AFigureWearsItsLookAndEachWardrobeHasItsOwnColours) {
    auto set = ZombieMeshes::MakeSet(true);
    std::set<std::tuple<float, float, float>> torsoColours;
    for (int v = 0; v < content::ZombieMeshSet::kVariants; ++v) {
        rv::GameObject* z = rv::GameObject::Create("Zombie");
        // A different seed for each variant, so the tint and scale checks cannot pass by comparing
        // every figure with one and the same look.
        const uint32_t seed = 100u + static_cast<uint32_t>(v);
        ZombieMeshes::BuildFigure(z, set, v, seed);
        const ZombieLook look = ZombieMeshes::LookFor(seed);
        const rv::Transform* figure = z->transform()->Find("Figure");
        ASSERT_NE(figure, nullptr);
        // Girth widens the figure in x and z alike, and height stretches y alone.
        EXPECT_EQ(figure->localScale(), glm::vec3(look.girth, look.height, look.girth));
        const auto parts = z->GetComponentsInChildren<rv::MeshRenderer>();
        EXPECT_EQ(parts.size(), 6u);
        for (const rv::MeshRenderer* r : parts) {
            // The tint is read from each renderer's property block, so every one of the six parts
            // has to carry it, not just the torso.
            EXPECT_EQ(r->propertyBlock().GetColor("_TintColor"), look.tint);
            EXPECT_NE(r->mesh, nullptr);
        }
        // The shirt is the torso's second colour block (after the trousers' waist).
        const auto& colours = set->variants[static_cast<size_t>(v)].torso->data().colors;
        ASSERT_FALSE(colours.empty());
        // The middle entry of the vertex colours falls in the shirt block. Reading the first one
        // would give the trousers' waist instead.
        const glm::vec4 shirt = colours[colours.size() / 2];
        torsoColours.insert({shirt.r, shirt.g, shirt.b});
    }
    // Equal sizes mean that no two variants share a shirt colour.
    EXPECT_EQ(torsoColours.size(), static_cast<size_t>(content::ZombieMeshSet::kVariants));
}

TEST_F(ZombieLookScene, AHitSplashesDarkRedDropsAheadOfTheCarThatFallAndAreGoneWithinASecond) {
    // Must exist before the hit, because its particle system is where the drops are counted.
    ZombieSplat* splat = ZombieSplat::Create();
    rv::GameObject* car = Player({0.0f, 0.5f, 100.0f});
    rv::GameObject* walker = rv::GameObject::Instantiate([&] { return templates->BuildWalking(0, 90.0f); });
    walker->transform()->SetPosition({0.0f, -0.406f, 106.0f});
    Frames(1);
    rv::ParticleSystem* ps = splat->particles.Get();
    ASSERT_NE(ps, nullptr);
    EXPECT_EQ(ps->particleCount(), 0u);
    int frames = 0;
    // Stops on the very frame of the hit, so the drops are examined before they spread or expire.
    // The cap of 120 frames is two seconds, plenty for a car at 20 m/s to cover 6 m, and ends the
    // loop if no hit comes.
    while (ZombieRunStats::hits == 0 && frames++ < 120) {
        car->GetComponent<rv::Rigidbody>()->SetVelocity({0.0f, 0.0f, 20.0f});
        Frames(1);
    }
    ASSERT_EQ(ZombieRunStats::hits, 1);
    EXPECT_EQ(ZombieRunStats::splats, 1);
    // An exact count: a second splash for the same zombie would double it.
    ASSERT_EQ(ps->particleCount(), static_cast<size_t>(ZombieSplat::kDrops));
    for (const auto& p : ps->particles()) {
        EXPECT_GT(p.color.r, 3.0f * p.color.g);  // red, not the coins' gold
        EXPECT_LT(p.color.r, 0.5f);              // and dark
        EXPECT_GT(p.velocity.z, 0.0f);           // thrown the way the car goes
        EXPECT_NEAR(p.position.z, 106.0f, 3.0f);
    }
    Seconds(1.0);
    EXPECT_EQ(ps->particleCount(), 0u);
}

TEST_F(ZombieLookScene, AZombieCastsASoftShadowOnTheRoadUnderIt) {
    constexpr int W = 160, H = 160;
    auto* rs = static_cast<rv::RenderSystem*>(engine->AddSystem(std::make_unique<rv::RenderSystem>()));
    // A machine without a usable graphics context skips the test instead of failing it.
    if (!rs->EnsureOffscreen({W, H})) GTEST_SKIP() << "no offscreen GL ES 3 context: " << rs->contextError();
    // The fixture's own templates are built with false; this set is built with true for the
    // picture.
    const ZombieTemplates shown(true, ZombieTuning::Get());
    // The box is 0.1 high and centred at -0.05, so the road surface lies exactly at y 0, the
    // height at which the rings are measured.
    rv::GameObject* ground = rvtest::AddBox("Road", {0, -0.05f, 0}, {20, 0.1f, 20}, {0.6f, 0.6f, 0.6f, 1});
    ground->AddComponent<rv::BoxCollider>()->SetSize({20, 0.1f, 20});
    rv::GameObject* root = rv::GameObject::Instantiate([&] { return shown.BuildRoadside(2); });
    root->transform()->SetPosition({0.0f, -0.406f, 0.0f});
    auto* blob =
        root->transform()->Find("Holder/Zombie")->gameObject()->GetComponent<rv::vehicle::BlobShadow>();
    ASSERT_NE(blob, nullptr);
    rv::Camera* cam = rvtest::AddCamera("Top", {0, 8, 0});
    // Pitched 90 degrees to look straight down from 8 m, so distances on the road map evenly to
    // pixels.
    cam->transform()->SetEulerAngles({90, 0, 0});
    cam->clearFlags = rv::CameraClearFlags::SolidColor;
    // Mean brightness of the road in a ring round the zombie's feet (the figure covers the
    // middle), and of a patch of road far from it.
    auto ring = [&](const rv::Image& img, float r0, float r1) {
        double sum = 0;
        int n = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const glm::vec3 v = cam->WorldToViewportPoint({0, 0, 0});
                // Offset of the pixel's centre from the zombie's feet, as a fraction of the
                // picture. Viewport y grows upwards while image rows grow downwards, hence the 1 -
                // v.y.
                const float dx = (x + 0.5f) / W - v.x, dy = (y + 0.5f) / H - (1.0f - v.y);
                // Turns that fraction into metres: 8 m up, the view spans 2 * 8 * tan(half the
                // field of view) of road. At 60 degrees that would be about 9.2 m. One factor
                // serves both axes because the picture is square.
                const float d =
                    std::sqrt(dx * dx + dy * dy) * 8.0f * 2.0f * std::tan(glm::radians(cam->fieldOfView / 2));
                if (d < r0 || d > r1) continue;
                const uint8_t* p = img.At(x, y);
                sum += p[0] + p[1] + p[2];
                ++n;
            }
        // A ring that catches no pixel gives 0 instead of dividing by zero.
        return n ? sum / n : 0.0;
    };
    // Ticks once before reading, so a change made just before the call shows up in the picture.
    auto frame = [&] {
        engine->Tick(1.0 / 60.0);
        rv::Image img;
        EXPECT_TRUE(rs->ReadFrame(img));
        return img;
    };
    const rv::Image with = frame();
    // Nothing but the blob is switched off between the two pictures, so the darker ring can be put
    // down to it.
    blob->SetEnabled(false);
    const rv::Image without = frame();
    // Brightness here is the sum of three channels, so 15 means about 5 levels in each, well above
    // the tolerance of 1 allowed further out.
    EXPECT_LT(ring(with, 0.3f, 0.42f) + 15, ring(without, 0.3f, 0.42f));  // darker round the feet
    EXPECT_NEAR(ring(with, 2.0f, 3.0f), ring(without, 2.0f, 3.0f), 1.0);  // the road further out is not
}

}  // namespace
