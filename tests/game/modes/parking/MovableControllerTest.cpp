#include <gtest/gtest.h>

#include "ParkingFixture.h"
#include "engine/render/Camera.h"
#include "game/modes/parking/MovableController.h"
#include "kits/parking/ParkingEnvironment.h"

using namespace game;

namespace {

// Two cars on a 6 x 6 lot: car 0 lies along x facing +x in row 2 (cells 0..1), car 1 stands
// along z in column 4 (rows 1..2), in car 0's way; car 2 stands at the right edge, facing up.
// Index 0 is the tutorial level; the tests play the copy at index 1.
const std::string kLane =
    R"({"name":"Lane","size":[6,6],"cars":[{"at":[1,2],"angle":90,"size":[1,2],"shop":0},
  {"at":[4,1],"angle":0,"size":[1,2],"shop":1},{"at":[5,4],"angle":0,"size":[1,2],"shop":2}]})";
const std::string kLot = "{\"levels\":[" + kLane + "," + kLane + "]}";

class MovableControllerTest : public parkingtest::ParkingFixture {};

}  // namespace

TEST(MovableController, SnapBacksOffAThirdAndRoundsHalvesToEven) {
    struct Case {
        float x, expect;
    };
    // With offset 0 and direction +x the backed-off coordinate is x - 1/3.
    for (Case c : {Case{4.5f + 1.0f / 3.0f, 4.0f}, Case{5.5f + 1.0f / 3.0f, 6.0f}, Case{4.2f, 4.0f},
                   Case{4.9f, 5.0f}}) {
        const glm::vec3 s = MovableController::Snap({c.x, 0.3f, 7.0f}, {0, 0, 0}, {1, 0, 0});
        EXPECT_FLOAT_EQ(s.x, c.expect) << c.x;
        EXPECT_FLOAT_EQ(s.z, 7.0f);
        EXPECT_FLOAT_EQ(s.y, 0.0f);
    }
    // The offset is kept: a car centred half a cell off its anchor lands half a cell off.
    EXPECT_FLOAT_EQ(MovableController::Snap({0, 0, 3.9f}, {0, 0, -1.0f}, {0, 0, 1}).z, 4.0f);
}

TEST(MovableController, LeavingStopsAtTheLotEdgeOrBeyondItWhenReversing) {
    const glm::ivec2 lot{6, 8};
    EXPECT_FLOAT_EQ(MovableController::EdgeTarget({0, 0, -1}, {2, 0, 1}, lot, true).z, -1.5f);
    EXPECT_FLOAT_EQ(MovableController::EdgeTarget({0, 0, 1}, {2, 0, 1}, lot, false).z, 8.0f);
    EXPECT_FLOAT_EQ(MovableController::EdgeTarget({1, 0, 0}, {2, 0, 1}, lot, false).x, 6.0f);
    EXPECT_FLOAT_EQ(MovableController::EdgeTarget({-1, 0, 0}, {2, 0, 1}, lot, true).x, -1.5f);
}

TEST_F(MovableControllerTest, OnlyTheSwipeAlongTheCarsOwnAxisCounts) {
    UseLevels(kLot);
    Start(1, 1);
    MovableController* car = Car(0);  // angle 90: lies along x
    // Mostly upwards and a little to the right: press minus current is (-3, -200).
    ASSERT_TRUE(car->TryMove(-3, -200));
    EXPECT_EQ(car->movementDirection, glm::vec3(1, 0, 0));
    EXPECT_FALSE(car->isMovingBackwards);
    car->isMoving = false;
    ASSERT_TRUE(car->TryMove(0, 300));  // dx exactly 0
    EXPECT_EQ(car->movementDirection, glm::vec3(1, 0, 0));
    car->isMoving = false;
    ASSERT_TRUE(car->TryMove(5, 0));
    EXPECT_EQ(car->movementDirection, glm::vec3(-1, 0, 0));
    EXPECT_TRUE(car->isMovingBackwards);
}

