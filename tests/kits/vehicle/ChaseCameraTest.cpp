#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "kits/vehicle/ChaseCamera.h"
#include "tests/kits/vehicle/VehicleFixture.h"

using rv::vehicle::ChaseCamera;

namespace {
class ChaseCameraTest : public rvtest::VehicleFixture {};
}  // namespace

TEST_F(ChaseCameraTest, SitsBehindAndAboveAndFollowsSmoothly) {
    auto* car = rv::GameObject::Create("Car");
    auto* camGo = rv::GameObject::Create("ChaseCamera");
    auto* cam = camGo->AddComponent<ChaseCamera>();
    EXPECT_EQ(ChaseCamera::current.Get(), cam);
    cam->SetTarget(car->transform());
    Frames(1);
    glm::vec3 p = camGo->transform()->position();
    EXPECT_NEAR(p.z, -cam->distance, 1e-3);
    EXPECT_NEAR(p.y, cam->height, 1e-3);
    EXPECT_GT(camGo->transform()->forward().z, 0.9f);  // looking at the car, down the road

    car->transform()->SetPosition({0, 0, 20});
    Frames(1);
    const float z1 = camGo->transform()->position().z;
    EXPECT_GT(z1, -cam->distance);      // moved toward the new rest place...
    EXPECT_LT(z1, 20 - cam->distance);  // ...but not all the way in one frame
    Frames(120);
    EXPECT_NEAR(camGo->transform()->position().z, 20 - cam->distance, 0.05);
}

TEST_F(ChaseCameraTest, DisabledOrTargetlessCameraStaysPut) {
    auto* car = rv::GameObject::Create("Car");
    auto* camGo = rv::GameObject::Create("ChaseCamera");
    auto* cam = camGo->AddComponent<ChaseCamera>();
    Frames(2);  // no target: nothing happens
    EXPECT_EQ(camGo->transform()->position(), glm::vec3(0));
    cam->SetTarget(car->transform());
    Frames(1);
    const glm::vec3 before = camGo->transform()->position();
    cam->SetEnabled(false);
    car->transform()->SetPosition({0, 0, 50});
    Frames(10);
    EXPECT_EQ(camGo->transform()->position(), before);
    rv::GameObject::Destroy(car);
    cam->SetEnabled(true);
    Frames(2);  // the target is gone: no crash, no move
    EXPECT_EQ(cam->target(), nullptr);
}
