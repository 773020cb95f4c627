// Choosing the run in the menu scene, in process: buying cars and locations with coins (a
// balance equal to the price buys, too few opens the coin store and back), the progress
// counts for the catalogue sizes, one car per garage visit, the gamepad test's joystick-name
// rules, the first phone-play press choosing the chase view once, and stored indexes out of
// range read as the nearest valid one.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/ui/Text.h"
#include "game/catalog/MenuCatalog.h"
#include "game/content/meshes/CarMeshes.h"
#include "game/core/CoinBank.h"
#include "game/core/GameKeys.h"
#include "game/core/GamePrefs.h"
#include "game/menus/CarSelection.h"
#include "game/menus/GameModeSelection.h"
#include "game/menus/GamePlayModeSelection.h"
#include "game/menus/GarageTurntable.h"
#include "game/menus/LevelSelection.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MenuCardName.h"
#include "game/menus/MenuLevelManager.h"
#include "game/menus/Menus.h"
#include "game/menus/videoUnlockLevel.h"
#include "game/scenes/MainMenuSceneBuilder.h"
#include "tests/game/core/events/SceneFixture.h"

using namespace game;

namespace {

// Plays the player's way through the main menu: pick a car, pick a location, choose phone or VR
// play, and reach a loading overlay. Tests press cards by calling the panels' own methods, then
// compare the stored settings, the coin balance and which panels are up. The Garage and Locations
// helpers load the scene and open a panel; loading again replaces the scene's objects, so pointers
// from an earlier call must not be used afterwards. Menu state, mode flags and the gamepad flags
// are static, so SetUp resets them before any scene is loaded. The remaining tests check catalogue
// parsing, card names and the video unlock panel.
class RunChoiceTest : public gametest::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        GameModeSelection::zombieBool = GameModeSelection::ParkingJam = false;
        GamePlayModeSelection::gamePadConnectBool = GamePlayModeSelection::gamePadConnectCheck = false;
        // Current and previous menu are both reset, since the coin store tests check which menu
        // was recorded as the way back.
        Menus::Set(MenuStates::MainMenu, MenuStates::MainMenu);
        rv::Settings::SetInt(GameKeys::FirstTime, 1);
        Register("MainMenu", MainMenuSceneBuilder::Build);
    }
    void TearDown() override {
        GameModeSelection::zombieBool = GameModeSelection::ParkingJam = false;
        SceneFixture::TearDown();
    }
    // The menu scene with the garage (or the locations) up, as the player reaches it.
    CarSelection* Garage() {
        // The load has to come first: it is what creates the menu that MainMenu::Static refers to
        // in the next line.
        Load("MainMenu");
        MainMenu::Static->CarSelectionPanel->SetActive(true);
        // Gives the freshly opened panel one frame before a test presses its cards.
        Frames(1);
        return CarSelection::Static.Get();
    }
    LevelSelection* Locations() {
        Load("MainMenu");
        MainMenu::Static->LocationSelectionPanel->SetActive(true);
        Frames(1);
        return LevelSelection::Static.Get();
    }
    // Needs the object and all its parents active, which is what the player would see. An empty
    // handle counts as not up.
    static bool Up(const rv::Handle<rv::GameObject>& g) { return g.Get() && g->activeInHierarchy(); }
    // Locks and price rows of cards not on show: their own switch.
    static bool On(const rv::Handle<rv::GameObject>& g) { return g.Get() && g->activeSelf(); }
    // The balance once the menu has paid its first-start coins.
    static void SetBalance(int coins) { CoinBank::Add(coins - CoinBank::Balance()); }
};

