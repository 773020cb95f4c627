// The menu scene's small widgets and the settings panel, in process: the scene a loading
// overlay picks, the blinking text's phase, the tap-to-start overlay, and the settings
// panel's steering choice in VR play and its language list.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/GameKeys.h"
#include "game/core/GameLanguages.h"
#include "game/core/events/NoxEvents.h"
#include "game/menus/ControllerSelection.h"
#include "game/menus/GameModeSelection.h"
#include "game/menus/MenuLevelManager.h"
#include "game/menus/Menus.h"
#include "game/menus/SettingDialog.h"
#include "game/menus/Tutorial.h"
#include "game/menus/blinkingText.h"
#include "game/menus/controlSelection.h"
#include "game/scenes/MainMenuSceneBuilder.h"
#include "kits/localization/Localization.h"
#include "kits/localization/RtlTextFixer.h"
#include "tests/game/core/events/SceneFixture.h"

using namespace game;

namespace {

using rv::loc::Localization;

// Exercises the menu widgets in two kinds of scene: the real main menu, and small scenes built by
// hand that hold just the widgets under test. SetUp only registers the builders; each test stores
// its settings and flags first and then loads the scene, because the widgets read them as they
// come up. The Widgets builder fills the pointers kept in the fixture, so these are valid only
// after that load. The mode flags, the restart flag and the language are static state that
// outlives a scene, which is why TearDown puts them back.
class MenuWidgetsTest : public gametest::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        GameModeSelection::zombieBool = GameModeSelection::ParkingJam = false;
        Register("MainMenu", MainMenuSceneBuilder::Build);
        Register("Widgets", [this] {
            rv::GameObject* g = rv::GameObject::Create("Label");
            text = g->AddComponent<rv::ui::Text>();
            blink = g->AddComponent<blinkingText>();
            blink->targettext.push_back(text);
            rv::GameObject* overlay = rv::GameObject::Create("Tutorial");
            rv::GameObject::Create("Hint")->transform()->SetParent(overlay->transform());
            // Starts hidden, so that finding the hint active after the load shows that the overlay
            // switched it on.
            overlay->transform()->GetChild(0)->gameObject()->SetActive(false);
            tutorial = overlay->AddComponent<Tutorial>();
            tutorial->progressFill = rv::GameObject::Create("Fill")->AddComponent<rv::ui::Image>();
            tutorial->progressFill->type = rv::ui::Image::Type::Filled;
        });
    }
    void TearDown() override {
        GameModeSelection::zombieBool = GameModeSelection::ParkingJam = false;
        // A flag left set would hide the tap overlay in the next test that loads it.
        Nox::GameRestart = false;
        Localization::SetLanguage("en");
        SceneFixture::TearDown();
    }
    rv::ui::Text* text = nullptr;
    blinkingText* blink = nullptr;
    Tutorial* tutorial = nullptr;
};

TEST_F(MenuWidgetsTest, TheOverlayLoadsTheChosenLocationOrMode) {
    struct Case {
        int location;
        bool zombie, parking;
        const char* scene;
    };
    // The scene number is the stored index plus one, so index 3 gives Level4. A mode flag
    // overrides the location, and with both flags set the zombie mode wins.
    const Case cases[] = {{0, false, false, "Level1"},
                          {3, false, false, "Level4"},
                          {2, true, true, "ZombieMode"},
                          {1, false, true, "ParkingJamMode"}};
    for (const Case& c : cases) {
        rv::Settings::SetInt(GameKeys::CurrentLocation, c.location);
        GameModeSelection::zombieBool = c.zombie;
        GameModeSelection::ParkingJam = c.parking;
        EXPECT_EQ(MenuLevelManager::SceneToLoad(), c.scene);
    }
}

