/*
 * Feeds keys, controller axes and script overrides into the input layer and checks the axis values
 * that result. Injection changes only the device state; the ramps move when Frame ticks the
 * engine, so tests inject, tick and then read. Expected values follow from the number of ticks
 * since a key changed.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/platform/PlatformSystem.h"
#include "tests/engine/platform/PlatformFixture.h"

namespace {

// Frames of 0.1 s: with sensitivity and gravity 3, keys move an axis 0.3 per frame.
class InputAxesTest : public rvtest::PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        engine->AddSystem(std::make_unique<rv::PlatformSystem>());  // no video: starts input frames
    }
    void Frame() { engine->Tick(0.1); }
    static float H() { return rv::Input::GetAxis("Horizontal"); }
};

TEST_F(InputAxesTest, HeldKeysRampUpAndFallBack) {
    rv::Input::InjectKey("Right", true);
    // The fourth step would reach 1.2 and is held at 1. The raw axis reads 1 from the first frame,
    // since it skips the ramp.
    const float expectUp[] = {0.3f, 0.6f, 0.9f, 1.0f, 1.0f};
    for (float want : expectUp) {
        Frame();
        EXPECT_NEAR(H(), want, 1e-4);
        EXPECT_FLOAT_EQ(rv::Input::GetAxisRaw("Horizontal"), 1.0f);
    }
    rv::Input::InjectKey("Right", false);
    // From 0.1 a full step would give -0.2; a released axis stops at 0 and does not cross it.
    const float expectDown[] = {0.7f, 0.4f, 0.1f, 0.0f};
    for (float want : expectDown) {
        Frame();
        EXPECT_NEAR(H(), want, 1e-4);
    }
}

TEST_F(InputAxesTest, RampAdvancesEvenWhenNotReadEveryFrame) {
    rv::Input::InjectKey("D", true);
    for (int i = 0; i < 2; ++i) Frame();  // nobody reads the axis
    Frame();
    EXPECT_NEAR(H(), 0.9f, 1e-4);
}

TEST_F(InputAxesTest, OppositeKeySnapsThroughZero) {
    rv::Input::InjectKey("Right", true);
    for (int i = 0; i < 4; ++i) Frame();
    ASSERT_FLOAT_EQ(H(), 1.0f);
    rv::Input::InjectKey("Right", false);
    rv::Input::InjectKey("Left", true);
    Frame();
    // Snap first drops the old value of 1 to zero, then one step leads to -0.3. Without it the
    // axis would still be positive after this frame.
    EXPECT_NEAR(H(), -0.3f, 1e-4);
    rv::Input::InjectKey("Right", true);  // both held: back to rest
    Frame();
    EXPECT_NEAR(H(), 0.0f, 1e-4);
}

TEST_F(InputAxesTest, RampsInRealTimeWhilePaused) {
    // Scaled time would advance only 0.000001 s per frame, leaving the axes at practically 0, so
    // reaching 0.3 proves that the ramp uses unscaled time.
    rv::Time::SetTimeScale(1e-5f);
    rv::Input::InjectKey("W", true);
    Frame();
    EXPECT_NEAR(rv::Input::GetAxis("Race"), 0.3f, 1e-4);
    EXPECT_NEAR(rv::Input::GetAxis("Vertical"), 0.3f, 1e-4);
    EXPECT_FLOAT_EQ(rv::Input::GetAxis("Brake"), 0.0f);
}

TEST_F(InputAxesTest, GamepadAxesPassTheirDeadZone) {
    struct Case {
        rv::ControllerAxis axis;
        float value;
        const char* name;
        float want;
    };
    // Values past the dead zone are stretched to start again from 0. The stick rows fit a zone of
    // 0.19: (0.595 - 0.19) / 0.81 = 0.5. The trigger rows fit 0.05: (0.525 - 0.05) / 0.95 = 0.5.
    const Case cases[] = {
        {rv::ControllerAxis::LeftStickX, 0.1f, "Horizontal", 0.0f},
        {rv::ControllerAxis::LeftStickX, -0.595f, "Horizontal", -0.5f},
        {rv::ControllerAxis::LeftStickX, 1.0f, "Horizontal", 1.0f},
        {rv::ControllerAxis::LeftStickY, 0.595f, "Vertical", 0.5f},
        {rv::ControllerAxis::RightTrigger, 0.04f, "Race", 0.0f},
        {rv::ControllerAxis::RightTrigger, 1.0f, "Race", 1.0f},
        {rv::ControllerAxis::LeftTrigger, 0.525f, "Brake", 0.5f},
        {rv::ControllerAxis::LeftTrigger, -1.0f, "Brake", 0.0f},  // triggers cannot go negative
    };
    for (const auto& c : cases) {
        // Drops the previous row's axis value, which would otherwise still feed the same named
        // axis.
        rv::Input::Reset();
        rv::Input::InjectControllerAxis(c.axis, c.value);
        Frame();
        EXPECT_NEAR(rv::Input::GetAxis(c.name), c.want, 1e-3) << c.name << " " << c.value;
    }
}

TEST_F(InputAxesTest, LargestFeedWinsAndInjectedAxesOverride) {
    rv::Input::InjectControllerAxis(rv::ControllerAxis::LeftStickX, -1.0f);
    rv::Input::InjectKey("Right", true);
    Frame();
    EXPECT_FLOAT_EQ(H(), -1.0f);  // the stick (-1) beats the key's first ramp step (0.3)
    rv::Input::InjectAxis("Horizontal", 0.25f);
    Frame();
    // The override wins even though the stick's -1 is larger in size.
    EXPECT_FLOAT_EQ(H(), 0.25f);
    EXPECT_FLOAT_EQ(rv::Input::GetAxisRaw("Horizontal"), 0.25f);
    rv::Input::InjectAxis("Custom", 2.0f);  // unmapped names still work for scripts, clamped
    EXPECT_FLOAT_EQ(rv::Input::GetAxis("Custom"), 1.0f);
    rv::Input::ClearInjectedAxis("Horizontal");
    // No frame runs in between: once the override is gone, the stick's value shows through at
    // once.
    EXPECT_FLOAT_EQ(H(), -1.0f);
}

TEST_F(InputAxesTest, UnknownAxisReadsZeroWithOneLogLine) {
    EXPECT_FLOAT_EQ(rv::Input::GetAxis("Jump"), 0.0f);
    EXPECT_FLOAT_EQ(rv::Input::GetAxis("Jump"), 0.0f);
    // Two reads but one line, so code that polls a wrong name every frame does not flood the log.
    EXPECT_EQ(rv::EventLog::Count("log", "Input: axis 'Jump' is not in the axis table"), 1);
}

TEST_F(InputAxesTest, JoystickNamesFollowInjection) {
    EXPECT_TRUE(rv::Input::GetJoystickNames().empty());
    rv::Input::InjectJoystickNames({"Xbox Controller"});
    EXPECT_EQ(rv::Input::GetJoystickNames(), std::vector<std::string>{"Xbox Controller"});
    rv::Input::InjectJoystickNames({"", "uinput-fpc"});
    EXPECT_EQ(rv::Input::GetJoystickNames(), (std::vector<std::string>{"", "uinput-fpc"}));
    rv::Input::InjectJoystickNames({});
    EXPECT_TRUE(rv::Input::GetJoystickNames().empty());
}

}  // namespace
