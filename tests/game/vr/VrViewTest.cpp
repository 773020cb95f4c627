// The VR view in-process: the eye cameras' lens bend read back through the offscreen
// context (skipped when this machine cannot make one), head look from the gyroscope, the
// mouse and the recentre key, and the VR settings' fallbacks.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/input/Input.h"
#include "engine/render/CameraEffect.h"
#include "engine/render/LensDistortion.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/core/RunState.h"
#include "game/driving/GamePlayManager.h"
#include "game/driving/HeadLook.h"
#include "game/driving/NewLensCorrection.h"
#include "game/driving/VrSettings.h"
#include "game/scenes/LocationScene.h"
#include "game/ui/UiSkin.h"
#include "tests/engine/render/RenderTestScene.h"

using namespace game;

namespace {

constexpr int W = 320, H = 180;

class VrView : public ::testing::Test {
protected:
    void SetUp() override {
        rv::Log::SetQuiet(true);
        rv::Input::Reset();
        engine = std::make_unique<rv::Engine>(rv::EngineOptions{.memorySettings = true});
    }
    void TearDown() override {
        engine.reset();
        rv::Input::Reset();
    }
    std::unique_ptr<rv::Engine> engine;
};

TEST_F(VrView, LensPassBendsAGridInBothEyesAndIsAPlainCopyWithDistortionOff) {
    auto* rs = static_cast<rv::RenderSystem*>(engine->AddSystem(std::make_unique<rv::RenderSystem>()));
    if (!rs->EnsureOffscreen({W, H})) GTEST_SKIP() << "no offscreen GL ES 3 context: " << rs->contextError();
    const glm::vec4 grey{0.1f, 0.1f, 0.1f, 1};
    NewLensCorrection* lens[2] = {};
    for (int e = 0; e < 2; ++e) {
        rv::Camera* cam =
            rvtest::AddCamera(e == 0 ? "camera1" : "camera2", {0, 0, -10}, {0.5f * e, 0, 0.5f, 1});
        cam->clearFlags = rv::CameraClearFlags::SolidColor;
        cam->backgroundColor = grey;
        lens[e] = cam->gameObject()->AddComponent<NewLensCorrection>();
        lens[e]->strengthX = 0.35f;
        lens[e]->strengthY = 0.1f;
    }
    for (int gx = -3; gx <= 3; ++gx) rvtest::AddBox("V", {gx * 1.6f, 0, 0}, {0.25f, 12, 0.1f}, {0, 1, 0, 1});
    for (int gy = -2; gy <= 2; ++gy) rvtest::AddBox("H", {0, gy * 1.6f, 0}, {12, 0.25f, 0.1f}, {1, 0, 0, 1});
    auto frame = [&] {
        engine->Tick(1.0 / 60.0);
        rv::Image img;
        EXPECT_TRUE(rs->ReadFrame(img));
        return img;
    };
    rv::Image bent = frame();
    ASSERT_TRUE(NewLensCorrection::material().made);
    EXPECT_FLOAT_EQ(lens[0]->initStrengthX, 0.35f);

    for (auto* l : lens) l->SetEnabled(false);  // phone play: no pass at all
    rv::Image plain = frame();
    EXPECT_GT(rvtest::DifferentFraction(plain, bent, 0, W / 2), 0.05);
    EXPECT_GT(rvtest::DifferentFraction(plain, bent, W / 2, W), 0.05);
    // The middle of each eye stays where it was.
    for (int cx : {W / 4, 3 * W / 4}) {
        const uint8_t *p = plain.At(cx, H / 2), *q = bent.At(cx, H / 2);
        EXPECT_LE(std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]), 24) << cx;
    }

    for (auto* l : lens) {
        l->useDistortion = false;
        l->SetEnabled(true);
    }
    rv::Image copied = frame();
    EXPECT_EQ(lens[0]->gameObject()->GetComponent<rv::CameraEffect>()->shaderName, "Copy");
    EXPECT_LT(rvtest::DifferentFraction(plain, copied, 0, W), 0.002);
}

