/*
 * Drives an on-screen button by direct calls, injected keys and axes, and a pointer sent through
 * the event system, then reads the ramped value it gives. Input is only set up between frames; the
 * value moves as frames run, so each check follows a Frames call.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "kits/vehicle/controls/TouchButton.h"
#include "tests/engine/ui/UiFixture.h"

using rv::vehicle::TouchButton;

namespace {
class TouchButtonTest : public rvtest::UiFixture {
protected:
    TouchButton* MakeButton() {
        rv::ui::Canvas* c = MakeCanvas();
        rv::GameObject* g = Box("gasButton", c->transform(), {1100, 20}, {150, 150});
        g->AddComponent<rv::ui::Image>();
        auto* b = g->AddComponent<TouchButton>();
        b->riseTime = b->fallTime = 0.1f;
        Frames(1);
        return b;
    }
};
}  // namespace

TEST_F(TouchButtonTest, PressedRisesWhileHeldAndFallsWhenReleased) {
    TouchButton* b = MakeButton();
    EXPECT_EQ(b->pressed, 0.f);
    b->OnPointerDown();
    Frames(3);  // 0.05 s of 0.1 s
    // Three frames reach about 0.5, and one frame is worth about 0.17, so the band forgives one
    // frame either way.
    EXPECT_GT(b->pressed, 0.3f);
    EXPECT_LT(b->pressed, 0.7f);
    Frames(10);
    EXPECT_EQ(b->pressed, 1.f);
    b->OnPointerUp();
    Frames(3);
    EXPECT_GT(b->pressed, 0.3f);
    EXPECT_LT(b->pressed, 0.7f);
    Frames(10);
    EXPECT_EQ(b->pressed, 0.f);
}

TEST_F(TouchButtonTest, KeysGamepadAndFingersHoldTheSameButton) {
    TouchButton* b = MakeButton();
    b->keyName = "Up";
    b->altKeyName = "W";
    b->gamepadAxis = "Race";
    struct Case {
        const char* key;
        const char* axis;
        float value;
    } cases[] = {{"Up", nullptr, 0}, {"W", nullptr, 0}, {nullptr, "Race", 0.8f}};
    for (const Case& c : cases) {
        if (c.key) rv::Input::InjectKey(c.key, true);
        if (c.axis) rv::Input::InjectAxis(c.axis, c.value);
        Frames(10);
        EXPECT_EQ(b->pressed, 1.f) << (c.key ? c.key : c.axis);
        // Let go before the next case, or this input would keep holding the button there.
        if (c.key) rv::Input::InjectKey(c.key, false);
        if (c.axis) rv::Input::InjectAxis(c.axis, 0);
        Frames(10);
        EXPECT_EQ(b->pressed, 0.f) << (c.key ? c.key : c.axis);
    }
    // A finger through the event system, and a time scale that does not slow it.
    rv::Time::SetTimeScale(1e-5f);
    rv::ui::EventSystem events;
    events.PointerDown(2, {1150, 80});
    Frames(10);
    EXPECT_EQ(b->pressed, 1.f);
    b->SetInteractable(false);  // a hidden control stops driving at once
    EXPECT_FALSE(b->isHeld());
    rv::Time::SetTimeScale(1);
}
