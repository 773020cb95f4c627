/*
 * Checks screen size, orientation, quality levels, system values, the input frame and the window
 * policy with no window open. Sizes are set by calls instead of by a real display, and orientation
 * is worked out from them unless one has been fixed.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/PlatformSystem.h"
#include "engine/platform/WindowPolicy.h"
#include "tests/engine/platform/PlatformFixture.h"

namespace {

using ScreenTest = rvtest::PlatformFixture;

TEST_F(ScreenTest, WithoutAWindowAResolutionBecomesTheScreenSize) {
    EXPECT_EQ(rv::Screen::width(), 1280);
    EXPECT_EQ(rv::Screen::height(), 720);
    EXPECT_EQ(rv::Screen::orientation(), rv::ScreenOrientation::LandscapeLeft);
    // Taller than wide, so the orientation turns to portrait; the starting 1280 by 720 gave
    // landscape.
    rv::Screen::InjectSize(1080, 2400);
    EXPECT_EQ(rv::Screen::orientation(), rv::ScreenOrientation::Portrait);
    rv::Screen::SetResolution(720, 1280, true);
    EXPECT_EQ(rv::Screen::width(), 720);
    EXPECT_EQ(rv::Screen::height(), 1280);
    EXPECT_TRUE(rv::Screen::fullScreen());
    EXPECT_EQ(rv::Screen::currentResolution().width, 720);
    // Nonsense sizes are refused, not applied.
    rv::Screen::SetResolution(0, -5, false);
    rv::Screen::InjectSize(0, 0);
    // Still the 720 from the accepted SetResolution, so neither refused call left a partial
    // change.
    EXPECT_EQ(rv::Screen::width(), 720);
    EXPECT_TRUE(Logged("refused"));
}

TEST_F(ScreenTest, SetOrientationWinsOverTheSize) {
    rv::Screen::SetOrientation(rv::ScreenOrientation::PortraitUpsideDown);
    EXPECT_EQ(rv::Screen::orientation(), rv::ScreenOrientation::PortraitUpsideDown);
    // AutoRotation lifts the fixed orientation, and the 1280 by 720 size decides again.
    rv::Screen::SetOrientation(rv::ScreenOrientation::AutoRotation);
    EXPECT_EQ(rv::Screen::orientation(), rv::ScreenOrientation::LandscapeLeft);
    rv::Screen::SetSleepTimeout(rv::SleepTimeout::NeverSleep);
    EXPECT_EQ(rv::Screen::sleepTimeout(), rv::SleepTimeout::NeverSleep);
}

TEST_F(ScreenTest, QualityLevelsClampWithALogLine) {
    EXPECT_EQ(rv::QualitySettings::names().size(), 6u);
    EXPECT_EQ(rv::QualitySettings::GetQualityLevel(), 5);
    rv::QualitySettings::SetQualityLevel(0);
    EXPECT_EQ(rv::QualitySettings::levelName(), "Very Low");
    // Six names give levels 0 to 5, so 42 ends at 5 and -1 at 0.
    rv::QualitySettings::SetQualityLevel(42);
    EXPECT_EQ(rv::QualitySettings::GetQualityLevel(), 5);
    rv::QualitySettings::SetQualityLevel(-1);
    EXPECT_EQ(rv::QualitySettings::GetQualityLevel(), 0);
    EXPECT_TRUE(Logged("out of 0..5"));
}

TEST_F(ScreenTest, SystemInfoReadsTheDeviceOrTheStandIn) {
    EXPECT_GT(rv::SystemInfo::systemMemorySize(), 0);
    EXPECT_GT(rv::SystemInfo::processorCount(), 0);
    EXPECT_FALSE(rv::SystemInfo::deviceModel().empty());
    rv::SystemInfo::SetSystemMemorySizeOverride(512);
    EXPECT_EQ(rv::SystemInfo::systemMemorySize(), 512);
}

TEST_F(ScreenTest, PumpWithoutVideoOnlyStartsTheInputFrame) {
    // The engine takes over the system; pump is a borrowed pointer, good only while the engine
    // keeps it.
    auto* pump = static_cast<rv::PlatformSystem*>(engine->AddSystem(std::make_unique<rv::PlatformSystem>()));
    rv::Input::InjectKey("Space", true);
    EXPECT_TRUE(rv::Input::GetKeyDown("Space"));
    // One frame lets the pump start a new input frame: the key-down edge is gone, but the key
    // still counts as held because no release was injected.
    Frames(1);
    EXPECT_FALSE(pump->hasVideo());
    EXPECT_FALSE(rv::Input::GetKeyDown("Space"));
    EXPECT_TRUE(rv::Input::GetKey("Space"));
    EXPECT_FALSE(engine->QuitRequested());
}

// A phone's window opens full screen in either landscape; a desktop's is left to the player
// (and SDL's orientation hint untouched).
TEST(WindowPolicy, APhoneIsFullScreenLandscapeAndADesktopUnchanged) {
    const rv::WindowPolicy phone = rv::WindowPolicy::For(true);
    EXPECT_EQ(phone.orientations, "LandscapeLeft LandscapeRight");
    EXPECT_TRUE(phone.fullscreen);
    const rv::WindowPolicy desktop = rv::WindowPolicy::For(false);
    EXPECT_EQ(desktop.orientations, "");
    EXPECT_FALSE(desktop.fullscreen);
    const char* before = SDL_GetHint(SDL_HINT_ORIENTATIONS);
    // Copied into a string because SDL may free the old text when a hint changes. An unset hint is
    // null, and counts as empty here and below.
    const std::string was = before ? before : "";
    EXPECT_FALSE(rv::WindowPolicy::ApplyBeforeWindow().fullscreen);
    const char* after = SDL_GetHint(SDL_HINT_ORIENTATIONS);
    EXPECT_EQ(after ? after : "", was);
}

}  // namespace