TEST_F(MovableControllerTest, ABlockedCarBumpsBackToItsLastFreeCellAndTiltsTheCarItHit) {
    UseLevels(kLot);
    Start(1, 1);
    MovableController* mover = Car(0);
    MovableController* hit = Car(1);
    const glm::vec3 start = mover->Position();
    Swipe(0, -200, 0);  // towards +x
    bool tilted = false;
    for (int i = 0; i < 60 && !tilted; ++i) {
        Frames(1);
        tilted = hit->IsTilting();
    }
    EXPECT_TRUE(tilted);
    Seconds(1.0);
    // Two free cells (columns 2 and 3) before the car in column 4.
    EXPECT_NEAR(mover->Position().x, start.x + 2.0f, 1e-4f);
    EXPECT_NEAR(mover->Position().z, start.z, 1e-4f);
    EXPECT_FALSE(mover->isMoving);
    EXPECT_FALSE(mover->isCollisionMovement);
    EXPECT_EQ(mover->StateName(), "idle");
    EXPECT_FALSE(hit->IsTilting());
    EXPECT_EQ(lc().spawner->MovablesCount(), 3);
}

TEST_F(MovableControllerTest, ACarThatReachesARoadLeavesAndIsRemoved) {
    UseLevels(kLot);
    Start(1, 1);
    MovableController* car = Car(2);
    Swipe(2, 0, -200);  // up, forward
    for (int i = 0; i < 60 && !car->IsFinishing(); ++i) Frames(1);
    EXPECT_TRUE(car->IsFinishing());
    EXPECT_EQ(car->Road(), LevelController::Environment->Road(0));
    Seconds(4.0);
    EXPECT_EQ(lc().spawner->MovablesCount(), 2);
    EXPECT_FALSE(car->gameObject()->activeSelf());
}

TEST_F(MovableControllerTest, GreyingEndsAtOrJustAboveOneAndStays) {
    UseLevels(kLot);
    Start(1, 1);
    MovableController* car = Car(1);
    car->SetInteractable(false);
    Seconds(1.5);
    const float g = car->propertyBlock.GetFloat(MovableController::GRAYSCALE_INTENSITY_ID);
    EXPECT_GE(g, 1.0f);
    EXPECT_LT(g, 1.05f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(car->propertyBlock.GetFloat(MovableController::GRAYSCALE_INTENSITY_ID), g);
}

TEST_F(MovableControllerTest, TouchingThePoliceCarEndsTheLevelAfterTheBump) {
    // Car 0 faces up with the police car two cells above it.
    const std::string lot = R"({"name":"Police","size":[4,6],"cars":[{"at":[1,3],"angle":0,"size":[1,2]},
      {"at":[3,4],"angle":0,"size":[1,2]}],"obstacles":[{"at":[1,0],"angle":0,"size":[1,1],"shop":1}]})";
    UseLevels("{\"levels\":[" + lot + "," + lot + "]}");
    Start(1, 1);
    const glm::vec3 start = Car(0)->Position();
    Swipe(0, 0, -200);
    Seconds(0.5);
    EXPECT_NEAR(Car(0)->Position().z, start.z + 2.0f, 1e-4f);  // bumped back into the last free cell
    EXPECT_FALSE(lc().gameOver());
    Seconds(1.0);
    EXPECT_TRUE(lc().gameOver());
}

TEST_F(MovableControllerTest, AMouseDragSwipesTheCarUnderThePointerOncePerPress) {
    UseLevels(kLot);
    Start(1, 1);
    rv::parking::ParkingTouchInput::Enabled = true;
    MovableController* car = Car(2);  // faces up at the right edge
    const glm::vec3 s = rv::Camera::main()->WorldToScreenPoint(car->Position() + glm::vec3(0, 0.4f, 0));
    const glm::vec2 press{s.x, s.y};
    rv::Input::InjectMouseButton(0, true, press);
    Frames(1);
    rv::Input::InjectMouseMove(press + glm::vec2(0, 30));  // under 50 pixels: nothing yet
    Frames(1);
    EXPECT_FALSE(car->isMoving);
    rv::Input::InjectMouseMove(press + glm::vec2(4, 90));  // up the screen
    Frames(1);
    EXPECT_TRUE(car->isMoving);
    EXPECT_EQ(car->movementDirection, glm::vec3(0, 0, 1));
    rv::Input::InjectMouseButton(0, false, press + glm::vec2(4, 90));
    Frames(1);
    // A press on the empty road is a tap on the lot, not a swipe.
    rv::Input::InjectMouseButton(0, true, {5, 5});
    Frames(1);
    rv::Input::InjectMouseMove({5, 200});
    Frames(1);
    rv::Input::InjectMouseButton(0, false, {5, 200});
    Frames(1);
    EXPECT_FALSE(Car(0)->isMoving);
    EXPECT_FALSE(Car(1)->isMoving);
}