TEST_F(RunChoiceTest, ABalanceEqualToThePriceBuysTheCarAndLeavesNothing) {
    // The price is read from the catalogue, so the test holds when prices there change.
    const int price = MenuCatalog::Cars()[2].price;
    CarSelection* garage = Garage();
    ASSERT_NE(garage, nullptr);
    SetBalance(price);
    // Checked before the purchase, so that the lock being off afterwards is known to come from
    // buying.
    EXPECT_TRUE(On(garage->AllPlayers[2].LockImage));
    // One press on a card that is not owned both buys the car and makes it the current one.
    garage->SelectCar(2);
    EXPECT_EQ(CoinBank::Balance(), 0);
    EXPECT_EQ(rv::Settings::GetInt("Car2"), 1);
    EXPECT_EQ(rv::Settings::GetInt(GameKeys::CurrentCar), 2);
    EXPECT_FALSE(On(garage->AllPlayers[2].LockImage));
    EXPECT_FALSE(On(garage->AllPlayers[2].BuyButton));
    // The location selection follows 0.3 s later.
    EXPECT_TRUE(Up(MainMenu::Static->CarSelectionPanel));
    // Longer than the 0.3 s the change of panel takes; the check just above shows that it does not
    // happen at once.
    Seconds(0.4);
    EXPECT_TRUE(Up(MainMenu::Static->LocationSelectionPanel));
    EXPECT_FALSE(Up(MainMenu::Static->CarSelectionPanel));
    EXPECT_EQ(Menus::currentMenu, MenuStates::LocationSelectionPanel);
}

TEST_F(RunChoiceTest, TooFewCoinsOpenTheStoreAndTheNextPressAfterItCounts) {
    const int price = MenuCatalog::Cars()[1].price;
    CarSelection* garage = Garage();
    // One coin short is the closest refused balance; together with the equal balance in the test
    // above it pins down the exact limit.
    SetBalance(price - 1);
    garage->SelectCar(1);
    EXPECT_EQ(CoinBank::Balance(), price - 1);
    // Neither ownership nor choice may be written by a refused press. HasKey shows this, where
    // GetInt would read a missing key as 0.
    EXPECT_FALSE(rv::Settings::HasKey("Car1"));
    EXPECT_FALSE(rv::Settings::HasKey(GameKeys::CurrentCar));
    EXPECT_TRUE(Up(MainMenu::Static->CoinStorePanel));
    EXPECT_FALSE(Up(MainMenu::Static->CarSelectionPanel));
    EXPECT_EQ(Menus::currentMenu, MenuStates::CoinStorePanel);
    // The store records the garage as the previous menu, and the back step raised below leads
    // there.
    EXPECT_EQ(Menus::previousMenu, MenuStates::CarSelectionsPanel);
    // The store's back step returns to the garage; with a coin more the car is bought.
    NoxEvents::OnBackButtonPress.Raise("");
    Frames(1);
    ASSERT_TRUE(Up(MainMenu::Static->CarSelectionPanel));
    CoinBank::Add(1);
    garage->SelectCar(1);
    EXPECT_EQ(rv::Settings::GetInt("Car1"), 1);
    EXPECT_EQ(CoinBank::Balance(), 0);

    // The same for a location: too few coins, the store with the locations as its way back.
    LevelSelection* places = Locations();
    // The car above took the last coins, so this location is refused without setting a balance
    // again.
    places->SelectLocation(3);
    EXPECT_FALSE(rv::Settings::HasKey("Location3"));
    EXPECT_TRUE(Up(MainMenu::Static->CoinStorePanel));
    EXPECT_EQ(Menus::previousMenu, MenuStates::LocationSelectionPanel);
}

TEST_F(RunChoiceTest, OneCarIsTakenPerVisit) {
    CarSelection* garage = Garage();
    // Plenty of coins, so that the refusal of the second press can only come from the limit of one
    // car per visit.
    SetBalance(1000000);
    garage->SelectCar(0);
    // Ignored as a whole: the current car stays 0, Car1 is not written and no coins are taken.
    garage->SelectCar(1);
    EXPECT_EQ(rv::Settings::GetInt(GameKeys::CurrentCar), 0);
    EXPECT_FALSE(rv::Settings::HasKey("Car1"));
    EXPECT_EQ(CoinBank::Balance(), 1000000);
    // The next visit takes a press again.
    MainMenu::Static->CarSelectionPanel->SetActive(false);
    // Closing and reopening the panel clears the mark of the last pick, and it does so without a
    // frame passing before the next press.
    MainMenu::Static->CarSelectionPanel->SetActive(true);
    garage->SelectCar(1);
    EXPECT_EQ(rv::Settings::GetInt("Car1"), 1);
}

