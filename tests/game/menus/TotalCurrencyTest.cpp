// The coin counter: every menu change through the store at once, the shown number counting
// to it over 1.5 s, the first-time grant, and the developer keys.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameKeys.h"
#include "game/menus/TotalCurrency.h"
#include "tests/game/core/events/SceneFixture.h"

using namespace game;

namespace {

// The two pointers belong to the scene of the latest load: every Load("MainMenu") runs the builder
// again and replaces both. The settings store is not part of the scene and carries balance and
// marker from one load to the next, which the tests rely on.
class TotalCurrencyTest : public gametest::SceneFixture {
protected:
    // The lambda runs at each load, not here. It fills the counter's fields after AddComponent has
    // returned, so the counter can use the grant amount and the text only in a later step of the
    // load.
    void SetUp() override {
        SceneFixture::SetUp();
        Register("MainMenu", [this] {
            rv::GameObject* canvas = rv::GameObject::Create("Canvas");
            canvas->AddComponent<rv::ui::Canvas>();
            text = rv::ui::RectTransform::CreateUiObject("TotalCurrencytext", canvas->transform())
                       ->AddComponent<rv::ui::Text>();
            counter = rv::GameObject::Create("TotalCurrency")->AddComponent<TotalCurrency>();
            counter->firstTimeCash = 500;
            counter->TotalCurrencytext = text;
        });
    }
    int Stored() const { return rv::Settings::GetInt(GameKeys::TotalCurrency); }
    // std::stoi throws on text that does not start with a number, so this works only after a load
    // in which the counter has written its text.
    int Shown() const { return std::stoi(text->text); }
    TotalCurrency* counter = nullptr;
    rv::ui::Text* text = nullptr;
};

TEST_F(TotalCurrencyTest, TheFirstTimeGrantIsGivenOncePerInstallation) {
    Load("MainMenu");
    EXPECT_EQ(Stored(), 500);
    EXPECT_EQ(text->text, "500");
    EXPECT_EQ(rv::Settings::GetInt(GameKeys::ONETIMECASH), 1);
    // Two more loads with the marker at 1 must leave 500; a repeated grant would show as 1000 or
    // 1500.
    Load("MainMenu");
    Load("MainMenu");
    EXPECT_EQ(Stored(), 500);
    // A store without the marker (a new installation) grants again.
    rv::Settings::DeleteAll();
    Load("MainMenu");
    EXPECT_EQ(Stored(), 500);
}

TEST_F(TotalCurrencyTest, StartsTheMenuMusicOnlyWhenMusicIsOnAndRunsAtFullSpeed) {
    std::vector<std::string> loops;
    NoxEvents::PlayLoopSound.Subscribe(this, [&](const std::string& n) { loops.push_back(n); });
    // An almost stopped clock, as a paused game could leave behind; loading the menu has to set it
    // back to 1.
    rv::Time::SetTimeScale(0.00001f);
    Load("MainMenu");
    EXPECT_EQ(rv::Time::TimeScale(), 1);
    rv::Settings::SetInt(GameKeys::BG, 1);
    Load("MainMenu");
    // Comparing the whole list also proves that the first load, with BG not yet set, asked for no
    // music.
    EXPECT_EQ(loops, std::vector<std::string>{"MainMenuMusic"});
    // The handler holds a reference to the local vector, so it must be gone before the test
    // returns.
    NoxEvents::PlayLoopSound.Unsubscribe(this);
}

TEST_F(TotalCurrencyTest, APurchaseCountsDownFromTheOldBalanceAndStoresTheNewOneAtOnce) {
    // With the marker already set, the 500 grant stays out of the sums below.
    rv::Settings::SetInt(GameKeys::ONETIMECASH, 1);
    rv::Settings::SetInt(GameKeys::TotalCurrency, 3000);
    Load("MainMenu");
    counter->CountSubtract(1200);
    EXPECT_EQ(Stored(), 1800);
    EXPECT_EQ(Sounds("CoinIncrement"), 0);  // no sound player here; the request is the hub's
    EXPECT_TRUE(TotalCurrency::cashCounterBool);
    // One frame is enough to leave 3000 but must not reach 1800, so the number counts instead of
    // jumping.
    Frames(1);
    const int first = Shown();
    EXPECT_LT(first, 3000);
    EXPECT_GT(first, 1800);
    int last = first;
    // The flag ends the loop when the count is done; the limit of 120 frames keeps a count that
    // never finishes from hanging the test.
    for (int i = 0; i < 120 && TotalCurrency::cashCounterBool; ++i) {
        Frames(1);
        EXPECT_LE(Shown(), last);  // never turns back
        last = Shown();
    }
    EXPECT_EQ(Shown(), 1800);
    EXPECT_FALSE(TotalCurrency::cashCounterBool);
}

TEST_F(TotalCurrencyTest, ASecondChangeRestartsTheCountFromTheStoredBalance) {
    rv::Settings::SetInt(GameKeys::ONETIMECASH, 1);
    rv::Settings::SetInt(GameKeys::TotalCurrency, 100);
    Load("MainMenu");
    counter->CountAdd(1000);
    Frames(10);
    // The first count (100 to 1100) must still be running here, or the next call would not be a
    // restart.
    ASSERT_LT(Shown(), 1100);
    counter->CountAdd(500);
    EXPECT_EQ(counter->score, 1100);  // the balance stored at that moment
    EXPECT_EQ(counter->scoretemp, 1600);
    EXPECT_EQ(TotalCurrency::lerp, 0);
    // Although the shown number was below 1100 before the second change, it continues from the
    // stored 1100 and never from where it stood.
    Frames(1);
    EXPECT_GE(Shown(), 1100);
    // Slightly longer than the 1.5 s of a full count, measured from the restart.
    Seconds(1.6);
    EXPECT_EQ(Shown(), 1600);
    EXPECT_EQ(Stored(), 1600);
}

TEST_F(TotalCurrencyTest, SpendingPlaysTheCoinSound) {
    rv::Settings::SetInt(GameKeys::ONETIMECASH, 1);
    Load("MainMenu");
    std::vector<std::string> sounds;
    NoxEvents::PlaySingleShotSound.Subscribe(this, [&](const std::string& n) { sounds.push_back(n); });
    counter->AddCurrency(50);
    counter->SubtractCurrency(20);
    // One entry for two calls: adding is silent. Both calls also write the text at once, since no
    // frame runs before it is read: 0 + 50 - 20 = 30.
    EXPECT_EQ(sounds, std::vector<std::string>{"CoinIncrement"});
    EXPECT_EQ(TotalCurrency::getCurrencyCount(), 30);
    EXPECT_EQ(text->text, "30");
    NoxEvents::PlaySingleShotSound.Unsubscribe(this);
}

TEST_F(TotalCurrencyTest, DeveloperKeysDoNothingOutsideDeveloperMode) {
    Load("MainMenu");
    // A witness for Q: erasing the store would take this entry with it.
    rv::Settings::SetInt(GameKeys::CarPrefix + std::string("3"), 1);
    for (const char* key : {"P", "Q"}) {
        // Each key is held for one frame and released for one, so the counter gets a frame in
        // which to see the press.
        rv::Input::InjectKey(key, true);
        Frames(1);
        rv::Input::InjectKey(key, false);
        Frames(1);
    }
    counter->ClearCurrency();
    EXPECT_EQ(Stored(), 500);
    EXPECT_EQ(rv::Settings::GetInt("Car3"), 1);
    EXPECT_EQ(rv::Settings::GetInt(GameKeys::ONETIMECASH), 1);
}

TEST_F(TotalCurrencyTest, InDeveloperModePAddsCoinsAndQErasesTheStore) {
    DeveloperMode::Set(true);
    Load("MainMenu");
    rv::Input::InjectKey("P", true);
    Frames(1);
    rv::Input::InjectKey("P", false);
    // The 500 of the first-time grant plus 100000 for one press of P.
    EXPECT_EQ(Stored(), 100500);
    rv::Settings::SetInt("Car3", 1);
    rv::Input::InjectKey("Q", true);
    Frames(1);
    rv::Input::InjectKey("Q", false);
    EXPECT_FALSE(rv::Settings::HasKey("Car3"));
    // The marker goes with the rest of the store, so the next menu load would grant the first-time
    // coins again.
    EXPECT_FALSE(rv::Settings::HasKey(GameKeys::ONETIMECASH));
    EXPECT_EQ(text->text, "0");
}

TEST(DeveloperModeSwitch, OnlyTheDeveloperSwitchTurnsItOn) {
    // The mode is static and shared by all tests of the process, so it is switched off before and
    // after.
    DeveloperMode::Set(false);
    DeveloperMode::ApplyCommandLine({"--gamepad"});
    EXPECT_FALSE(DeveloperMode::enabled());
    DeveloperMode::ApplyCommandLine({"--gamepad", "--developer"});
    EXPECT_TRUE(DeveloperMode::enabled());
    DeveloperMode::Set(false);
}

}  // namespace
