// Far meshes by the camera's distance: where each far version starts (from the size of what
// it leaves out on a 720-pixel, 62-degree view) and the swap itself, both ways.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/scenery/MeshLod.h"

using namespace game;

TEST(MeshLod, DistanceWhereADetailCoversSoManyPixels) {
    struct Case {
        float metres, pixels, fov, height, want;
    };
    const Case cases[] = {
        {1.0f, 1.0f, 90.0f, 720.0f, 360.0f},   // tan 45 = 1: 360 px per metre at 1 m
        {1.0f, 2.0f, 90.0f, 720.0f, 180.0f},   // twice the pixels, half the distance
        {0.06f, 1.0f, 62.0f, 720.0f, 35.94f},  // a bus's spoke slot in the chase view
        {0.015f, 0.5f, 62.0f, 720.0f, 17.97f},
        {1.0f, 0.0f, 62.0f, 720.0f, 0.0f},  // no pixel budget: never far
        {1.0f, 1.0f, 0.0f, 720.0f, 0.0f},   // a broken view: never far
    };
    for (const Case& c : cases)
        EXPECT_NEAR(MeshLod::DistanceFor(c.metres, c.pixels, c.fov, c.height), c.want, 0.01f)
            << c.metres << " m, " << c.pixels << " px, " << c.fov << " deg";
}

TEST(MeshLod, FarVersionsStartNoNearerThanTheirPixelLimit) {
    struct Case {
        RoadsideLod lod;
        float limit;  // m: closer than this the far version would show
    };
    const Case cases[] = {{MeshLod::ForCoins(), MeshLod::DistanceFor(0.015f, 0.5f)},
                          {MeshLod::ForTrafficCars(), MeshLod::DistanceFor(0.06f, 1.0f)}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.lod.Choose(c.limit - 0.01f, 1), 0) << c.limit;  // coming near: near in time
        EXPECT_EQ(c.lod.Choose(c.limit + 0.01f, 0), 0) << c.limit;  // going away: the band holds
        EXPECT_EQ(c.lod.Choose(c.lod.farFrom + c.lod.hysteresis, 0), 1) << c.limit;
    }
}

TEST(MeshLod, SwapsToTheFarMeshAwayFromTheCameraAndBack) {
    rv::Log::SetQuiet(true);
    rv::Engine engine(rv::EngineOptions{.memorySettings = true, .seed = 1, .seeded = true});
    rv::GameObject* cam = rv::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<rv::Camera>();
    rv::MeshBuilder b;
    b.AddBox(glm::vec3(0.0f), glm::vec3(1.0f), glm::vec4(1.0f));
    auto nearMesh = rv::Mesh::Create(b.ToMeshData(), "Near");
    auto farMesh = rv::Mesh::Create(b.ToMeshData(), "Far");
    rv::GameObject* g = rv::GameObject::Create("Car");
    auto* r = g->AddComponent<rv::MeshRenderer>(nearMesh, rv::Material::Create(rv::ShaderKind::Lit));
    auto* lod = g->AddComponent<MeshLod>();
    lod->lod.farFrom = 40.0f;
    lod->lod.hysteresis = 8.0f;
    lod->Add(r, farMesh);
    lod->Add(nullptr, farMesh);  // nothing to swap: ignored
    ASSERT_EQ(lod->slots.size(), 1u);
    struct Step {
        float z;
        const char* want;
    };
    const Step steps[] = {{10, "Near"}, {43, "Near"}, {45, "Far"}, {37, "Far"}, {35, "Near"}, {-60, "Far"}};
    for (const Step& s : steps) {
        g->transform()->SetPosition({3.0f, 0.0f, s.z});
        lod->LateUpdate();
        EXPECT_EQ(r->mesh->name, s.want) << s.z;
    }
}