TEST_F(RunChoiceTest, TheProgressCountsEndWithEveryItemOwned) {
    CarSelection* garage = Garage();
    SetBalance(100000000);
    const int cars = static_cast<int>(garage->AllPlayers.size());
    ASSERT_EQ(cars, static_cast<int>(MenuCatalog::Cars().size()));
    // Starts at 1 because the first car is owned from the outset and never bought.
    for (int i = 1; i < cars; ++i) {
        // Checked before each purchase, so the flag can appear only with the last one.
        EXPECT_FALSE(GamePrefs::IsSet(GameKeys::UnlockAllCars)) << "before car " << i;
        // Lifts the limit of one car per visit by hand, in place of reopening the panel for each
        // car.
        garage->isCarSelected = false;
        garage->SelectCar(i);
    }
    // Buying all but the first car makes cars - 1 purchases, and the last of them sets the
    // all-owned flag instead of counting. With five cars that is four purchases and a count of 3.
    EXPECT_EQ(rv::Settings::GetInt(GameKeys::UnlockAll), cars - 2);
    EXPECT_EQ(rv::Settings::GetInt(GameKeys::UnlockAllCars), 1);

    LevelSelection* places = Locations();
    const int locations = static_cast<int>(places->LocationTypes.size());
    ASSERT_EQ(locations, static_cast<int>(MenuCatalog::Locations().size()));
    for (int i = 1; i < locations; ++i) {
        EXPECT_FALSE(GamePrefs::IsSet(GameKeys::UnlockAllLocation)) << "before location " << i;
        // Unlike the garage, the locations take press after press here with no mark to clear in
        // between.
        places->SelectLocation(i);
    }
    // The same arithmetic as for the cars: the first location is not bought and the last purchase
    // is not counted.
    EXPECT_EQ(rv::Settings::GetInt(GameKeys::UnlockLoationAll), locations - 2);
    EXPECT_EQ(rv::Settings::GetInt(GameKeys::UnlockAllLocation), 1);
    // Begins at 0 on purpose: the first location, which the loop above never bought, must be
    // stored as owned too.
    for (int i = 0; i < locations; ++i) EXPECT_EQ(rv::Settings::GetInt(LevelSelection::KeyOf(i).c_str()), 1);
}

TEST_F(RunChoiceTest, AnOwnedLocationLoadsItsLevelThroughThePlaySetUp) {
    LevelSelection* places = Locations();
    // The first location is owned from the start, so no balance is set; the press stores the
    // choice and opens the play mode dialog.
    places->SelectLocation(0);
    EXPECT_EQ(rv::Settings::GetInt(GameKeys::CurrentLocation), 0);
    EXPECT_EQ(MenuLevelManager::SceneToLoad(), "Level1");
    ASSERT_TRUE(Up(MainMenu::Static->gameModeGo));
    // Phone play loads through the phone overlay, VR play through the VR one.
    auto* play = MainMenu::Static->gameModeGo->GetComponent<GamePlayModeSelection>();
    play->nonVrGameModeBtnClick();
    // The next button acts on the mode chosen just before. After phone play it goes straight to
    // the overlay; with VR stored it opens the gamepad dialog instead, as the gamepad test shows.
    play->nextBtnClick();
    EXPECT_TRUE(Up(MainMenu::Static->NonVRLoading));
    EXPECT_FALSE(Up(MainMenu::Static->VRLoading));
}

TEST_F(RunChoiceTest, TheFirstPhonePlayPressChoosesTheChaseViewOnce) {
    Load("MainMenu");
    MainMenu::Static->gameModeGo->SetActive(true);
    auto* play = MainMenu::Static->gameModeGo->GetComponent<GamePlayModeSelection>();
    // The view is chosen only while this key is missing, so a leftover one would make the test
    // meaningless.
    ASSERT_FALSE(rv::Settings::HasKey(GameKeys::firstTimeThirdPerson));
    play->nonVrGameModeBtnClick();
    EXPECT_EQ(rv::Settings::GetInt(GameKeys::CameraStatus), 1);
    EXPECT_EQ(rv::Settings::GetInt(GameKeys::firstTimeThirdPerson), 1);
    // A later choice of the cockpit view stays through later presses.
    rv::Settings::SetInt(GameKeys::CameraStatus, 0);
    play->nonVrGameModeBtnClick();
    // The key stored by the first press now keeps the second one from touching the camera view,
    // while the press still stores phone play as the mode.
    EXPECT_EQ(rv::Settings::GetInt(GameKeys::CameraStatus), 0);
    EXPECT_EQ(rv::Settings::GetInt(GameKeys::VrMode), 0);
}

