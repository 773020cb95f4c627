#include <gtest/gtest.h>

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

TEST(SdlInput, KeyNames) {
    // SDL key codes are their characters for printable keys.
    EXPECT_EQ(rv::SdlInput::KeyName('a'), "A");
    EXPECT_EQ(rv::SdlInput::KeyName('z'), "Z");
    EXPECT_EQ(rv::SdlInput::KeyName('7'), "7");
    EXPECT_EQ(rv::SdlInput::KeyName(' '), "Space");
    EXPECT_EQ(rv::SdlInput::KeyName('\r'), "Return");
    EXPECT_EQ(rv::SdlInput::KeyName(27), "Escape");
    EXPECT_EQ(rv::SdlInput::KeyName(-12345), "");
}

}  // namespace
