// Camera maths and Camera.main, headless (no GL).
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "tests/engine/render/RenderTestScene.h"

namespace {

// GoogleTest constructs the fixture anew for each test, so a test begins with its own engine and
// adds the cameras it needs. The engine member is built before SetUp runs.
class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        rv::Log::SetQuiet(true);
        // The expected pixels below rest on this size: (640, 360) is the middle of 1280 x 720.
        rv::Camera::SetScreenSize({1280, 720});
    }
    rv::Engine engine{rv::EngineOptions{.memorySettings = true}};
};

TEST_F(CameraTest, ScreenPointToRayThroughTheCentreFollowsForward) {
    const glm::vec3 eulers[] = {{0, 0, 0}, {0, 90, 0}, {20, -45, 0}, {-30, 180, 10}};
    for (const glm::vec3& e : eulers) {
        rv::Camera* cam = rvtest::AddCamera("Cam", {3, 2, -7});
        cam->transform()->SetEulerAngles(e);
        rv::Ray ray = cam->ScreenPointToRay({640, 360});
        glm::vec3 fwd = cam->transform()->forward();
        EXPECT_NEAR(glm::dot(ray.direction, fwd), 1.0f, 1e-4f) << e.x << "," << e.y;
        // The ray starts on the near plane, not at the eye. Through the centre that is exactly
        // nearClipPlane along forward.
        EXPECT_NEAR(glm::length(ray.origin - (cam->transform()->position() + fwd * cam->nearClipPlane)), 0.0f,
                    1e-3f);
        rv::GameObject::Destroy(cam->gameObject());
    }
}

TEST_F(CameraTest, RightOfScreenIsPlusXAndTopIsPlusY) {
    rv::Camera* cam = rvtest::AddCamera("Cam", {0, 0, 0});
    EXPECT_GT(cam->ScreenPointToRay({1200, 360}).direction.x, 0.1f);
    EXPECT_GT(cam->ScreenPointToRay({640, 700}).direction.y, 0.1f);
    // One unit right and ten ahead: x passes 640, y stays on the middle row, and z is the distance
    // ahead in world units, not a 0 to 1 depth.
    glm::vec3 s = cam->WorldToScreenPoint({1, 0, 10});
    EXPECT_GT(s.x, 640.0f);
    EXPECT_NEAR(s.y, 360.0f, 1e-3f);
    EXPECT_NEAR(s.z, 10.0f, 1e-4f);
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTripInsideAnEyeViewport) {
    // The rect is the right half of the screen, pixels 640 to 1280, so its centre is 640 + 320 =
    // 960.
    rv::Camera* cam = rvtest::AddCamera("Cam", {1, 1.5f, -4}, {0.5f, 0, 0.5f, 1});
    cam->transform()->SetEulerAngles({10, 30, 0});
    const glm::vec3 pts[] = {{0, 0, 5}, {3, 2, 20}, {-1, -1, 2}};
    for (const glm::vec3& p : pts) {
        glm::vec3 s = cam->WorldToScreenPoint(p);
        // s.z carries the distance ahead, without which a pixel would name a whole ray instead of
        // one point.
        glm::vec3 back = cam->ScreenToWorldPoint(s);
        EXPECT_NEAR(glm::length(back - p), 0.0f, 1e-3f);
    }
    // The centre of the right eye's viewport is the centre of its picture.
    glm::vec3 c = cam->WorldToScreenPoint(cam->transform()->position() + cam->transform()->forward() * 8.0f);
    EXPECT_NEAR(c.x, 960.0f, 0.01f);
    EXPECT_NEAR(c.y, 360.0f, 0.01f);
    // Viewport coordinates are relative to the camera's own rect: 0.5 here is the same place as
    // screen x 960.
    glm::vec3 w = cam->ViewportToWorldPoint({0.5f, 0.5f, 8.0f});
    EXPECT_NEAR(glm::length(w - (cam->transform()->position() + cam->transform()->forward() * 8.0f)), 0.0f,
                1e-3f);
}

TEST_F(CameraTest, MainPrefersTheEnabledMainCameraTag) {
    EXPECT_EQ(rv::Camera::main(), nullptr);
    rv::Camera* first = rvtest::AddCamera("First", {0, 0, 0});
    rv::Camera* tagged = rvtest::AddCamera("Tagged", {0, 0, 0});
    // Without a tag the camera added first wins. A disabled component or an inactive object takes
    // the tagged camera out again below.
    EXPECT_EQ(rv::Camera::main(), first);
    tagged->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(rv::Camera::main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(rv::Camera::main(), first);
    tagged->SetEnabled(true);
    tagged->gameObject()->SetActive(false);
    EXPECT_EQ(rv::Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(rv::Camera::main(), nullptr);
}

TEST_F(CameraTest, AllEnabledIsOrderedByDepth) {
    rv::Camera* a = rvtest::AddCamera("A", {0, 0, 0});
    rv::Camera* b = rvtest::AddCamera("B", {0, 0, 0});
    rv::Camera* c = rvtest::AddCamera("C", {0, 0, 0});
    // a and c tie at depth 2, so the order among equals must stay that of creation.
    a->depth = 2, b->depth = -1, c->depth = 2;
    auto all = rv::Camera::AllEnabled();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0], b);
    EXPECT_EQ(all[1], a);
    EXPECT_EQ(all[2], c);
}

TEST_F(CameraTest, EyeRectsSplitThePixelsWithoutGapOrOverlap) {
    rv::Camera* l = rvtest::AddCamera("L", {0, 0, 0}, {0, 0, 0.5f, 1});
    rv::Camera* r = rvtest::AddCamera("R", {0, 0, 0}, {0.5f, 0, 0.5f, 1});
    for (glm::ivec2 s : {glm::ivec2(1280, 720), glm::ivec2(1281, 721), glm::ivec2(7, 3)}) {
        // Odd sizes are the hard case: half of 1281 is 640.5, and the left rect's end and the
        // right rect's start must round to the same pixel.
        glm::ivec4 a = l->PixelRect(s), b = r->PixelRect(s);
        EXPECT_EQ(a.x, 0);
        EXPECT_EQ(a.x + a.z, b.x);
        EXPECT_EQ(b.x + b.z, s.x);
        EXPECT_EQ(a.w, s.y);
    }
}

}  // namespace