TEST_F(RunChoiceTest, TheGamepadTestFollowsTheJoystickNames) {
    struct Case {
        std::vector<std::string> names;
        int connected;
        const char* text;
    };
    // The result has three values: -1 for an empty list, 0 for a single name that is blank or is
    // uinput-fpc in either spelling, and 1 for a pad. The first two share one text, so the number
    // alone tells them apart.
    const Case cases[] = {
        {{}, -1, "Gamepad DisConnected"},
        {{"UINPUT-FPC"}, 0, "Gamepad DisConnected"},
        {{"uinput-fpc"}, 0, "Gamepad DisConnected"},
        {{""}, 0, "Gamepad DisConnected"},
        {{"Xbox Wireless Controller"}, 1, "GAMEPAD CONNECTED"},
        {{"uinput-fpc", "UINPUT-FPC"}, 1, "GAMEPAD CONNECTED"},  // two devices count as a pad
    };
    for (const Case& c : cases) {
        // The rule works on a plain list of names, so it is tested before any scene or device is
        // involved.
        const auto s = GamePlayModeSelection::JudgeJoysticks(c.names);
        EXPECT_EQ(s.connected, c.connected) << c.names.size();
        EXPECT_STREQ(s.text, c.text) << c.names.size();
    }
    // In the dialog: no pad keeps head tilt with the message; a pad plugged in counts at once.
    Load("MainMenu");
    // Stored before the next button is pressed, since VR play is what makes that button open the
    // gamepad dialog.
    rv::Settings::SetInt(GameKeys::VrMode, 1);
    MainMenu::Static->gameModeGo->SetActive(true);
    auto* play = MainMenu::Static->gameModeGo->GetComponent<GamePlayModeSelection>();
    play->nextBtnClick();
    ASSERT_TRUE(Up(play->GamePadDialogue));
    // Sets the list of names by hand, so the result does not depend on what is plugged into the
    // machine.
    rv::Input::InjectJoystickNames({});
    play->PlayWithGamePad();
    EXPECT_FALSE(GamePlayModeSelection::gamePadConnectBool);
    EXPECT_TRUE(Up(play->noGamePadConnect));
    // The dialog shows a message of its own here, different from the text JudgeJoysticks returns
    // for the same empty list.
    EXPECT_EQ(play->lastStatus, "GAMEPAD NOT CONNECTED");
    EXPECT_TRUE(Up(play->headTickBtn));
    rv::Input::InjectJoystickNames({"Xbox Wireless Controller"});
    play->PlayWithGamePad();
    EXPECT_TRUE(GamePlayModeSelection::gamePadConnectBool);
    EXPECT_TRUE(Up(play->gamepadTickBtn));
    EXPECT_FALSE(Up(play->headTickBtn));
    // Opening the dialog again goes back to head tilt.
    play->nextBtnClick();
    // The choice is reset although the injected pad is still in the list: being connected is not
    // the same as being chosen.
    EXPECT_FALSE(GamePlayModeSelection::gamePadConnectBool);
    EXPECT_TRUE(Up(play->headTickBtn));
}

// A pad plugged in through SDL's own hot-plug path counts at the next press; pulled out, its
// empty slot counts as none.
TEST_F(RunChoiceTest, AHotPluggedPadCountsAtTheNextPress) {
    Load("MainMenu");
    rv::Settings::SetInt(GameKeys::VrMode, 1);
    MainMenu::Static->gameModeGo->SetActive(true);
    auto* play = MainMenu::Static->gameModeGo->GetComponent<GamePlayModeSelection>();
    play->nextBtnClick();
    rv::SdlInput sdl;
    sdl.Open();
    // Pumped once before the names are read, so that devices already attached are in the list.
    sdl.PumpInputEvents();
    // A real device would still be listed after the virtual one is pulled out, and the last checks
    // expect no pad at all. GTEST_SKIP returns from the test, so SDL is closed before it.
    if (!rv::Input::GetJoystickNames().empty()) {
        sdl.Close();
        GTEST_SKIP() << "a real joystick is connected";
    }
    const int pad = rv::SdlInput::AttachVirtualGamepad();
    if (pad < 0) {
        sdl.Close();
        GTEST_SKIP() << "SDL offers no virtual joysticks here";
    }
    // The attach reaches the input's list of names through SDL's event queue, so it has to be
    // pumped before the press.
    sdl.PumpInputEvents();
    play->PlayWithGamePad();
    EXPECT_TRUE(GamePlayModeSelection::gamePadConnectBool);
    EXPECT_EQ(play->lastStatus, "GAMEPAD CONNECTED");
    rv::SdlInput::DetachVirtualGamepad(pad);
    // The same for the removal: without this pump the next press would still see the pad.
    sdl.PumpInputEvents();
    // Goes back to play without a pad first, so the press after it is a fresh attempt and not a
    // repeat of the choice already made.
    play->PlayWithOutGamePad();
    play->PlayWithGamePad();
    EXPECT_FALSE(GamePlayModeSelection::gamePadConnectBool);
    EXPECT_EQ(play->lastStatus, "GAMEPAD NOT CONNECTED");
    sdl.Close();
}

