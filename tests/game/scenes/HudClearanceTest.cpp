// The driving HUD leaves the player's view clear: in the chase view no HUD control or plate
// covers the player car's screen rectangle (its drawn bounds through the chase camera), in
// the cockpit view none covers the steering wheel with the hands on it, for every garage
// car, every steering type and a phone-shaped screen besides the reference one. Read back
// from the camera projection and the laid-out rects; nothing is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameKeys.h"
#include "game/core/RunState.h"
#include "game/driving/GamePlayManager.h"
#include "game/scenes/LocationScene.h"
#include "game/ui/UiSkin.h"
#include "kits/vehicle/CameraShake.h"
#include "kits/vehicle/ChaseCamera.h"
#include "kits/vehicle/SteeringWheelModel.h"

using namespace game;

namespace {

struct Rect {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;  // screen pixels, origin bottom-left
    void Add(glm::vec2 p) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    // Overlap area in square pixels.
    float Overlap(const Rect& o) const {
        const float w = std::min(x1, o.x1) - std::max(x0, o.x0), h = std::min(y1, o.y1) - std::max(y0, o.y0);
        return w > 0 && h > 0 ? w * h : 0.0f;
    }
    Rect ClippedTo(glm::vec2 screen) const {
        Rect r = *this;
        r.x0 = std::max(r.x0, 0.0f), r.y0 = std::max(r.y0, 0.0f);
        r.x1 = std::min(r.x1, screen.x), r.y1 = std::min(r.y1, screen.y);
        return r;
    }
};

std::string Show(const Rect& r) {
    return "[" + std::to_string(int(r.x0)) + "," + std::to_string(int(r.y0)) + " .. " +
           std::to_string(int(r.x1)) + "," + std::to_string(int(r.y1)) + "]";
}

// The screen rectangle of what a renderer draws through `cam`: its mesh's vertices in front
// of the camera (headless runs keep every mesh's CPU copy), else its world box's corners.
void AddProjected(Rect& r, const rv::Camera& cam, const rv::MeshRenderer& mr) {
    auto add = [&](const glm::vec3& world) {
        const glm::vec3 s = cam.WorldToScreenPoint(world);
        if (s.z > cam.nearClipPlane) r.Add({s.x, s.y});
    };
    if (mr.mesh && !mr.mesh->data().positions.empty()) {
        const glm::mat4 m = mr.gameObject()->transform()->localToWorldMatrix();
        for (const glm::vec3& p : mr.mesh->data().positions) add(glm::vec3(m * glm::vec4(p, 1.0f)));
        return;
    }
    const rv::RenderBounds b = mr.worldBounds();
    for (int i = 0; i < 8; ++i)
        add({i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y, i & 4 ? b.max.z : b.min.z});
}

struct HudPiece {
    std::string name;
    Rect rect;
};

// Every HUD control and plate on screen now: the HUD's own children and the driving pad's
// buttons (the start countdown is gone before the player drives).
std::vector<HudPiece> HudPieces() {
    std::vector<HudPiece> out;
    rv::GameObject* hud = rv::GameObject::Find("HUD");
    if (!hud) return out;
    auto add = [&out](rv::Transform* t) {
        rv::GameObject* g = t->gameObject();
        if (!g->activeInHierarchy() || g->name() == "countdown" || g->name() == "gameControllerGO") return;
        const glm::vec4 w = rv::ui::RectTransform::Of(g)->GetWorldRect();
        out.push_back({g->name(), Rect{w.x, w.y, w.x + w.z, w.y + w.w}});
    };
    for (rv::Transform* t : hud->transform()->children()) add(t);
    if (rv::Transform* pad = hud->transform()->Find("gameControllerGO"))
        for (rv::Transform* t : pad->children()) add(t);
    return out;
}

struct Case {
    int view;  // "CameraStatus": 0 cockpit, 1 chase
    int car;
    int controls;  // "ControllerType": 0 arrows, 1 wheel, 2 tilt
    glm::vec2 screen;
};

class HudClearance : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        rv::Log::SetQuiet(true);
        engine = std::make_unique<rv::Engine>(
            rv::EngineOptions{.memorySettings = true, .seed = 1, .seeded = true});
        rv::SceneManager::ClearRegistry();
        GamePlayManager::ResetStatics();
        RunState::BeginRun();
        rv::vehicle::CameraShake::Reset();
    }
    void TearDown() override {
        engine.reset();
        rv::SceneManager::ClearRegistry();
        rv::Camera::SetScreenSize({1280, 720});
        rv::ui::Canvas::SetScreenSize({1280, 720});
    }
    std::unique_ptr<rv::Engine> engine;
};