// Where the lens puts a point: a small marker off each eye's centre is found in the bent
// frame where the radial formula's inverse puts the marker of the unbent frame.
TEST_F(VrView, TheBendPutsAMarkerWhereTheLensFormulaSays) {
    auto* rs = static_cast<rv::RenderSystem*>(engine->AddSystem(std::make_unique<rv::RenderSystem>()));
    if (!rs->EnsureOffscreen({W, H})) GTEST_SKIP() << "no offscreen GL ES 3 context: " << rs->contextError();
    const float k = 0.35f, kcube = 0.1f;
    NewLensCorrection* lens[2] = {};
    for (int e = 0; e < 2; ++e) {
        rv::Camera* cam =
            rvtest::AddCamera(e == 0 ? "camera1" : "camera2", {0, 0, -10}, {0.5f * e, 0, 0.5f, 1});
        cam->clearFlags = rv::CameraClearFlags::SolidColor;
        cam->backgroundColor = {0.1f, 0.1f, 0.1f, 1};
        lens[e] = cam->gameObject()->AddComponent<NewLensCorrection>();
        lens[e]->strengthX = k;
        lens[e]->strengthY = kcube;
    }
    // About 0.8 half heights up and to the right of the centre (left eye), down-left (right eye).
    rvtest::AddBox("MarkerA", {3.5f, 3.0f, 0}, {0.4f, 0.4f, 0.4f}, {1, 1, 1, 1});
    rvtest::AddBox("MarkerB", {-3.0f, -2.5f, 0}, {0.4f, 0.4f, 0.4f}, {1, 1, 1, 1});
    // The marker's centre in eye `x0`'s half in half viewport heights from that eye's centre
    // (y up); false when no marker pixel is in that quadrant.
    auto find = [](const rv::Image& img, int x0, bool up, glm::vec2& at) {
        double sx = 0, sy = 0, n = 0;
        for (int y = up ? 0 : H / 2; y < (up ? H / 2 : H); ++y)
            for (int x = x0; x < x0 + W / 2; ++x) {
                const uint8_t* p = img.At(x, y);
                if (p[0] > 200 && p[1] > 200 && p[2] > 200) sx += x + 0.5, sy += y + 0.5, n += 1;
            }
        if (n == 0) return false;
        const float half = H / 2.0f;
        at = {static_cast<float>(sx / n - (x0 + W / 4.0)) / half, static_cast<float>(half - sy / n) / half};
        return true;
    };
    engine->Tick(1.0 / 60.0);
    rv::Image bent;
    ASSERT_TRUE(rs->ReadFrame(bent));
    for (auto* l : lens) l->SetEnabled(false);
    engine->Tick(1.0 / 60.0);
    rv::Image plain;
    ASSERT_TRUE(rs->ReadFrame(plain));
    struct Eye {
        int x0;
        bool up;  // the quadrant its marker is in
    } eyes[] = {{0, true}, {W / 2, false}, {0, false}, {W / 2, true}};
    for (const Eye& e : eyes) {
        glm::vec2 was, now;
        ASSERT_TRUE(find(plain, e.x0, e.up, was)) << e.x0 << " " << e.up;
        ASSERT_TRUE(find(bent, e.x0, e.up, now)) << e.x0 << " " << e.up;
        const float rPrime = glm::length(was);
        const glm::vec2 expected = was * (rv::LensDistortion::Inverse(rPrime, k, kcube) / rPrime);
        EXPECT_GT(glm::length(was - now) * H / 2, 5.0f) << "the marker did not move";
        EXPECT_LT(glm::length(expected - now) * H / 2, 1.5f)
            << "pixels off; was " << was.x << "," << was.y << " now " << now.x << "," << now.y;
    }
}

TEST_F(VrView, TheLastEyeGoneTheNextSceneMakesItsOwnMaterial) {
    rv::GameObject* eye = rv::GameObject::Create("camera1");
    eye->AddComponent<rv::Camera>();
    auto* lens = eye->AddComponent<NewLensCorrection>();
    lens->strengthX = 0.3f;
    engine->Tick(1.0 / 60.0);
    EXPECT_FLOAT_EQ(NewLensCorrection::material().k, 0.3f);
    rv::GameObject::Destroy(eye);
    engine->Tick(1.0 / 60.0);
    EXPECT_FALSE(NewLensCorrection::material().made);
}

