// A tunnel of the roadside ring drawn through the offscreen context (skipped where this
// machine cannot make one): the road inside is clearly darker than the open road in the
// same light, its lamps shine brighter than that road, and a car inside still shows.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"
#include "game/catalog/LocationLook.h"
#include "game/content/meshes/RoadMeshes.h"
#include "game/scenes/RoadsideScenery.h"
#include "tests/engine/render/RenderTestScene.h"

using namespace game;

namespace {

constexpr int W = 320, H = 180;
using content::RoadMeshes;

// Mean brightness (0..255, the three channels averaged) of a rectangle, rows from the top.
double MeanBrightness(const rv::Image& img, int x0, int y0, int x1, int y1) {
    double sum = 0.0;
    long n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++n) {
            const uint8_t* p = img.At(x, y);
            sum += (p[0] + p[1] + p[2]) / 3.0;
        }
    return n ? sum / static_cast<double>(n) : 0.0;
}

double MaxBrightness(const rv::Image& img, int x0, int y0, int x1, int y1) {
    double best = 0.0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint8_t* p = img.At(x, y);
            best = std::max(best, (p[0] + p[1] + p[2]) / 3.0);
        }
    return best;
}

TEST(TunnelLook, InsideATunnelTheRoadIsDarkerThanOutsideAndItsLampsShine) {
    rv::Log::SetQuiet(true);
    rv::Engine engine{rv::EngineOptions{.memorySettings = true}};
    auto* rs = static_cast<rv::RenderSystem*>(engine.AddSystem(std::make_unique<rv::RenderSystem>()));
    if (!rs->EnsureOffscreen({W, H})) GTEST_SKIP() << "no offscreen GL ES 3 context: " << rs->contextError();
    // The city's light, its road pieces, and the ring with a tunnel over the third strip.
    const LocationLook look = LocationLook::For(0);
    look.Apply();
    rv::GameObject* sun = rv::GameObject::Create("Sun");
    sun->transform()->SetEulerAngles(look.sunEuler);
    sun->AddComponent<rv::Light>()->intensity = look.sunIntensity;
    auto road =
        rv::Mesh::Create(RoadMeshes::RoadPiece(false, content::LocationStyle::BuiltIn(0)), "RoadPiece");
    auto lit = rv::Material::Create(rv::ShaderKind::Lit, glm::vec4(1.0f), "Lit");
    for (int i = 0; i < 4; ++i) {
        rv::GameObject* p = rv::GameObject::Create("RoadPiece");
        p->transform()->SetPosition({0, 0, static_cast<float>(i) * RoadMeshes::Length});
        p->AddComponent<rv::MeshRenderer>(road, lit);
    }
    RoadsideScenery* ring = RoadsideScenery::Build(rv::GameObject::Create("Scenery"),
                                                   content::LocationStyle::BuiltIn(0), 4, 0.0f, 3);
    ASSERT_NE(ring->strips[2]->transform()->Find("Tunnel"), nullptr);
    ASSERT_EQ(ring->strips[0]->transform()->Find("Tunnel"), nullptr);
    // A light grey car body 12 m ahead of the camera.
    rvtest::AddBox("Car", {1.75f, 0.75f, 147.0f}, {1.8f, 1.4f, 4.2f}, {0.8f, 0.8f, 0.8f, 1.0f},
                   rv::ShaderKind::Lit);

    rv::Camera* cam = rvtest::AddCamera("Cam", {1.75f, 2.0f, 135.0f});
    cam->transform()->SetEulerAngles({8.0f, 0.0f, 0.0f});
    auto frame = [&] {
        engine.Tick(1.0 / 60.0);
        rv::Image img;
        EXPECT_TRUE(rs->ReadFrame(img));
        return img;
    };
    const rv::Image inside = frame();
    cam->transform()->SetPosition({1.75f, 2.0f, 15.0f});  // on the open road before the tunnel
    rv::GameObject::Find("Car")->transform()->SetPosition({1.75f, 0.75f, 27.0f});
    const rv::Image outside = frame();

    // The road just ahead: the bottom band of the picture, left of the car.
    const double roadIn = MeanBrightness(inside, 0, H * 5 / 6, W / 3, H);
    const double roadOut = MeanBrightness(outside, 0, H * 5 / 6, W / 3, H);
    EXPECT_LT(roadIn, roadOut * 0.7) << "inside " << roadIn << ", outside " << roadOut;
    // The ceiling lamps shine brighter than the sunlit road.
    EXPECT_GT(MaxBrightness(inside, 0, 0, W, H / 3), roadOut + 40.0);
    // The car stands out from the tunnel's road around it.
    const double car = MeanBrightness(inside, W * 46 / 100, H * 50 / 100, W * 54 / 100, H * 62 / 100);
    EXPECT_GT(car, roadIn + 40.0) << "car " << car << ", road " << roadIn;
}

}  // namespace
