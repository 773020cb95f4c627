#include <gtest/gtest.h>

#include "engine/input/DeviceInput.h"
#include "engine/platform/PlatformSystem.h"
#include "tests/engine/platform/PlatformFixture.h"

namespace {

class DeviceInputTest : public rvtest::PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        engine->AddSystem(std::make_unique<rv::PlatformSystem>());
        dev.SetWindowSize({1280, 720}, {1280, 720});
    }
    void Frame() { engine->Tick(0.1); }
    rv::DeviceInput dev;
};

TEST_F(DeviceInputTest, MouseActsAsFingerZeroThroughItsPhases) {
    Frame();
    dev.MouseButton(0, true, {100, 20});
    ASSERT_EQ(rv::Input::touchCount(), 1);
    auto t = rv::Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_EQ(t.phase, rv::TouchPhase::Began);
    EXPECT_EQ(t.position, glm::vec2(100, 700));  // origin bottom-left
    EXPECT_TRUE(rv::Input::GetMouseButtonDown(0));

    Frame();
    EXPECT_EQ(rv::Input::GetTouch(0).phase, rv::TouchPhase::Stationary);
    dev.MouseMotion({130, 60});
    t = rv::Input::GetTouch(0);
    EXPECT_EQ(t.phase, rv::TouchPhase::Moved);
    EXPECT_EQ(t.deltaPosition, glm::vec2(30, -40));
    EXPECT_EQ(rv::Input::mousePosition(), glm::vec2(130, 660));

    Frame();
    dev.MouseButton(0, false, {130, 60});
    EXPECT_EQ(rv::Input::GetTouch(0).phase, rv::TouchPhase::Ended);
    EXPECT_TRUE(rv::Input::GetMouseButtonUp(0));
    Frame();
    EXPECT_EQ(rv::Input::touchCount(), 0);
    dev.MouseMotion({10, 10});  // hovering is not a touch
    EXPECT_EQ(rv::Input::touchCount(), 0);
}

TEST_F(DeviceInputTest, RightButtonIsNoTouchAndHighDpiScales) {
    dev.SetWindowSize({640, 360}, {1280, 720});
    dev.MouseButton(1, true, {10, 10});
    EXPECT_EQ(rv::Input::touchCount(), 0);
    EXPECT_TRUE(rv::Input::GetMouseButton(1));
    EXPECT_EQ(rv::Input::mousePosition(), glm::vec2(20, 700));
}