// The pause panel of a VR run read back from the frame: its resume button is drawn in the
// middle of each eye's half, the same in both, and not once across the middle of the screen.
TEST_F(VrView, ThePausePanelIsDrawnWholeInEachEye) {
    auto* ui = static_cast<rv::ui::UiSystem*>(engine->AddSystem(std::make_unique<rv::ui::UiSystem>()));
    auto* rs = static_cast<rv::RenderSystem*>(engine->AddSystem(std::make_unique<rv::RenderSystem>()));
    if (!rs->EnsureOffscreen({1280, 720}))
        GTEST_SKIP() << "no offscreen GL ES 3 context: " << rs->contextError();
    rv::Settings::SetInt("VrMode", 1);
    rv::SceneManager::ClearRegistry();
    GamePlayManager::ResetStatics();
    RunState::BeginRun();
    rv::SceneManager::Register("Level1", [] {
        UiSkin::Install();
        LocationScene::Build(0);
    });
    ASSERT_TRUE(rv::SceneManager::LoadImmediately("Level1"));
    for (int i = 0; i < 3; ++i) engine->Tick(1.0 / 60.0);
    GamePlayManager* gm = GamePlayManager::Instance();
    ASSERT_NE(gm, nullptr);
    gm->Pause();
    ASSERT_TRUE(GamePlayManager::isPaused);
    // Only the UI: the 3D behind the panel differs between the eyes.
    for (rv::Camera* cam : rv::GameObject::FindObjectsOfType<rv::Camera>()) cam->SetEnabled(false);
    engine->Tick(1.0 / 60.0);
    ui->Render();
    rs->Render();
    rv::Image img;
    ASSERT_TRUE(rs->ReadFrame(img));
    rv::GameObject* resume = rv::GameObject::Find("Canvas/pauseMenu/Panel/Btn_Resume");
    ASSERT_NE(resume, nullptr);
    const glm::vec4 r = resume->GetComponent<rv::ui::RectTransform>()->GetWorldRect();
    // The rect counts rows from the bottom, the image from the top.
    const int cx = static_cast<int>(r.x + r.z / 2), cy = 720 - static_cast<int>(r.y + r.w / 2);
    EXPECT_NEAR(cx, 320, 2) << "the button is laid out in the middle of the left eye";
    auto green = [&](int x, int y) {
        const uint8_t* p = img.At(x, y);
        return p[1] > p[0] + 40 && p[1] > p[2] + 40;
    };
    // Left of the caption, on the button's face, in each eye.
    const int x = static_cast<int>(r.x + 20), y = cy;
    EXPECT_TRUE(green(x, y));
    EXPECT_TRUE(green(x + 640, y));
    EXPECT_FALSE(green(640, cy)) << "a flat panel across both eyes";
    // The right eye's button is the left eye's, pixel for pixel (the panel's face lets a
    // little of each eye's own 3D through, the buttons do not).
    const glm::vec4 pr{r.x + 8, r.y + 8, r.z - 16, r.w - 16};  // inside the rounded edge
    int differ = 0, n = 0;
    for (int yy = 720 - static_cast<int>(pr.y + pr.w); yy < 720 - static_cast<int>(pr.y); yy += 3)
        for (int xx = static_cast<int>(pr.x); xx < static_cast<int>(pr.x + pr.z); xx += 3, ++n) {
            const uint8_t *a = img.At(xx, yy), *b = img.At(xx + 640, yy);
            if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 12) ++differ;
        }
    ASSERT_GT(n, 500);
    EXPECT_LT(differ, n / 100);
    rv::SceneManager::ClearRegistry();
}

TEST(HeadLookGyro, TurnRatesTurnTheHeadTheWayTheHeadTurns) {
    const glm::quat still{1, 0, 0, 0};
    struct Case {
        glm::vec3 rate;   // rad/s in the screen's frame
        glm::vec3 check;  // expected sign of the forward vector's x, y and of the right vector's y
    } cases[] = {
        {{0, 1, 0}, {-1, 0, 0}},  // about the screen's up axis: looking left
        {{0, -1, 0}, {1, 0, 0}},  // looking right
        {{1, 0, 0}, {0, 1, 0}},   // nodding up
        {{0, 0, 1}, {0, 0, 1}},   // tilting left: the right side rises
    };
    for (const Case& c : cases) {
        const glm::quat q = HeadLook::GyroStep(still, c.rate, 0.5f);
        const glm::vec3 fwd = q * glm::vec3(0, 0, 1), right = q * glm::vec3(1, 0, 0);
        const glm::vec3 got{fwd.x, fwd.y, right.y};
        for (int i = 0; i < 3; ++i) {
            if (c.check[i] == 0) EXPECT_NEAR(got[i], 0.0f, 1e-4f) << i;
            else EXPECT_GT(got[i] * c.check[i], 0.3f) << i;
        }
    }
    // A bad sample or a zero step leaves the head where it was.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(HeadLook::GyroStep(still, {nan, 0, 0}, 0.1f), still);
    EXPECT_EQ(HeadLook::GyroStep(still, {0, 1, 0}, 0.0f), still);
}