TEST_F(MenuWidgetsTest, ATextBlinksWithThePhaseOfItsCounter) {
    Load("Widgets");  // start and one frame
    // The counter gains 3 a second, or 3 / 60 = 0.05 a frame, and the load has already run one
    // frame; taking that off gives the value it started from.
    const float start = blink->timeCounter - 3 / 60.0f;
    EXPECT_NEAR(std::fmod(start, 25.0f), 0, 1e-3) << start;
    // The start value is a multiple of 25 from 75 to 175; the extra 0.1 on either side leaves room
    // for float rounding.
    EXPECT_GE(start, 74.9f);
    EXPECT_LE(start, 175.1f);
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        // Shown exactly while the sine is positive. At 3 radians a second a full cycle lasts about
        // 2.1 s, so these 120 frames (2 s) see the text both on and off.
        EXPECT_EQ(text->enabled(), std::sin(blink->timeCounter) > 0);
    }
    // 121 frames: the one run by the load and the 120 of the loop, 6.05 in all.
    EXPECT_NEAR(blink->timeCounter - start, 3 * 121 / 60.0f, 0.01f);
}

TEST_F(MenuWidgetsTest, OneTapFillsTheBarAndStartsTheGameOnTheNextFrame) {
    int starts = 0;
    // Subscribed before the load, so that a start raised too early would be counted as well.
    NoxEvents::OnGameStart.Subscribe(this, [&](const std::string&) { ++starts; });
    Load("Widgets");
    EXPECT_TRUE(tutorial->transform()->GetChild(0)->gameObject()->activeSelf());  // the hint shows
    rv::Input::InjectMouseButton(0, true, {10, 10});
    Frames(1);
    // The frame of the press only fills the bar; the start event and the hiding of the overlay
    // come one frame later.
    EXPECT_EQ(starts, 0);
    EXPECT_FLOAT_EQ(tutorial->progressFill->fillAmount(), 1);
    rv::Input::InjectMouseButton(0, false, {10, 10});
    Frames(1);
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(tutorial->gameObject()->activeSelf());
    // The handler holds a reference to the local count, so it has to be removed before this
    // function returns.
    NoxEvents::OnGameStart.Unsubscribe(this);
}

TEST_F(MenuWidgetsTest, AfterARestartTheTapOverlayNeverShows) {
    // Has to be set before the load, since the overlay reads it while starting.
    Nox::GameRestart = true;
    Load("Widgets");
    EXPECT_FALSE(tutorial->gameObject()->activeSelf());
    // The overlay clears the flag as it uses it, so one restart skips the overlay once.
    EXPECT_FALSE(Nox::GameRestart);
}

TEST_F(MenuWidgetsTest, InVrPlayOnlyTiltCanBeChosenAndThePhoneChoiceIsKept) {
    rv::Settings::SetInt(GameKeys::FirstTime, 1);
    rv::Settings::SetInt(GameKeys::VrMode, 1);
    rv::Settings::SetInt(GameKeys::ControllerType, 1);
    Load("MainMenu");
    // The search includes inactive objects, because the panel is still closed at this point.
    auto* dialog = rv::GameObject::FindObjectOfType<SettingDialog>(true);
    ASSERT_NE(dialog, nullptr);
    dialog->gameObject()->SetActive(true);  // the panel initialises when it first comes up
    // Tilt is lit although the stored type is 1: VR play changes what the panel shows, not what is
    // stored.
    EXPECT_EQ(dialog->TiltImg->sprite, rv::ui::Sprite::Find("UI_ControlOn"));
    EXPECT_EQ(dialog->SteeringImg->sprite, rv::ui::Sprite::Find("UI_ControlOff"));
    EXPECT_FALSE(dialog->BtnArrow->interactable());
    dialog->ControllerTypeSet(0);
    // The press for type 0 is turned away in VR, which leaves the stored 1 for phone play.
    EXPECT_EQ(rv::Settings::GetInt(GameKeys::ControllerType), 1);
    // Back on the phone screen the choice is stored and lit again.
    rv::Settings::SetInt(GameKeys::VrMode, 0);
    dialog->ControllerTypeSet(0);
    EXPECT_TRUE(dialog->BtnArrow->interactable());
    EXPECT_EQ(rv::Settings::GetInt(GameKeys::ControllerType), 0);
    EXPECT_EQ(dialog->ArrowImg->sprite, rv::ui::Sprite::Find("UI_ControlOn"));
}