TEST_P(HudClearance, NoHudPieceCoversTheCarOrTheHandsOnTheWheel) {
    const Case c = GetParam();
    rv::Camera::SetScreenSize(glm::ivec2(c.screen));
    rv::ui::Canvas::SetScreenSize(c.screen);
    rv::Settings::SetInt(GameKeys::firstTimeThirdPerson, 1);
    rv::Settings::SetInt(GameKeys::CameraStatus, c.view);
    rv::Settings::SetInt(GameKeys::CurrentCar, c.car);
    rv::Settings::SetInt(GameKeys::ControllerType, c.controls);
    rv::SceneManager::Register("Level1", [] {
        UiSkin::Install();
        LocationScene::Build(0);
    });
    ASSERT_TRUE(rv::SceneManager::LoadImmediately("Level1"));
    for (int i = 0; i < 330; ++i) engine->Tick(1.0 / 60.0);
    rv::GameObject* car = rv::GameObject::Find("PlayerCar");
    ASSERT_NE(car, nullptr);

    Rect seen;
    const char* what = "";
    if (c.view == 1) {
        auto* chase = rv::vehicle::ChaseCamera::current.Get();
        ASSERT_NE(chase, nullptr);
        const rv::Camera* cam = chase->gameObject()->GetComponent<rv::Camera>();
        ASSERT_TRUE(cam && chase->gameObject()->activeInHierarchy());
        rv::Transform* body = car->transform()->Find("thirdPersonView");
        ASSERT_NE(body, nullptr);
        for (auto* mr : body->gameObject()->GetComponentsInChildren<rv::MeshRenderer>())
            if (mr->enabled()) AddProjected(seen, *cam, *mr);
        what = "the car";
    } else {
        rv::Transform* wheel = car->transform()->Find("driverHand/SteeringWheel");
        ASSERT_NE(wheel, nullptr);
        ASSERT_TRUE(wheel->gameObject()->activeInHierarchy());
        const rv::Camera* eye = nullptr;
        for (rv::Camera* cam : rv::Camera::AllEnabled())
            if (!cam->gameObject()->GetComponent<rv::vehicle::ChaseCamera>()) eye = cam;
        ASSERT_NE(eye, nullptr);
        // Straight ahead and at either lock: the hands turn with the wheel.
        auto* turn = wheel->gameObject()->GetComponent<rv::vehicle::SteeringWheelModel>();
        ASSERT_NE(turn, nullptr);
        for (float degrees : {0.0f, -turn->maxDegrees, turn->maxDegrees}) {
            turn->Pose(degrees);
            for (auto* mr : wheel->gameObject()->GetComponentsInChildren<rv::MeshRenderer>())
                AddProjected(seen, *eye, *mr);
        }
        what = "the wheel and the hands";
    }
    seen = seen.ClippedTo(c.screen);
    ASSERT_FALSE(seen.empty()) << what << " on screen";
    const std::vector<HudPiece> pieces = HudPieces();
    ASSERT_GE(pieces.size(), 10u);
    for (const HudPiece& p : pieces)
        EXPECT_EQ(p.rect.Overlap(seen), 0.0f)
            << p.name << " " << Show(p.rect) << " covers " << what << " " << Show(seen);
    // Nor does one control sit on another (the dial on the steering wheel, say).
    for (size_t i = 0; i < pieces.size(); ++i)
        for (size_t j = i + 1; j < pieces.size(); ++j)
            EXPECT_EQ(pieces[i].rect.Overlap(pieces[j].rect), 0.0f)
                << pieces[i].name << " " << Show(pieces[i].rect) << " on " << pieces[j].name << " "
                << Show(pieces[j].rect);
}

INSTANTIATE_TEST_SUITE_P(ViewsCarsControlsScreens, HudClearance,
                         ::testing::Values(Case{1, 0, 0, {1280, 720}}, Case{1, 0, 1, {1280, 720}},
                                           Case{1, 1, 2, {1280, 720}}, Case{1, 2, 0, {1280, 720}},
                                           Case{1, 3, 1, {1280, 720}}, Case{1, 4, 0, {1280, 720}},
                                           Case{1, 0, 0, {2340, 1080}}, Case{1, 4, 1, {2340, 1080}},
                                           Case{0, 0, 0, {1280, 720}}, Case{0, 0, 1, {1280, 720}},
                                           Case{0, 1, 2, {1280, 720}}, Case{0, 2, 1, {1280, 720}},
                                           Case{0, 3, 0, {1280, 720}}, Case{0, 4, 1, {1280, 720}},
                                           Case{0, 0, 1, {2340, 1080}}, Case{0, 4, 2, {2340, 1080}}),
                         [](const ::testing::TestParamInfo<Case>& i) {
                             const Case& c = i.param;
                             return std::string(c.view ? "Chase" : "Cockpit") + "_Car" +
                                    std::to_string(c.car) + "_Controls" + std::to_string(c.controls) + "_" +
                                    std::to_string(int(c.screen.x));
                         });

}  // namespace
