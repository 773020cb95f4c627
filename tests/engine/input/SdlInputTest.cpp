/*
 * Drives the SDL input layer through a software gamepad and checks what the rest of the engine
 * sees of it: joystick name slots, the controller count and device app events. A plugged or pulled
 * pad shows up once PumpInputEvents has run, so a pump follows each attach or detach before
 * anything is checked. The key name test at the end needs no open device.
 */
#include <gtest/gtest.h>

#include "engine/core/AppEvents.h"
#include "engine/input/SdlInput.h"
#include "tests/engine/platform/PlatformFixture.h"

namespace {

using SdlInputTest = rvtest::PlatformFixture;

std::vector<std::string> Names() { return rv::Input::GetJoystickNames(); }

// A software gamepad goes through SDL's real hot-plug path; no display is needed.
TEST_F(SdlInputTest, HotPlugKeepsNamesInSlots) {
    rv::SdlInput sdl;
    sdl.Open();
    sdl.PumpInputEvents();
    // Counted after a first pump, so joysticks already plugged in are part of the baseline and the
    // checks are relative to it.
    const size_t before = Names().size();
    const int pad = rv::SdlInput::AttachVirtualGamepad();
    if (pad < 0) GTEST_SKIP() << "SDL offers no virtual joysticks here";
    sdl.PumpInputEvents();
    ASSERT_EQ(Names().size(), before + 1);
    EXPECT_FALSE(Names().back().empty());
    EXPECT_EQ(sdl.controllerCount(), 1);

    ASSERT_TRUE(rv::SdlInput::DetachVirtualGamepad(pad));
    sdl.PumpInputEvents();
    ASSERT_EQ(Names().size(), before + 1);  // the slot stays, empty
    EXPECT_EQ(Names().back(), "");
    EXPECT_EQ(sdl.controllerCount(), 0);

    const int again = rv::SdlInput::AttachVirtualGamepad();
    ASSERT_GE(again, 0);
    sdl.PumpInputEvents();
    EXPECT_EQ(Names().size(), before + 1);  // the empty slot is filled again
    EXPECT_FALSE(Names().back().empty());
    rv::SdlInput::DetachVirtualGamepad(again);
    sdl.PumpInputEvents();
    sdl.Close();
}

// Plugging and pulling a pad reports app events the game's run listens to.
TEST_F(SdlInputTest, HotPlugReportsDeviceEventsWithThePadsLeft) {
    rv::SdlInput sdl;
    sdl.Open();
    sdl.PumpInputEvents();
    std::vector<rv::AppEvent> seen;
    int owner = 0;
    rv::AppEvents::OnAppEvent().Subscribe(&owner, [&](const rv::AppEvent& e) { seen.push_back(e); });
    const int pad = rv::SdlInput::AttachVirtualGamepad();
    if (pad < 0) {
        // The listener holds a reference to the local vector, so it has to be removed on the skip
        // path as well.
        rv::AppEvents::OnAppEvent().UnsubscribeAll(&owner);
        GTEST_SKIP() << "SDL offers no virtual joysticks here";
    }
    sdl.PumpInputEvents();
    rv::SdlInput::DetachVirtualGamepad(pad);
    sdl.PumpInputEvents();
    // Unsubscribing before Close keeps events from closing down out of the list, which must hold
    // exactly two.
    rv::AppEvents::OnAppEvent().UnsubscribeAll(&owner);
    sdl.Close();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].kind, rv::AppEventKind::DeviceAdded);
    EXPECT_TRUE(seen[0].gamepad);
    EXPECT_EQ(seen[0].gamepadsLeft, 1);
    EXPECT_EQ(seen[1].kind, rv::AppEventKind::DeviceRemoved);
    EXPECT_EQ(seen[1].device, seen[0].device);
    EXPECT_TRUE(seen[1].gamepad);
    EXPECT_EQ(seen[1].gamepadsLeft, 0);
}

TEST(SdlInput, KeyNames) {
    // SDL key codes are their characters for printable keys.
    EXPECT_EQ(rv::SdlInput::KeyName('a'), "A");
    EXPECT_EQ(rv::SdlInput::KeyName('z'), "Z");
    EXPECT_EQ(rv::SdlInput::KeyName('7'), "7");
    EXPECT_EQ(rv::SdlInput::KeyName(' '), "Space");
    EXPECT_EQ(rv::SdlInput::KeyName('\r'), "Return");
    EXPECT_EQ(rv::SdlInput::KeyName(27), "Escape");
    // A code with no key behind it gives an empty name.
    EXPECT_EQ(rv::SdlInput::KeyName(-12345), "");
}

}  // namespace
