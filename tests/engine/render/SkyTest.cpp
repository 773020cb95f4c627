// The sky drawn through the offscreen context (skipped where this machine cannot make
// one): the gradient from the horizon up, the sun disc where the light comes from, and
// cloud puffs that come and go with the cover.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "tests/engine/render/RenderTestScene.h"

namespace {

constexpr int W = 320, H = 180;

// The display value (0..255) of a linear colour channel: the 3D shaders' gamma of 2.
int Display(float linear) {
    return static_cast<int>(std::lround(std::sqrt(std::max(linear, 0.0f)) * 255.0f));
}

int Distance(const uint8_t* p, const glm::vec3& linear) {
    return std::abs(p[0] - Display(linear.r)) + std::abs(p[1] - Display(linear.g)) +
           std::abs(p[2] - Display(linear.b));
}

class Sky : public ::testing::Test {
protected:
    void SetUp() override {
        rv::Log::SetQuiet(true);
        rs = static_cast<rv::RenderSystem*>(engine.AddSystem(std::make_unique<rv::RenderSystem>()));
        if (!rs->EnsureOffscreen({W, H}))
            GTEST_SKIP() << "no offscreen GL ES 3 context: " << rs->contextError();
        rv::RenderSettings& s = rv::RenderSettings::Get();
        s.fog = false;
        s.skyTop = {0.05f, 0.2f, 0.6f};
        s.skyHorizon = {0.6f, 0.7f, 0.8f};
        s.skyBottom = {0.3f, 0.3f, 0.3f};
        s.sunColor = {1.0f, 0.9f, 0.7f};
        s.cloudColor = {1.0f, 0.5f, 0.5f};  // pink: easy to tell from the sky
        cam = rvtest::AddCamera("Cam", {0, 1, 0});
        cam->fieldOfView = 90.0f;
    }
    rv::Image Frame() {
        engine.Tick(1.0 / 60.0);
        rv::Image img;
        EXPECT_TRUE(rs->ReadFrame(img));
        return img;
    }
    rv::Engine engine{rv::EngineOptions{.memorySettings = true}};
    rv::RenderSystem* rs = nullptr;
    rv::Camera* cam = nullptr;
};

TEST_F(Sky, GradientRunsFromTheHorizonUpAndTheSunShowsWhereTheLightComesFrom) {
    rv::RenderSettings::Get().cloudCover = 0.0f;
    // The sun 20 degrees up, straight ahead: light travels back towards the camera.
    rv::GameObject* sun = rv::GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({20.0f, 180.0f, 0.0f});
    sun->AddComponent<rv::Light>();
    cam->transform()->SetEulerAngles({-20.0f, 0.0f, 0.0f});  // looking at the sun
    const rv::Image atSun = Frame();
    const uint8_t* centre = atSun.At(W / 2, H / 2);
    EXPECT_GT(centre[0] + centre[1] + centre[2], 3 * 235) << "the sun's disc is near white";

    sun->transform()->SetEulerAngles({20.0f, 0.0f, 0.0f});  // now behind the camera
    cam->transform()->SetEulerAngles({0.0f, 0.0f, 0.0f});   // level: the horizon across the middle
    const rv::Image level = Frame();
    const rv::RenderSettings& s = rv::RenderSettings::Get();
    EXPECT_LT(Distance(level.At(W / 2, H / 2), s.skyHorizon), 24);
    EXPECT_LT(Distance(level.At(W / 2, 0), s.skyTop), Distance(level.At(W / 2, H / 2), s.skyTop));
    EXPECT_LT(Distance(level.At(W / 2, H - 1), s.skyBottom), Distance(level.At(W / 2, H / 2), s.skyBottom));
}

TEST_F(Sky, CloudsComeWithTheCoverAndTheSeedMovesThem) {
    cam->transform()->SetEulerAngles({-12.0f, 0.0f, 0.0f});
    rv::RenderSettings& s = rv::RenderSettings::Get();
    auto pinkShare = [](const rv::Image& img) {
        long pink = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                const uint8_t* p = img.At(x, y);
                pink += p[0] > p[2] + 30;  // the sky is blue or grey; the clouds are pink
            }
        return static_cast<double>(pink) / (img.width * img.height);
    };
    s.cloudCover = 0.0f;
    const rv::Image clear = Frame();
    EXPECT_EQ(pinkShare(clear), 0.0);
    s.cloudCover = 1.0f;
    const rv::Image cloudy = Frame();
    EXPECT_GT(pinkShare(cloudy), 0.01);
    s.cloudSeed = 7.0f;
    const rv::Image moved = Frame();
    EXPECT_GT(rvtest::DifferentFraction(cloudy, moved, 0, W), 0.01);
}

}  // namespace