TEST_F(DeviceInputTest, FingersGetSmallIdsInWindowPixels) {
    dev.FingerDown(9001, {0.5f, 0.25f});
    dev.FingerDown(42, {0.0f, 1.0f});
    ASSERT_EQ(rv::Input::touchCount(), 2);
    EXPECT_EQ(rv::Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(rv::Input::GetTouch(0).position, glm::vec2(640, 540));
    EXPECT_EQ(rv::Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(rv::Input::GetTouch(1).position, glm::vec2(0, 0));
    // Finger 0 lifts and a new finger lands in the same frame: the ended touch keeps its id.
    dev.FingerUp(9001, {0.5f, 0.25f});
    dev.FingerDown(7, {0.1f, 0.1f});
    ASSERT_EQ(rv::Input::touchCount(), 3);
    EXPECT_EQ(rv::Input::GetTouch(0).phase, rv::TouchPhase::Ended);
    EXPECT_EQ(rv::Input::GetTouch(2).fingerId, 2);
    Frame();
    EXPECT_EQ(rv::Input::touchCount(), 2);
    dev.FingerDown(8, {0.2f, 0.2f});  // the freed id is reused next frame
    EXPECT_EQ(rv::Input::GetTouch(2).fingerId, 0);
    dev.FingerUp(12345, {0, 0});  // an unknown finger's up is ignored
    EXPECT_EQ(rv::Input::touchCount(), 3);
    dev.ReleaseAll();
    for (const auto& t : rv::Input::touches()) EXPECT_EQ(t.phase, rv::TouchPhase::Canceled);
}

// A portrait window shows the game as a 540x303 band from y = 328 (of 960, bottom left):
// positions come out in the band's pixels, the bars lie outside the game's screen.
TEST_F(DeviceInputTest, PortraitWindowPositionsAreInTheLetterboxBand) {
    dev.SetWindowSize({270, 480}, {540, 960});  // a high-dpi window: 2 pixels per point
    dev.MouseButton(0, true, {135, 240});       // the window's centre
    EXPECT_EQ(rv::Input::GetTouch(0).position, glm::vec2(270, 480 - 328));
    dev.MouseButton(0, false, {135, 240});
    dev.FingerDown(5, {0.0f, 0.0f});  // top-left corner: above the band
    EXPECT_EQ(rv::Input::GetTouch(1).position, glm::vec2(0, 960 - 328));
    EXPECT_GT(rv::Input::GetTouch(1).position.y, 303.0f);
}

TEST_F(DeviceInputTest, AccelerometerInGInTheScreensFrame) {
    struct Case {
        rv::ScreenOrientation orientation;
        glm::vec3 sensor;  // m/s^2, device frame
        glm::vec3 want;    // g, screen frame
    };
    const float g = 9.80665f;
    const Case cases[] = {
        {rv::ScreenOrientation::Portrait, {0, 0, g}, {0, 0, -1}},       // flat, face up
        {rv::ScreenOrientation::Portrait, {0, g, 0}, {0, -1, 0}},       // upright
        {rv::ScreenOrientation::LandscapeLeft, {g, 0, 0}, {0, -1, 0}},  // upright in landscape
        {rv::ScreenOrientation::LandscapeLeft, {0, g, 0}, {1, 0, 0}},   // rolled right
        {rv::ScreenOrientation::LandscapeRight, {0, g, 0}, {-1, 0, 0}},
        {rv::ScreenOrientation::PortraitUpsideDown, {g, 0, 0}, {1, 0, 0}},
    };
    for (const auto& c : cases) {
        dev.Accelerometer(c.sensor, c.orientation);
        const glm::vec3 a = rv::Input::acceleration();
        EXPECT_NEAR(a.x, c.want.x, 1e-5);
        EXPECT_NEAR(a.y, c.want.y, 1e-5);
        EXPECT_NEAR(a.z, c.want.z, 1e-5);
    }
    dev.Accelerometer({NAN, 0, 0}, rv::ScreenOrientation::Portrait);  // a bad reading is dropped
    EXPECT_FALSE(std::isnan(rv::Input::acceleration().x));
}

TEST_F(DeviceInputTest, DesktopTiltFromKeysOrAltMouse) {
    dev.EndEvents(0.1f, false);
    EXPECT_EQ(rv::Input::acceleration(), glm::vec3(0, 0, -1));  // at rest nothing is sent
    rv::Input::InjectAcceleration({0.2f, 0, -0.98f});           // a script's tilt survives rest
    dev.EndEvents(0.1f, false);
    EXPECT_FLOAT_EQ(rv::Input::acceleration().x, 0.2f);

    rv::Input::InjectKey("C", true);
    dev.EndEvents(0.1f, false);
    EXPECT_NEAR(dev.emulatedTilt(), 0.3f, 1e-5);
    EXPECT_GT(rv::Input::acceleration().x, 0.0f);
    rv::Input::InjectKey("C", false);
    rv::Input::InjectKey("Z", true);
    for (int i = 0; i < 10; ++i) dev.EndEvents(0.1f, false);
    EXPECT_FLOAT_EQ(dev.emulatedTilt(), -1.0f);
    EXPECT_NEAR(rv::Input::acceleration().x, -std::sin(glm::radians(45.0f)), 1e-5);
    rv::Input::InjectKey("Z", false);

    rv::Input::InjectKey("LeftAlt", true);
    dev.MouseMotion({1280, 300});
    dev.EndEvents(0.0f, false);
    EXPECT_FLOAT_EQ(dev.emulatedTilt(), 1.0f);

    // A real accelerometer turns the emulation off.
    rv::Input::InjectAcceleration({0, 0, -1});
    dev.MouseMotion({0, 300});
    dev.EndEvents(0.1f, true);
    EXPECT_EQ(rv::Input::acceleration(), glm::vec3(0, 0, -1));
}

TEST_F(DeviceInputTest, GamepadButtonsPressTheirMappedKeys) {
    dev.ControllerButtonChange(rv::ControllerButton::A, true);
    EXPECT_TRUE(rv::Input::GetKeyDown("joystick button 0"));
    dev.ControllerButtonChange(rv::ControllerButton::Back, true);
    EXPECT_TRUE(rv::Input::GetKeyDown("Escape"));
    dev.ControllerButtonChange(rv::ControllerButton::A, false);
    EXPECT_TRUE(rv::Input::GetKeyUp("joystick button 0"));
}

}  // namespace
