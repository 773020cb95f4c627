// Every parked car of every shipped level stays inside the cells its level data gives it:
// the lot is a grid the player reads at a glance, so a car that spills over a neighbouring
// cell or the kerb looks like it blocks what it does not. Checked on the models the lot
// spawns (body, details and wheels, placed as the level places them), not on pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "game/modes/parking/LevelDatabase.h"
#include "game/modes/parking/MovableController.h"
#include "game/modes/parking/ParkingModels.h"
#include "game/modes/parking/Placement.h"
#include "kits/parking/ParkingCamera.h"

using namespace game;

namespace {

class ParkedCarFit : public ::testing::Test {
protected:
    void SetUp() override {
        rv::Log::SetQuiet(true);
        engine = std::make_unique<rv::Engine>(rv::EngineOptions{.memorySettings = true});
    }
    void TearDown() override { engine.reset(); }
    std::unique_ptr<rv::Engine> engine;
};

// The box around every visible part of `root`, world metres.
rv::RenderBounds VisibleBox(rv::GameObject* root) {
    rv::RenderBounds box{glm::vec3(1e9f), glm::vec3(-1e9f)};
    for (rv::MeshRenderer* r : root->GetComponentsInChildren<rv::MeshRenderer>()) {
        const rv::RenderBounds b = r->worldBounds();
        box.Encapsulate(b.min);
        box.Encapsulate(b.max);
    }
    return box;
}

// How far past its cells the roof of `box` shows on the ground, seen from `eye` (cells).
float RoofLean(const rv::RenderBounds& box, const Placement& cells, const glm::vec3& eye) {
    float lean = 0;
    for (int k = 0; k < 4; ++k) {
        const glm::vec3 c{k & 1 ? box.max.x : box.min.x, box.max.y, k & 2 ? box.max.z : box.min.z};
        const glm::vec3 g = eye + (c - eye) * (eye.y / (eye.y - c.y));  // where the ray meets the ground
        lean =
            std::max({lean, g.x - (cells.position.x + cells.half.x), (cells.position.x - cells.half.x) - g.x,
                      g.z - (cells.position.z + cells.half.y), (cells.position.z - cells.half.y) - g.z});
    }
    return lean;
}

TEST_F(ParkedCarFit, EveryCarOfEveryLevelLiesInsideItsCellsAndItsRoofLeansLittle) {
    const LevelDatabase& db = LevelDatabase::Get();
    ASSERT_GT(db.Count(), 0);
    // A car keeps a little asphalt on every side so two neighbours never touch (cells), and
    // seen from the lot camera its roof covers less than half the cell beyond.
    constexpr float kGap = 0.03f, kMaxLean = 0.45f;
    const rv::parking::ParkingCamera lens;  // the game angle's framing
    int checked = 0;
    for (const Level& level : db.levels) {
        glm::vec3 eyes[2];
        for (int i = 0; i < 2; ++i)  // a landscape and a tall portrait screen
            eyes[i] = rv::parking::ParkingCamera::FitEye(level.size, lens.gamePitch, 50.0f,
                                                         i ? 9.0f / 19.5f : 16.0f / 9.0f,
                                                         lens.screenFractionX, lens.screenFractionY, 0.8f);
        for (const MovableObjectData& data : level.movableObjects) {
            const glm::ivec2 size = data.element.fieldElement.size;
            rv::GameObject* car =
                rv::GameObject::Instantiate([&] { return ParkingModels::Car(data.element.shopIndex, size); });
            car->GetComponent<MovableController>()->Init(data, level.size.y);
            const Placement cells = Placement::Of(size, data.position, data.angle, level.size.y);
            const rv::RenderBounds box = VisibleBox(car);
            const std::string where = level.name + ": the car at " + std::to_string(data.position.x) + "," +
                                      std::to_string(data.position.y) + ", angle " +
                                      std::to_string(data.angle) + ", " + std::to_string(size.x) + "x" +
                                      std::to_string(size.y) + " cells, model " +
                                      std::to_string(data.element.shopIndex);
            // Its cells lie on the lot ...
            EXPECT_GE(cells.position.x - cells.half.x, -1e-4f) << where;
            EXPECT_LE(cells.position.x + cells.half.x, level.size.x + 1e-4f) << where;
            EXPECT_GE(cells.position.z - cells.half.y, -1e-4f) << where;
            EXPECT_LE(cells.position.z + cells.half.y, level.size.y + 1e-4f) << where;
            // ... the car stands in them ...
            EXPECT_GE(box.min.x, cells.position.x - cells.half.x + kGap) << where;
            EXPECT_LE(box.max.x, cells.position.x + cells.half.x - kGap) << where;
            EXPECT_GE(box.min.z, cells.position.z - cells.half.y + kGap) << where;
            EXPECT_LE(box.max.z, cells.position.z + cells.half.y - kGap) << where;
            // ... and does not tower over the next row or, in the top row, the kerb.
            for (const glm::vec3& eye : eyes) EXPECT_LE(RoofLean(box, cells, eye), kMaxLean) << where;
            rv::GameObject::Destroy(car);
            ++checked;
        }
    }
    EXPECT_GT(checked, 100);
}

}  // namespace
