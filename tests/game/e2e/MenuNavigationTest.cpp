// The menus as a player walks them from a plain launch: every state's back step (the
// device back key and the on-screen back buttons), the coin store's return to where it was
// opened from, the back key ignored while a pop-up is up or a level loads, the first start
// on Spanish and German devices, and the settings' effect in the next driving scene.
#include <string>
#include <vector>

#include "tests/main/RunnerFixture.h"

namespace {

using MenuNavigation = rvtest::RunnerFixture;

// Steps 0.15 s apart from 1.1 s (the menu is up by then); "Esc" is the device back key.
std::string Script(const std::vector<std::string>& steps, bool closePromo = true) {
    std::string s = "[";
    double at = 1.0;
    if (closePromo) s += R"({"at":1.0,"click":"Btn_ClosePromo"},)";
    for (const std::string& step : steps) {
        at += 0.15;
        const std::string when = R"({"at":)" + std::to_string(at) + ",";
        s += when + (step == "Esc" ? R"("key":"Escape"},)" : R"("click":")" + step + R"("},)");
    }
    return s + R"({"at":)" + std::to_string(at + 0.3) + R"(,"quit":true}])";
}

const std::vector<std::string> kToPlaySetup = {"Btn_Next", "ModeCard0", "CarCard0", "LocationCard0"};
std::vector<std::string> Then(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

bool Active(const nlohmann::json& dump, const std::string& panel) {
    const auto& o = dump["objects"]["Canvas/" + panel];
    return o.is_object() && o["active"].get<bool>();
}

TEST_F(MenuNavigation, EveryStateStepsBackAlongItsPath) {
    struct Case {
        const char* what;
        std::vector<std::string> steps;
        int current, previous;
        const char* shown;   // panel active at the end
        const char* hidden;  // panel closed at the end ("" none)
    };
    const std::vector<Case> cases = {
        {"main -> quit", {"Esc"}, 3, 0, "QuitPanel_Normal", "MainMenu_Panel"},
        {"quit -> main", {"Esc", "Esc"}, 0, 0, "MainMenu_Panel", "QuitPanel_Normal"},
        {"quit's no button", {"Btn_Exit", "Btn_No_QuitPanel"}, 0, 0, "MainMenu_Panel", "QuitPanel_Normal"},
        {"modes -> main",
         {"Btn_Next", "Btn_Back_ModeSelection"},
         0,
         0,
         "MainMenu_Panel",
         "GameModeSelectionPanel"},
        {"garage -> modes, even from the main menu",
         {"Btn_Share", "Esc"},
         5,
         0,
         "GameModeSelectionPanel",
         "CarSelectionPanel"},
        {"locations -> garage",
         {"Btn_Next", "ModeCard0", "CarCard0", "Esc"},
         1,
         1,
         "CarSelectionPanel",
         "LocationSelectionPanel"},
        {"play set-up -> locations", Then(kToPlaySetup, {"Btn_Back_GameMode"}), 4, 4,
         "LocationSelectionPanel", "GameModePanel"},
        {"gamepad dialog -> play set-up", Then(kToPlaySetup, {"Btn_VrPlay", "Esc"}), 13, 13, "GameModePanel",
         "GamePadDialogue"},
        {"gamepad dialog's own back", Then(kToPlaySetup, {"Btn_VrPlay", "In_AppBack"}), 13, 13,
         "GameModePanel", "GamePadDialogue"},
        {"settings -> main", {"Btn_Option", "Btn_Back_SettingPanel"}, 0, 0, "MainMenu_Panel", "SettingPanel"},
        {"privacy -> settings",
         {"Btn_Option", "Btn_Privacy", "P.Policy_Panel"},
         12,
         12,
         "SettingPanel",
         "PrivacyPanel"},
        {"store -> main", {"Btn_CoinBg", "Esc"}, 0, 0, "MainMenu_Panel", "CoinStorePanel"},
        {"store -> garage",
         {"Btn_Share", "Btn_CoinStore", "Btn_Back_CoinStore"},
         1,
         1,
         "CarSelectionPanel",
         "CoinStorePanel"},
        {"store -> modes",
         {"Btn_Next", "Btn_CoinBg", "Esc"},
         5,
         5,
         "GameModeSelectionPanel",
         "CoinStorePanel"},
        {"store -> play set-up", Then(kToPlaySetup, {"Btn_CoinStore", "Esc"}), 13, 13, "GameModePanel",
         "CoinStorePanel"},
        {"store -> play set-up -> locations", Then(kToPlaySetup, {"Btn_CoinStore", "Esc", "Esc"}), 4, 13,
         "LocationSelectionPanel", "GameModePanel"},
        {"store -> gamepad dialog", Then(kToPlaySetup, {"Btn_VrPlay", "Btn_CoinBg", "Esc"}), 14, 14,
         "GamePadDialogue", "CoinStorePanel"},
        // Ignored keys: the privacy panel, the reward offer.
        {"privacy holds the key", {"Btn_Option", "Btn_Privacy", "Esc"}, 11, 12, "PrivacyPanel", ""},
        {"reward offer holds the key",
         {"Btn_Menu_VideoAvialable", "Esc"},
         0,
         0,
         "Reward_Offer",
         "QuitPanel_Normal"},
    };
    for (const Case& c : cases) {
        auto r = Run(Script(c.steps), "--set FirstTime=i:1 --set FirsTime=i:1");
        ASSERT_EQ(r.exitCode, 0) << c.what << "\n" << r.stderrText;
        const auto& m = r.dump["game"]["menus"];
        EXPECT_EQ(m["currentMenu"], c.current) << c.what;
        EXPECT_EQ(m["previousMenu"], c.previous) << c.what;
        EXPECT_TRUE(Active(r.dump, c.shown)) << c.what << ": " << c.shown << " not up";
        if (*c.hidden) {
            EXPECT_FALSE(Active(r.dump, c.hidden)) << c.what << ": " << c.hidden << " still up";
        }
    }
}

TEST_F(MenuNavigation, TheBackKeyWaitsWhilePopUpsAreUpOrALevelLoads) {
    // The promotion pop-up of a later start.
    auto promo = Run(Script({"Esc"}, false), "--set FirstTime=i:1 --set FirsTime=i:1");
    ASSERT_EQ(promo.exitCode, 0) << promo.stderrText;
    EXPECT_TRUE(promo.dump["game"]["menus"]["IsPopupShow"].get<bool>());
    EXPECT_EQ(promo.dump["game"]["menus"]["currentMenu"], 0);
    EXPECT_FALSE(Active(promo.dump, "QuitPanel_Normal"));
    // The first start's bonus pop-up; collecting it twice quickly pays once.
    std::filesystem::remove_all(dir / "data");
    auto first = Run(Script({"Esc", "Download_Bouns", "Download_Bouns"}, false), "");
    ASSERT_EQ(first.exitCode, 0) << first.stderrText;
    EXPECT_EQ(first.dump["game"]["menus"]["currentMenu"], 0);
    EXPECT_FALSE(Active(first.dump, "QuitPanel_Normal"));
    EXPECT_EQ(first.dump["settings"]["TotalCurrency"]["value"], 500 + 300);
    // A level loading behind the overlay.
    // (The overlay's bar fills in under half a second: the quit comes 0.1 s after the key.)
    std::string toLoading = Script(Then(kToPlaySetup, {"Btn_PhonePlay", "Esc"}));
    toLoading = toLoading.substr(0, toLoading.rfind(R"({"at":)")) + R"({"at":2.0,"quit":true}])";
    ASSERT_NE(toLoading.find(R"({"at":1.900000,"key":"Escape"})"), std::string::npos) << toLoading;
    auto loading = Run(toLoading, "--set FirstTime=i:1 --set FirsTime=i:1");
    ASSERT_EQ(loading.exitCode, 0) << loading.stderrText;
    EXPECT_EQ(loading.dump["scene"], "MainMenu");
    EXPECT_TRUE(loading.dump["game"]["menus"]["isLevelLoading"].get<bool>());
    EXPECT_EQ(loading.dump["game"]["menus"]["currentMenu"], 2);
    EXPECT_TRUE(Active(loading.dump, "NonVRLoading"));
    // Starting the run brings the location panel up behind the overlay.
    EXPECT_TRUE(Active(loading.dump, "LocationSelectionPanel"));
}

TEST_F(MenuNavigation, AFirstStartTakesTheDevicesLanguageAndKeepsIt) {
    struct Case {
        const char* locale;
        const char* code;
        int number;
        const char* play;  // the play button's caption
    };
    const Case cases[] = {{"es_ES.UTF-8", "es", 8, "JUGAR"},
                          {"de_DE.UTF-8", "de", 4, "SPIELEN"},
                          {"nl_NL.UTF-8", "en", 0, "PLAY"}};
    for (const Case& c : cases) {
        std::filesystem::remove_all(dir / "data");  // a fresh install
        const std::string env = std::string("LANGUAGE= LC_MESSAGES= LANG= LC_ALL=") + c.locale;
        auto r = Run(Script({}, false), "", env);
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        EXPECT_EQ(r.dump["game"]["menus"]["language"], c.code) << c.locale;
        EXPECT_EQ(r.dump["settings"]["LanguageNumber"]["value"], c.number) << c.locale;
        EXPECT_EQ(r.dump["settings"]["ControllerType"]["value"], 0) << c.locale;
        EXPECT_EQ(r.dump["settings"]["VrMode"]["value"], 0) << c.locale;
        EXPECT_EQ(r.dump["objects"]["Canvas/MainMenu_Panel/Btn_Next/Text"]["text"], c.play) << c.locale;
        // The next start on another device language keeps the first start's choice.
        auto again = Run(Script({}), "", "LANGUAGE= LC_MESSAGES= LANG= LC_ALL=fr_FR.UTF-8");
        EXPECT_EQ(again.dump["game"]["menus"]["language"], c.code) << c.locale;
    }
}

TEST_F(MenuNavigation, TheSettingsSwitchesHoldInTheNextDrivingScene) {
    const std::vector<std::string> settings = {"Btn_Option", "Btn_Sound", "Btn_Music",
                                               "Lang_4",     "BtnTilt",   "Btn_Back_SettingPanel"};
    std::string script = Script(Then(Then(settings, kToPlaySetup), {"Btn_PhonePlay"}));
    script.replace(script.rfind(R"("at":)"), std::string::npos, R"("at":8.5,"quit":true}])");
    auto r = Run(script, "--set FirstTime=i:1 --set FirsTime=i:1");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    ASSERT_EQ(r.dump["scene"], "Level1");
    EXPECT_EQ(r.dump["settings"]["Sounds"]["value"], 1);
    EXPECT_EQ(r.dump["settings"]["BG"]["value"], 1);
    EXPECT_EQ(r.dump["settings"]["LanguageNumber"]["value"], 4);
    EXPECT_EQ(r.dump["settings"]["ControllerType"]["value"], 2);
    EXPECT_EQ(r.dump["game"]["menus"]["language"], "de");
    // Music and effects stay off in the city; tilt steering shows its brake, not the arrows.
    EXPECT_EQ(rvtest::CountEvents(r.dump, "sound", "GamePlayBgMusic"), 0);
    EXPECT_EQ(rvtest::CountEvents(r.dump, "sound", "EngineNote"), 0);
    EXPECT_TRUE(r.dump["objects"]["Canvas/HUD/gameControllerGO/TiltBrakeButton"]["active"].get<bool>());
    EXPECT_FALSE(r.dump["objects"]["Canvas/HUD/gameControllerGO/leftButton"]["active"].get<bool>());
}

}  // namespace
