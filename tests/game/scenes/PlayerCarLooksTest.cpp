// The player car's looks in the city location, drawn through the offscreen context (skipped
// where this machine cannot make one): its blob shadow darkens the road under it, its wheels
// show in the chase view, the cockpit view shows a dashboard across the foot of the frame
// while the road stays in view, a crash plays sparks, smoke and the camera shake, and in
// shield mode a glowing bubble shows round the car.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "game/core/GameKeys.h"
#include "game/core/RunState.h"
#include "game/driving/CrashImpact.h"
#include "game/driving/GamePlayManager.h"
#include "game/scenes/LocationScene.h"
#include "game/traffic/ShieldBubble.h"
#include "game/ui/UiSkin.h"
#include "kits/vehicle/BlobShadow.h"
#include "kits/vehicle/CameraShake.h"
#include "kits/vehicle/ChaseCamera.h"
#include "tests/engine/render/RenderTestScene.h"

using namespace game;

namespace {

constexpr int W = 640, H = 360;

class PlayerCarLooks : public ::testing::Test {
protected:
    void SetUp() override {
        rv::Log::SetQuiet(true);
        engine = std::make_unique<rv::Engine>(
            rv::EngineOptions{.memorySettings = true, .seed = 1, .seeded = true});
        rs = static_cast<rv::RenderSystem*>(engine->AddSystem(std::make_unique<rv::RenderSystem>()));
        rv::SceneManager::ClearRegistry();
        GamePlayManager::ResetStatics();
        RunState::BeginRun();
        rv::vehicle::CameraShake::Reset();
    }
    void TearDown() override {
        engine.reset();
        rv::SceneManager::ClearRegistry();
        rv::vehicle::CameraShake::Reset();
    }
    // The city with the car standing at the start (the countdown runs), seen from `view`.
    bool Load(int view, int gameMode = 0) {
        rv::Settings::SetInt(GameKeys::CameraStatus, view);
        rv::Settings::SetInt(GameKeys::GameMode, gameMode);
        rv::SceneManager::Register("Level1", [] {
            UiSkin::Install();
            LocationScene::Build(0);
        });
        if (!rv::SceneManager::LoadImmediately("Level1")) return false;
        for (int i = 0; i < 60; ++i) engine->Tick(1.0 / 60.0);
        car = rv::GameObject::Find("PlayerCar");
        return car != nullptr;
    }
    rv::Image Frame() {
        engine->Tick(1.0 / 60.0);
        rv::Image img;
        EXPECT_TRUE(rs->ReadFrame(img));
        return img;
    }
    rv::Camera* ChaseCam() const {
        auto* chase = rv::vehicle::ChaseCamera::current.Get();
        return chase ? chase->gameObject()->GetComponent<rv::Camera>() : nullptr;
    }
    static int Luma(const rv::Image& img, int x, int y) {
        const uint8_t* p = img.At(x, y);
        return p[0] + p[1] + p[2];
    }
    // Pixels that differ clearly between two frames inside a rectangle.
    static int Changed(const rv::Image& a, const rv::Image& b, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += std::abs(Luma(a, x, y) - Luma(b, x, y)) > 24;
        return n;
    }
    std::unique_ptr<rv::Engine> engine;
    rv::RenderSystem* rs = nullptr;
    rv::GameObject* car = nullptr;
};

TEST_F(PlayerCarLooks, TheRoadBehindTheCarIsDarkerWithItsShadowAndFurtherOutUnchanged) {
    if (!rs->EnsureOffscreen({W, H})) GTEST_SKIP() << "no offscreen GL ES 3 context: " << rs->contextError();
    ASSERT_TRUE(Load(1));
    auto* blob = car->GetComponent<rv::vehicle::BlobShadow>();
    ASSERT_NE(blob, nullptr);
    rv::Camera* cam = ChaseCam();
    ASSERT_NE(cam, nullptr);
    const rv::Transform* t = car->transform();
    // On the road just behind the rear bumper (the number plate marks the tail), and a lane
    // further out beside it.
    rv::Transform* plate = t->Find("numberPlate");
    ASSERT_NE(plate, nullptr);
    const glm::vec3 behind = plate->position() - t->forward() * 0.12f;
    const glm::vec3 under{behind.x, 0.0f, behind.z}, beside{behind.x + 2.4f, 0.0f, behind.z};
    auto pixel = [&](const glm::vec3& w) {
        const glm::vec3 v = cam->WorldToViewportPoint(w);
        return glm::ivec2(static_cast<int>(v.x * W), static_cast<int>((1.0f - v.y) * H));
    };
    const glm::ivec2 pu = pixel(under), pb = pixel(beside);
    ASSERT_TRUE(pu.x > 0 && pu.x < W && pu.y > 0 && pu.y < H);
    const rv::Image with = Frame();
    blob->SetEnabled(false);
    const rv::Image without = Frame();
    EXPECT_LT(Luma(with, pu.x, pu.y) + 20, Luma(without, pu.x, pu.y)) << "shadow under the car";
    EXPECT_LT(Luma(with, pu.x, pu.y) + 20, Luma(with, pb.x, pb.y)) << "darker than the road beside it";
    EXPECT_NEAR(Luma(with, pb.x, pb.y), Luma(without, pb.x, pb.y), 6);
}

// Round the car, not on it: the bubble tints the road beside and behind the car blue and
// leaves the road further out alone; a run in another mode has no bubble at all.
TEST_F(PlayerCarLooks, InShieldModeABlueBubbleGlowsRoundTheCarAndNowhereElse) {
    if (!rs->EnsureOffscreen({W, H})) GTEST_SKIP() << "no offscreen GL ES 3 context: " << rs->contextError();
    ASSERT_TRUE(Load(1, 4));
    rv::Transform* bubbleT = car->transform()->Find("thirdPersonView/ShieldBubble");
    ASSERT_NE(bubbleT, nullptr);
    auto* bubble = bubbleT->gameObject()->GetComponent<ShieldBubble>();
    ASSERT_NE(bubble, nullptr);
    rv::Camera* cam = ChaseCam();
    ASSERT_NE(cam, nullptr);
    const rv::Transform* t = car->transform();
    rv::Transform* plate = t->Find("numberPlate");
    ASSERT_NE(plate, nullptr);
    auto pixel = [&](const glm::vec3& w) {
        const glm::vec3 v = cam->WorldToViewportPoint(w);
        return glm::ivec2(static_cast<int>(v.x * W), static_cast<int>((1.0f - v.y) * H));
    };
    // On the road a little behind the bumper (inside the bubble's rim) and a lane out.
    const glm::vec3 tail = plate->position() - t->forward() * 0.45f;
    const glm::ivec2 inside = pixel({tail.x, 0.02f, tail.z}), out = pixel({tail.x + 3.5f, 0.02f, tail.z});
    ASSERT_TRUE(inside.x > 0 && inside.x < W && inside.y > 0 && inside.y < H);
    const rv::Image with = Frame();
    EXPECT_TRUE(bubble->shown());
    bubbleT->gameObject()->SetActive(false);
    const rv::Image without = Frame();
    auto blueness = [](const rv::Image& img, glm::ivec2 p) {
        return int(img.At(p.x, p.y)[2]) - int(img.At(p.x, p.y)[0]);
    };
    EXPECT_GT(blueness(with, inside), blueness(without, inside) + 25)
        << "the road under the bubble turns blue";
    EXPECT_GT(Luma(with, inside.x, inside.y), Luma(without, inside.x, inside.y)) << "and brighter: it glows";
    EXPECT_NEAR(Luma(with, out.x, out.y), Luma(without, out.x, out.y), 6) << "a lane out nothing changes";
    // The car still shows through it: most of the car's own pixels stay close to their colour.
    const glm::ivec2 roof = pixel(t->position() + glm::vec3(0, 0.6f, 0));
    EXPECT_LT(std::abs(Luma(with, roof.x, roof.y) - Luma(without, roof.x, roof.y)), 120);

    ASSERT_TRUE(Load(1, 0));
    EXPECT_EQ(car->transform()->Find("thirdPersonView/ShieldBubble"), nullptr);
}

TEST_F(PlayerCarLooks, TheWheelsShowInTheChaseView) {
    if (!rs->EnsureOffscreen({W, H})) GTEST_SKIP() << "no offscreen GL ES 3 context: " << rs->contextError();
    ASSERT_TRUE(Load(1));
    // Held where the chase camera swings to in a lane change: behind and a little to the side.
    rv::Camera* cam = ChaseCam();
    ASSERT_NE(cam, nullptr);
    rv::vehicle::ChaseCamera::current->SetEnabled(false);
    const rv::Transform* t = car->transform();
    cam->transform()->SetPosition(t->position() - t->forward() * 6.5f - t->right() * 2.0f +
                                  glm::vec3(0, 2.4f, 0));
    cam->transform()->LookAt(t->position() + glm::vec3(0, 0.6f, 0));
    const rv::Image shown = Frame();
    for (const char* w : {"Wheel_FL", "Wheel_FR", "Wheel_RL", "Wheel_RR"}) {
        rv::Transform* wt = car->transform()->Find(w);
        ASSERT_NE(wt, nullptr) << w;
        wt->gameObject()->SetActive(false);
    }
    const rv::Image hidden = Frame();
    // The tyres fill pixels under and beside the body that are road without them.
    EXPECT_GT(Changed(shown, hidden, 0, H / 3, W, H), 400);
}

TEST_F(PlayerCarLooks, TheCockpitViewShowsADashboardAcrossTheFootOfTheFrameAndTheRoadAboveIt) {
    if (!rs->EnsureOffscreen({W, H})) GTEST_SKIP() << "no offscreen GL ES 3 context: " << rs->contextError();
    ASSERT_TRUE(Load(0));
    rv::Transform* dashT = car->transform()->Find("firstPersonView");
    rv::Transform* handsT = car->transform()->Find("driverHand");
    ASSERT_NE(dashT, nullptr);
    ASSERT_NE(handsT, nullptr);
    rv::GameObject *dash = dashT->gameObject(), *hands = handsT->gameObject();
    ASSERT_TRUE(dash->activeInHierarchy());
    const rv::Image cockpit = Frame();
    dash->SetActive(false);
    hands->SetActive(false);
    const rv::Image bare = Frame();
    // The foot of the frame, beside the steering wheel (left and right fifths of the middle):
    // dashboard colour, dark and warmer than the grey road.
    int dashPixels = 0, total = 0;
    for (int y = H * 90 / 100; y < H; ++y)
        for (int x : {W / 5, W / 4, 3 * W / 4, 4 * W / 5}) {
            const uint8_t* p = cockpit.At(x, y);
            ++total;
            dashPixels += p[0] + p[1] + p[2] < 200 && p[0] >= p[2];
        }
    EXPECT_GT(dashPixels, total * 8 / 10);
    EXPECT_GT(Changed(cockpit, bare, 0, H * 85 / 100, W, H), W * (H * 15 / 100) / 2)
        << "covered by the dashboard";
    // The cockpit covers well under half the frame; between the windscreen pillars the upper
    // half is road and sky (a few pixels move as the car settles on its springs).
    EXPECT_LT(Changed(cockpit, bare, 0, 0, W, H), W * H * 4 / 10) << "the road stays in view";
    EXPECT_LT(Changed(cockpit, bare, W * 3 / 10, 0, W * 7 / 10, H / 2), (W * 4 / 10) * (H / 2) / 20);
}

TEST_F(PlayerCarLooks, AHardContactSparksLightlyAndAFatalCrashBurstsAndShakesTheCameras) {
    ASSERT_TRUE(Load(1));
    auto* impact = car->GetComponent<CrashImpact>();
    ASSERT_NE(impact, nullptr);
    rv::Collision road;
    road.relativeVelocity = {0, 20, 0};
    road.gameObject = rv::GameObject::FindWithTag("Road");
    if (road.gameObject) {
        impact->OnCollisionEnter(road);  // landing on the road is no impact
        engine->Tick(1.0 / 60.0);
        EXPECT_EQ(impact->hitsPlayed(), 0);
    }
    rv::Collision knock;
    knock.relativeVelocity = {0, 0, -12};
    knock.point = car->transform()->position() + glm::vec3(0, 0, 2);
    knock.normal = {0, 0, -1};
    impact->OnCollisionEnter(knock);
    engine->Tick(1.0 / 60.0);
    EXPECT_EQ(impact->hitsPlayed(), 1);
    ASSERT_NE(impact->sparks(), nullptr);
    EXPECT_GT(impact->sparks()->particleCount(), 0u);
    const float hitShake = rv::vehicle::CameraShake::Amplitude(rv::Time::UnscaledTime());
    EXPECT_GT(hitShake, 0.0f);
    EXPECT_LE(hitShake, CrashImpact::kHitShake);

    car->SendMessage("DisableController");  // what the player handler sends on a fatal hit
    EXPECT_EQ(impact->fatalsPlayed(), 1);
    EXPECT_FLOAT_EQ(rv::vehicle::CameraShake::Amplitude(rv::Time::UnscaledTime()), CrashImpact::kFatalShake);
    EXPECT_GE(impact->smoke()->particleCount(), static_cast<size_t>(CrashImpact::kFatalSmoke));
    // The effects outlive the hidden car, and the shake settles again.
    engine->Tick(1.0 / 60.0);
    EXPECT_TRUE(rv::GameObject::Find("CrashEffects") != nullptr);
    for (int i = 0; i < 60; ++i) engine->Tick(1.0 / 60.0);
    EXPECT_EQ(rv::vehicle::CameraShake::Amplitude(rv::Time::UnscaledTime()), 0.0f);
}

}  // namespace