TEST_F(RunChoiceTest, StoredIndexesOutOfRangeReadAsTheNearestValidOne) {
    const int cars = static_cast<int>(MenuCatalog::Cars().size());
    const int locations = static_cast<int>(MenuCatalog::Locations().size());
    struct Case {
        const char* key;
        int stored, count, read;
    };
    // Values above the range fall to count - 1 and negative ones rise to 0: 40 with nine languages
    // reads as 8, and -4 reads as 0. The last case lies inside the range and passes unchanged.
    const Case cases[] = {{GameKeys::CurrentCar, 99, cars, cars - 1},
                          {GameKeys::CurrentCar, -4, cars, 0},
                          {GameKeys::CurrentLocation, 7, locations, locations - 1},
                          {GameKeys::LanguageNumber, 40, 9, 8},
                          {GameKeys::CurrentLocation, 2, locations, 2}};
    for (const Case& c : cases) {
        rv::Settings::SetInt(c.key, c.stored);
        EXPECT_EQ(GamePrefs::NearestIndex(c.key, c.count), c.read) << c.key << " = " << c.stored;
    }
    // The menu scene opens with such values: the garage shows the last car, the overlay
    // would load the last location.
    rv::Settings::SetInt(GameKeys::CurrentCar, 99);
    // Both indexes are stored before the scene is loaded, so the menu itself has to cope with them
    // while it opens.
    rv::Settings::SetInt(GameKeys::CurrentLocation, 99);
    Garage();
    auto* table = MainMenu::Static->CarSelectionPanel->GetComponent<GarageTurntable>();
    EXPECT_EQ(table->shown, cars - 1);
    // The last valid index is locations - 1 and scene numbers are one higher, so the name ends in
    // the number of locations itself.
    EXPECT_EQ(MenuLevelManager::SceneToLoad(), "Level" + std::to_string(locations));
    // The driving scene reads it as the same car: the last one the garage lists.
    EXPECT_EQ(GamePrefs::CurrentCar(), cars - 1);
}

TEST_F(RunChoiceTest, CardNamesCarryTheirIndex) {
    // The name must be the given prefix followed by digits and nothing else. The digits are read
    // as one number, so ModeCard15 gives 15; a missing number, a trailing letter or another prefix
    // gives -1.
    EXPECT_EQ(MenuCardName::IndexOf("CarCard2", "CarCard"), 2);
    EXPECT_EQ(MenuCardName::IndexOf("ModeCard15", "ModeCard"), 15);
    EXPECT_EQ(MenuCardName::IndexOf("CarCard", "CarCard"), -1);
    EXPECT_EQ(MenuCardName::IndexOf("CarCard2x", "CarCard"), -1);
    EXPECT_EQ(MenuCardName::IndexOf("LocationCard1", "CarCard"), -1);
    Load("MainMenu");
    // Cards are found by names built from the catalogue index, so each entry needs its card. The
    // panels are closed after the load, hence the search among inactive objects.
    for (int i = 0; i < static_cast<int>(MenuCatalog::Cars().size()); ++i)
        EXPECT_NE(rv::GameObject::FindIncludingInactive("CarCard" + std::to_string(i)), nullptr) << i;
    for (int i = 0; i < static_cast<int>(MenuCatalog::Locations().size()); ++i)
        EXPECT_NE(rv::GameObject::FindIncludingInactive("LocationCard" + std::to_string(i)), nullptr) << i;
    // Listed one by one because the mode ids checked here do not run without gaps.
    for (int id : {0, 1, 4, 5, 6})
        EXPECT_NE(rv::GameObject::FindIncludingInactive("ModeCard" + std::to_string(id)), nullptr) << id;
}