TEST_F(VrView, HeadLookFollowsTheGyroscopeAndRecentres) {
    rv::GameObject* pivot = rv::GameObject::Create("cameraPivot");
    auto* head = pivot->AddComponent<HeadLook>();
    rv::Input::InjectGyro({0, -1.0f, 0});  // turning right at 1 rad/s
    for (int i = 0; i < 30; ++i) engine->Tick(1.0 / 60.0);
    const glm::vec3 fwd = pivot->transform()->localRotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(std::atan2(fwd.x, fwd.z), 0.5, 0.02);  // half a radian to the right
    rv::Input::InjectGyro({0, 0, 0});
    rv::Input::InjectKey("R", true);
    engine->Tick(1.0 / 60.0);
    const glm::vec3 back = pivot->transform()->localRotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(back.x, 0.0f, 1e-5f);
    EXPECT_NEAR(back.z, 1.0f, 1e-5f);
    (void)head;
}

TEST_F(VrView, WithoutAGyroscopeTheMouseTurnsTheViewButNotWhileAltTilts) {
    rv::GameObject* pivot = rv::GameObject::Create("cameraPivot");
    auto* head = pivot->AddComponent<HeadLook>();
    rv::Input::InjectMouseMove({640, 360});
    engine->Tick(1.0 / 60.0);
    rv::Input::InjectMouseMove({740, 380});  // 100 px right, 20 px up
    engine->Tick(1.0 / 60.0);
    EXPECT_NEAR(head->mouseYaw(), 100 * head->mouseDegreesPerPixel, 1e-4);
    EXPECT_NEAR(head->mousePitch(), -20 * head->mouseDegreesPerPixel, 1e-4);  // up is a negative pitch
    rv::Input::InjectKey("LeftAlt", true);
    rv::Input::InjectMouseMove({900, 380});
    engine->Tick(1.0 / 60.0);
    EXPECT_NEAR(head->mouseYaw(), 100 * head->mouseDegreesPerPixel, 1e-4);
    rv::Input::InjectKey("LeftAlt", false);
    rv::Input::InjectMouseMove({900, 5000});  // far up: the pitch stops at its limit
    engine->Tick(1.0 / 60.0);
    EXPECT_FLOAT_EQ(head->mousePitch(), -head->maxPitch);
}

TEST_F(VrView, SettingsOutsideTheirRangeFallBackToTheDefaults) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* key;
        bool set;
        float stored, expected;
    } cases[] = {
        {VrSettings::VrIpd, false, 0, VrSettings::kDefaultIpd},
        {VrSettings::VrIpd, true, 0.07f, 0.07f},
        {VrSettings::VrIpd, true, 0.0f, VrSettings::kDefaultIpd},
        {VrSettings::VrIpd, true, nan, VrSettings::kDefaultIpd},
        {VrSettings::VrIpd, true, 1.0f, VrSettings::kDefaultIpd},
        {VrSettings::VrLensStrength, false, 0, VrSettings::kDefaultLensStrength},
        {VrSettings::VrLensStrength, true, 0.0f, 0.0f},
        {VrSettings::VrLensStrength, true, 0.5f, 0.5f},
        {VrSettings::VrLensStrength, true, -0.1f, VrSettings::kDefaultLensStrength},
        {VrSettings::VrLensStrength, true, 9.0f, VrSettings::kDefaultLensStrength},
    };
    for (const Case& c : cases) {
        rv::Settings::DeleteAll();
        if (c.set) rv::Settings::SetFloat(c.key, c.stored);
        const float got = c.key == VrSettings::VrIpd ? VrSettings::Ipd() : VrSettings::LensStrength();
        EXPECT_FLOAT_EQ(got, c.expected) << c.key << " " << c.stored;
    }
}

}  // namespace
