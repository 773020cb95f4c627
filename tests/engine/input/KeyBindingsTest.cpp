#include <gtest/gtest.h>

#include "engine/core/Settings.h"
#include "engine/input/Input.h"
#include "engine/input/KeyBindings.h"
#include "engine/input/SdlInput.h"
#include "tests/engine/platform/PlatformFixture.h"

namespace {

class KeyBindingsTest : public rvtest::PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        rv::Input::Reset();
        rv::Input::SetAxisMap(rv::InputAxisMap::Defaults());
        rv::KeyBindings::ResetDefaults();
    }
    void TearDown() override {
        rv::KeyBindings::ResetDefaults();
        PlatformFixture::TearDown();
    }
    // SDL's scancodes and keycodes of the keys used here.
    static constexpr int kScanW = 26, kScanZ = 29, kKeyW = 'w', kKeyZ = 'z';
};

// An AZERTY keyboard: the key where a US one has W prints Z; it still accelerates, and the
// key printed W (at US Z) does not.
TEST_F(KeyBindingsTest, KeysAreMatchedByPositionNotByLetter) {
    rv::SdlInput sdl;
    sdl.Key(kScanW, kKeyZ, true);
    EXPECT_TRUE(rv::Input::GetKey("W"));
    EXPECT_FALSE(rv::Input::GetKey("Z"));
    EXPECT_FLOAT_EQ(rv::Input::GetAxisRaw("Race"), 1.0f);
    sdl.Key(kScanW, kKeyZ, false);
    sdl.Key(kScanZ, kKeyW, true);
    EXPECT_FLOAT_EQ(rv::Input::GetAxisRaw("Race"), 0.0f);
    EXPECT_TRUE(rv::Input::GetKey("Z"));
    EXPECT_EQ(rv::SdlInput::ScancodeOf("W"), kScanW);
    EXPECT_EQ(rv::SdlInput::DisplayName("W"), "W");  // headless: our own name
}

TEST_F(KeyBindingsTest, ARebindMovesTheActionAndSilencesTheOldKey) {
    using A = rv::InputAction;
    using R = rv::KeyBindings::Result;
    EXPECT_EQ(rv::KeyBindings::BindKey(A::Accelerate, "I"), R::Bound);
    rv::Input::InjectPressedKey("I", true);
    EXPECT_FLOAT_EQ(rv::Input::GetAxisRaw("Race"), 1.0f);
    rv::Input::InjectPressedKey("I", false);
    rv::Input::InjectPressedKey("W", true);
    EXPECT_FLOAT_EQ(rv::Input::GetAxisRaw("Race"), 0.0f);
    EXPECT_EQ(rv::Settings::GetString("Bind_Accelerate"), "I");

    // Taking another action's key swaps the two.
    A other = A::Count;
    EXPECT_EQ(rv::KeyBindings::BindKey(A::Brake, "I", &other), R::Swapped);
    EXPECT_EQ(other, A::Accelerate);
    EXPECT_EQ(rv::KeyBindings::Key(A::Accelerate), "S");
    EXPECT_EQ(rv::KeyBindings::ToListened("I"), "S");
    EXPECT_EQ(rv::KeyBindings::ToListened("S"), "W");

    for (const char* bad : {"F11", "LeftAlt", "", "NoSuchKey"})
        EXPECT_EQ(rv::KeyBindings::BindKey(A::Boost, bad), R::Refused) << bad;

    // A pad button drives an action too; the pause's default Back then goes quiet.
    EXPECT_EQ(rv::KeyBindings::BindPad(A::Pause, static_cast<int>(rv::ControllerButton::Start)), R::Bound);
    EXPECT_EQ(rv::KeyBindings::PadToListened(rv::ControllerButton::Start), "Escape");
    EXPECT_EQ(rv::KeyBindings::PadToListened(rv::ControllerButton::Back), "");

    rv::KeyBindings::ResetDefaults();
    EXPECT_EQ(rv::KeyBindings::ToListened("W"), "W");
    EXPECT_EQ(rv::KeyBindings::ToListened("I"), "I");
    EXPECT_EQ(rv::KeyBindings::PadToListened(rv::ControllerButton::Back), "Escape");
    EXPECT_FALSE(rv::Settings::HasKey("Bind_Accelerate"));
}

// A stored key that is no key (an edited store) falls back to the default.
TEST_F(KeyBindingsTest, BadStoredBindingsReadAsDefaults) {
    rv::Settings::SetString("Bind_Accelerate", "Banana");
    rv::Settings::SetString("Bind_Brake", "D");  // Right's key: Brake keeps its own
    rv::Settings::SetInt("BindPad_Camera", 99);
    rv::KeyBindings::Load();
    EXPECT_EQ(rv::KeyBindings::Key(rv::InputAction::Accelerate), "W");
    EXPECT_EQ(rv::KeyBindings::Key(rv::InputAction::Right), "D");
    EXPECT_EQ(rv::KeyBindings::Key(rv::InputAction::Brake), "S");
    EXPECT_EQ(rv::KeyBindings::Pad(rv::InputAction::Camera), -1);
}

// The panel's capture: the pressed key neither drives nor is let go under the game's eyes.
TEST_F(KeyBindingsTest, ACapturedKeyNeverReachesTheGame) {
    rv::Input::BeginCapture();
    rv::Input::InjectPressedKey("Escape", true);
    std::string key;
    int pad = -1;
    EXPECT_FALSE(rv::Input::TakeCapture(key, pad));
    rv::Input::InjectPressedKey("Escape", false);
    EXPECT_FALSE(rv::Input::GetKeyDown("Escape"));
    EXPECT_FALSE(rv::Input::GetKeyUp("Escape"));
    ASSERT_TRUE(rv::Input::TakeCapture(key, pad));
    EXPECT_EQ(key, "Escape");
    EXPECT_EQ(pad, -1);
    EXPECT_FALSE(rv::Input::capturing());
}

}  // namespace