TEST_F(RunChoiceTest, BadCataloguesAreRejectedWhole) {
    std::vector<MenuCatalogItem> out;
    std::string error;
    EXPECT_TRUE(MenuCatalog::Parse(R"({"cars":[{"name":"A","price":0},{"name":"B","price":10}]})", "cars",
                                   out, error));
    EXPECT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].price, 10);
    // In order: an empty list, a negative price, an item without a name, a file without the
    // requested list, an array at the top level, and text that is not JSON.
    const char* bad[] = {R"({"cars":[]})",
                         R"({"cars":[{"name":"A","price":-1}]})",
                         R"({"cars":[{"price":5}]})",
                         R"({"locations":[{"name":"A"}]})",
                         R"([1,2])",
                         "not json"};
    for (const char* text : bad) {
        // Emptied each time, so that a message found afterwards belongs to this text and not to
        // the one before.
        error.clear();
        EXPECT_FALSE(MenuCatalog::Parse(text, "cars", out, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST_F(RunChoiceTest, ALocationMayNameItsCardsPicture) {
    std::vector<MenuCatalogItem> out;
    std::string error;
    ASSERT_TRUE(MenuCatalog::Parse(
        R"({"locations":[{"name":"A","price":0},{"name":"B","price":5,"picture":"UI_Home"}]})", "locations",
        out, error))
        << error;
    EXPECT_EQ(out[0].picture, "") << "none named: the one painted from its look";
    EXPECT_EQ(out[1].picture, "UI_Home");
    // The picture is optional, but when present it has to be text; the number 3 makes the whole
    // parse fail.
    EXPECT_FALSE(
        MenuCatalog::Parse(R"({"locations":[{"name":"A","price":0,"picture":3}]})", "locations", out, error));
    // The message gives the path to the bad value, with the position in the list counted from 0.
    EXPECT_NE(error.find("locations[0].picture"), std::string::npos) << error;
}

TEST_F(RunChoiceTest, TheVideoUnlockPanelNamesTheNextLevelAndMovesOnWhenWatched) {
    videoUnlockLevel* panel = nullptr;
    rv::GameObject* levels = nullptr;
    Register("Video", [&] {
        levels = rv::GameObject::Create("LevelSelMenu");
        levels->SetActive(false);
        rv::GameObject* g = rv::GameObject::Create("VideoUnlock");
        // Inactive before the component is added, so the panel does not come up until its texts
        // and the level menu are assigned.
        g->SetActive(false);
        panel = g->AddComponent<videoUnlockLevel>();
        panel->infoText = rv::GameObject::Create("Info")->AddComponent<rv::ui::Text>();
        panel->infoText->SetText("Unlock ##### now");
        panel->buttonText = rv::GameObject::Create("Caption")->AddComponent<rv::ui::Text>();
        panel->LevelSelMenu = levels;
    });
    Load("Video");
    // Opening the panel is what fills in both texts, so nothing is checked before this.
    panel->gameObject()->SetActive(true);
    EXPECT_EQ(panel->buttonText->text, "Not Available NOW");  // nothing answers the question
    // Nothing is stored under nextLevel yet, so the panel starts from Level_2 and puts that name
    // in place of the ##### mark.
    EXPECT_EQ(panel->infoText->text, "Unlock Level_2 now");
    panel->OnVideoWatched();
    EXPECT_EQ(rv::Settings::GetInt("Level_2"), 3);
    // The number in the name goes up by one, from Level_2 to Level_3, ready for the next time the
    // panel opens.
    EXPECT_EQ(rv::Settings::GetString("nextLevel"), "Level_3");
    EXPECT_TRUE(levels->activeSelf());
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    // The mark has to return, because the next opening replaces it again with whatever level is
    // then due.
    EXPECT_EQ(panel->infoText->text, "Unlock ##### now");  // the placeholder is back
    // A stored name without a number unlocks nothing and is kept.
    rv::Settings::SetString("nextLevel", "Level_x");
    panel->gameObject()->SetActive(true);
    panel->OnVideoWatched();
    EXPECT_EQ(rv::Settings::GetString("nextLevel"), "Level_x");
    EXPECT_FALSE(rv::Settings::HasKey("Level_x"));
}

}  // namespace
