#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "kits/vehicle/controls/SteeringWheelWidget.h"
#include "tests/engine/ui/UiFixture.h"

using rv::vehicle::SteeringWheelWidget;

namespace {
class SteeringWheelTest : public rvtest::UiFixture {
protected:
    // A wheel centred at (200, 200).
    SteeringWheelWidget* MakeWheel() {
        rv::ui::Canvas* c = MakeCanvas();
        rv::GameObject* g = Box("steeringWheel", c->transform(), {100, 100}, {200, 200});
        g->AddComponent<rv::ui::Image>();
        auto* w = g->AddComponent<SteeringWheelWidget>();
        w->maxAngle = 180;
        w->returnSpeed = 360;
        Frames(1);
        return w;
    }
    rv::ui::EventSystem events;
};
}  // namespace

TEST_F(SteeringWheelTest, DragTurnsTheWheelWithinItsLimit) {
    SteeringWheelWidget* w = MakeWheel();
    events.PointerDown(0, {200, 300});  // top of the wheel
    events.PointerMove(0, {300, 200});  // a quarter turn clockwise: right
    EXPECT_NEAR(w->angle(), 90, 0.01);
    EXPECT_NEAR(w->input(), 0.5f, 1e-4);
    EXPECT_NEAR(w->gameObject()->transform()->localEulerAngles().z, 270, 0.01);  // -90
    events.PointerMove(0, {200, 100});
    events.PointerMove(0, {100, 200});  // wound on past half a turn: held at the limit
    EXPECT_NEAR(w->input(), 1, 1e-4);
    events.PointerMove(0, {200, 100});  // back a quarter from the limit
    EXPECT_NEAR(w->angle(), 90, 0.01);
    Frames(5);
    EXPECT_NEAR(w->angle(), 90, 0.01);  // held: no spring
    events.PointerUp(0, {200, 100});
}

TEST_F(SteeringWheelTest, SpringsBackToTheCentreWhenReleased) {
    SteeringWheelWidget* w = MakeWheel();
    events.PointerDown(0, {200, 300});
    events.PointerMove(0, {100, 200});  // a quarter turn left
    EXPECT_NEAR(w->input(), -0.5f, 1e-4);
    events.PointerUp(0, {100, 200});
    Frames(6);  // 0.1 s at 360 deg/s: 36 degrees back
    EXPECT_NEAR(w->angle(), -54, 1);
    Frames(30);
    EXPECT_EQ(w->angle(), 0.f);
    EXPECT_EQ(w->input(), 0.f);
    // A stick turns it while no finger holds it.
    w->axisName = "Horizontal";
    rv::Input::InjectAxis("Horizontal", 1);
    Frames(60);
    EXPECT_NEAR(w->input(), 1, 1e-4);
}