TEST_F(MenuWidgetsTest, TheLanguageListSwitchesTheMenuAndTheArabicFixers) {
    rv::Settings::SetInt(GameKeys::FirstTime, 1);
    Load("MainMenu");
    auto* dialog = rv::GameObject::FindObjectOfType<SettingDialog>(true);
    ASSERT_NE(dialog, nullptr);
    rv::ui::Text* play =
        rv::GameObject::Find("Canvas/MainMenu_Panel/Btn_Next/Text")->GetComponent<rv::ui::Text>();
    dialog->LanguageChange(GameLanguages::kArabic);
    EXPECT_EQ(rv::Settings::GetInt(GameKeys::LanguageNumber), 2);
    EXPECT_EQ(play->text, "العب");
    ASSERT_FALSE(dialog->arbText.empty());
    // The entries are handles, so each is checked with Get() before use. ASSERT ends the test at
    // an empty one, which is why the later loop can go without that check.
    for (auto& fixer : dialog->arbText) ASSERT_TRUE(fixer.Get() && fixer->fixed());
    dialog->LanguageChange(0);
    Frames(1);
    EXPECT_EQ(play->text, "PLAY");
    for (auto& fixer : dialog->arbText) EXPECT_FALSE(fixer->fixed());
    // A value off the list changes nothing but the flag.
    dialog->LanguageChange(9);
    // The nine languages are numbered 0 to 8, so 9 is one past the end, and the 0 stored by the
    // previous switch remains.
    EXPECT_EQ(rv::Settings::GetInt(GameKeys::LanguageNumber), 0);
    EXPECT_EQ(dialog->flagImgGo->sprite, rv::ui::Sprite::Find("UI_Flag_en"));
}

TEST_F(MenuWidgetsTest, ControlChoicesStoreAtOnceAndTheModesResetOnEveryStart) {
    // Both values differ from what a reset would leave, so the checks after the load can tell a
    // kept setting from a reset one.
    rv::Settings::SetFloat(GameKeys::SteerSpeed, 0.7f);
    rv::Settings::SetInt(GameKeys::SteerMode, 2);
    rv::GameObject* loadingScreen = nullptr;
    controlSelection* controls = nullptr;
    ControllerSelection* chooser = nullptr;
    // The builder captures locals by reference; it may run only while this test does.
    Register("Controls", [&] {
        controls = rv::GameObject::Create("controlSelection")->AddComponent<controlSelection>();
        controls->steerSpeed = rv::GameObject::Create("steerSpeed")->AddComponent<rv::ui::Slider>();
        // The loop runs over the addresses of the fields, so the assignment fills the component's
        // own handles and not copies of them.
        for (auto* h : {&controls->AutoSelector, &controls->manualSelector, &controls->tiltselector,
                        &controls->buttonSelector, &controls->steerselector})
            *h = rv::GameObject::Create("Selector");
        chooser = rv::GameObject::Create("ControllerSelection")->AddComponent<ControllerSelection>();
        loadingScreen = rv::GameObject::Create("LoadingScreen");
        loadingScreen->SetActive(false);
        chooser->LoadingScreen = loadingScreen;
    });
    Load("Controls");
    EXPECT_FLOAT_EQ(controls->steerSpeed->value(), 0.7f);     // kept
    EXPECT_EQ(rv::Settings::GetInt(GameKeys::SteerMode), 0);  // reset
    EXPECT_TRUE(controls->tiltselector->activeSelf());
    EXPECT_FALSE(controls->steerselector->activeSelf());
    controls->SelectThrottleMode(1);
    EXPECT_TRUE(controls->manualSelector->activeSelf());
    EXPECT_FALSE(controls->AutoSelector->activeSelf());
    // No selector belongs to 7, so the tilt highlight from the reset stays lit while the number is
    // stored as given.
    controls->SelectSteerMode(7);  // stored, highlights untouched
    EXPECT_EQ(rv::Settings::GetInt(GameKeys::SteerMode), 7);
    EXPECT_TRUE(controls->tiltselector->activeSelf());
    // Tilt or touch: stored, then the loading screen and no back action.
    NoxButton::ButtonDown.Raise("SomethingElse");
    // The event carries a button name, and one the chooser does not know must not bring up the
    // loading screen.
    EXPECT_FALSE(loadingScreen->activeSelf());
    NoxButton::ButtonDown.Raise("TouchMode");
    EXPECT_EQ(rv::Settings::GetInt(GameKeys::Controller), 1);
    EXPECT_TRUE(loadingScreen->activeSelf());
    EXPECT_EQ(Menus::currentMenu, MenuStates::loading);
}

}  // namespace
