// The whole loop from a plain start (no --scene): the menus choose a mode, a car bought with
// coins and a location, phone play loads the run behind the overlay, the run ends, its menu
// button returns to the main menu, and the coin counter there shows the run's coins. The
// zombie and parking cards load their scenes at once.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/main/RunnerFixture.h"

namespace {

// Drives the game with a timed JSON script of clicks, calls and touches passed to Run, then judges
// it by JSON state. DumpStep entries write state files mid-script, which ReadDump loads once Run
// has returned, while r.dump holds the state at the end. The mid-script files catch what later
// steps replace, such as the loading overlay or the coins of a run before its menu button is
// pressed. Script times are part of each test: a step has to come after the screen it acts on is
// up.
class RunChoiceRun : public rvtest::RunnerFixture {
protected:
    // Parses with exceptions off, so a missing or malformed file gives a discarded value instead
    // of a throw. Check is_object() before indexing the result, as the callers do.
    nlohmann::json ReadDump(const std::string& name) {
        std::ifstream in(dir / name);
        return nlohmann::json::parse(in, nullptr, false);
    }
    // Builds one script entry without separators, so callers join entries with commas themselves.
    // The time is printed with six decimals (3.55 becomes 3.550000), and phase goes in unescaped.
    static std::string Touch(double at, int x, int y, const char* phase) {
        return "{\"at\": " + std::to_string(at) + ", \"touch\": [" + std::to_string(x) + ", " +
               std::to_string(y) + "], \"phase\": \"" + phase + "\"}";
    }
};

TEST_F(RunChoiceRun, ABoughtCarDrivesLevel2AndTheRunsCoinsShowInTheMenu) {
    // 2000 coins buy the second car (its price) and leave the start-up gift of the counter.
    const std::string script =
        R"([{"at":1.0,"click":"Btn_ClosePromo"},{"at":1.2,"click":"Btn_Next"},{"at":1.4,"click":"ModeCard0"},)"
        R"({"at":1.7,"click":"Btn_CarNext"},{"at":1.9,"click":"CarCard1"},{"at":2.5,"click":"LocationCard1"},)"
        R"({"at":2.7,"click":"Btn_PhonePlay"},)" +
        DumpStep(3.0, "loading.json") +
        R"(,{"at":9,"call":"ScenarioHooks.AddCoin"},{"at":9.1,"call":"ScenarioHooks.AddCoin"},)" +
        DumpStep(9.5, "run.json") +
        R"(,{"at":10,"call":"GamePlayManager.MissionEnd"},{"at":12.1,"click":"Btn_Single"},)"
        R"({"at":12.6,"click":"Btn_Menu"},{"at":16,"quit":true}])";
    auto r = Run(script, "--seconds 20 --set FirstTime=i:1 --set TotalCurrency=i:2000 --set Location1=i:1");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;

    const auto loading = ReadDump("loading.json");
    // Taken 0.3 s after Btn_PhonePlay: the menu scene is still the current one, while the chosen
    // level is already named as the one to load.
    ASSERT_TRUE(loading.is_object());
    EXPECT_EQ(loading["scene"], "MainMenu");
    EXPECT_EQ(loading["game"]["menus"]["sceneToLoad"], "Level2");
    EXPECT_EQ(loading["game"]["menus"]["CurrentCar"], 1);
    EXPECT_EQ(loading["game"]["menus"]["CurrentLocation"], 1);
    EXPECT_EQ(loading["game"]["menus"]["GameMode"], 0);
    EXPECT_EQ(loading["settings"]["Car1"]["value"], 1);
    // Read from the dump rather than worked out from 2000, so the check at the end holds whatever
    // the car costs and the start-up gift adds.
    const int afterPurchase = loading["settings"]["TotalCurrency"]["value"].get<int>();

    const auto run = ReadDump("run.json");
    ASSERT_TRUE(run.is_object());
    EXPECT_EQ(run["scene"], "Level2");
    EXPECT_TRUE(run["game"]["gameStarted"].get<bool>());
    EXPECT_FALSE(run["game"]["isFinished"].get<bool>());
    // Dumped after both AddCoin calls and half a second before MissionEnd. The final sum uses this
    // figure, so a coin gained in between would break the equality.
    const int earned = run["game"]["totalCoins"].get<int>();
    EXPECT_GT(earned, 0);

    // Back in the main menu (its panel, state 0) with the run's coins on the counter.
    EXPECT_EQ(r.dump["scene"], "MainMenu");
    EXPECT_EQ(r.dump["game"]["menus"]["currentMenu"], 0);
    EXPECT_TRUE(r.dump["objects"]["Canvas/MainMenu_Panel"]["active"].get<bool>());
    // Checks the saved setting and the text on screen separately: with 500 left and 20 earned,
    // both must read 520.
    EXPECT_EQ(r.dump["settings"]["TotalCurrency"]["value"], afterPurchase + earned);
    EXPECT_EQ(r.dump["objects"]["Canvas/CoinPanel/TotalCurrencytext"]["text"],
              std::to_string(afterPurchase + earned));
}

TEST_F(RunChoiceRun, TheZombieCardLoadsTheZombieRunAtOnceEvenInVrPlay) {
    // No car, location or play button is clicked, so the mode card alone has to start the run,
    // with VrMode already set.
    auto r = Run(
        R"([{"at":1.0,"click":"Btn_ClosePromo"},{"at":1.2,"click":"Btn_Next"},{"at":1.4,"click":"ModeCard5"},)"
        R"({"at":9,"quit":true}])",
        "--seconds 12 --set FirstTime=i:1 --set VrMode=i:1 --autopilot");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_EQ(r.dump["scene"], "ZombieMode");
    EXPECT_TRUE(r.dump["game"]["menus"]["zombieBool"].get<bool>());
    EXPECT_TRUE(r.dump["game"]["gameStarted"].get<bool>());
    EXPECT_TRUE(r.dump["game"].contains("zombies"));
}

// Plays the level twice: the first run only finds where a car stands on screen, the second repeats
// the same opening steps and swipes from that point. This relies on both runs laying the cars out
// alike.
TEST_F(RunChoiceRun, TheParkingCardLoadsTheParkingLevelWhichTakesASwipe) {
    const std::string toParking =
        R"([{"at":1.0,"click":"Btn_ClosePromo"},{"at":1.2,"click":"Btn_Next"},{"at":1.4,"click":"ModeCard6"},)";
    const std::string tap = Touch(3.5, 200, 360, "down") + "," + Touch(3.55, 200, 360, "up");
    auto first = Run(toParking + tap + R"(,{"at":5,"quit":true}])", "--seconds 8 --set FirstTime=i:1");
    ASSERT_EQ(first.exitCode, 0) << first.stderrText;
    ASSERT_EQ(first.dump["scene"], "ParkingJamMode");
    EXPECT_TRUE(first.dump["game"]["menus"]["ParkingJam"].get<bool>());
    // A reference into first.dump, used again for the count at the end, so first has to stay alive
    // and unchanged.
    const auto& cars = first.dump["game"]["parking"]["cars"];
    ASSERT_FALSE(cars.empty());

    // The tutorial car drives out when swiped along its way out (either direction is
    // tried: one of them is free on the first level).
    const int x = cars[0]["screen"][0].get<int>(), y = cars[0]["screen"][1].get<int>();
    std::string script = toParking + tap;
    double t = 5.0;
    for (int d : {-1, 1}) {
        for (bool alongX : {true, false}) {
            // One axis moves per swipe. In order, the offsets are (-120, 0), (0, -120), (120, 0)
            // and (0, 120), starting at 5.0, 5.8, 6.6 and 7.4 s.
            const int dx = alongX ? 120 * d : 0, dy = alongX ? 0 : 120 * d;
            // A swipe is a press, a move to halfway, a move to the full distance and a release
            // there, all within 0.15 s, so it ends well before the next begins.
            script += "," + Touch(t, x, y, "down") + "," + Touch(t + 0.05, x + dx / 2, y + dy / 2, "move") +
                      "," + Touch(t + 0.1, x + dx, y + dy, "move") + "," +
                      Touch(t + 0.15, x + dx, y + dy, "up");
            t += 0.8;
        }
    }
    // After four swipes t is 8.2, so the quit falls at 11.2 s, leaving time for a car to drive out
    // and staying below the 20 second limit.
    auto swiped = Run(script + R"(,{"at":)" + std::to_string(t + 3) + R"(,"quit":true}])",
                      "--seconds 20 --set FirstTime=i:1");
    ASSERT_EQ(swiped.exitCode, 0) << swiped.stderrText;
    EXPECT_EQ(swiped.dump["scene"], "ParkingJamMode");
    EXPECT_LT(swiped.dump["game"]["parking"]["cars"].size(), cars.size())
        << swiped.dump["game"]["parking"].dump();
}

TEST_F(RunChoiceRun, VrPlayGoesThroughTheGamepadDialogToTheVrOverlay) {
    const std::string script =
        R"([{"at":1.0,"click":"Btn_ClosePromo"},{"at":1.2,"click":"Btn_Next"},{"at":1.4,"click":"ModeCard1"},)"
        R"({"at":1.7,"click":"CarCard0"},{"at":2.0,"click":"LocationCard0"},{"at":2.3,"click":"Btn_VrPlay"},)"
        R"({"at":2.6,"click":"Btn_UseGamepad"},{"at":2.9,"click":"Btn_GamepadGo"},)" +
        DumpStep(3.1, "loading.json") + R"(,{"at":6,"quit":true}])";
    struct Case {
        const char* args;
        bool gamepad;  // the dialog's gamepad press found a pad
    };
    // Headless runs see no joysticks; --gamepad stands in for a connected pad.
    for (const Case& c : {Case{"", false}, Case{"--gamepad", true}}) {
        // Both cases write the same loading.json, so each has to be read before the next Run.
        auto r = Run(script, std::string("--seconds 8 --set FirstTime=i:1 ") + c.args);
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        const auto loading = ReadDump("loading.json");
        ASSERT_TRUE(loading.is_object());
        EXPECT_TRUE(loading["objects"]["Canvas/VRLoading"]["active"].get<bool>()) << c.args;
        EXPECT_FALSE(loading["objects"]["Canvas/NonVRLoading"]["active"].get<bool>()) << c.args;
        EXPECT_EQ(loading["game"]["menus"]["GameMode"], 1);
        // The pad changes only this flag: with or without one, the dialog leads on to the VR
        // overlay and Level1.
        EXPECT_EQ(loading["game"]["menus"]["gamePadConnectBool"], c.gamepad) << c.args;
        EXPECT_EQ(r.dump["scene"], "Level1") << c.args;
        // The command line does not set VrMode here, unlike in the zombie test.
        EXPECT_EQ(r.dump["settings"]["VrMode"]["value"], 1);
    }
}

// The coin added at 8 s and the mission end at 9 s give the first run a state to lose, so zero
// coins and an unfinished run afterwards show a fresh start.
TEST_F(RunChoiceRun, RetryReloadsTheChosenRun) {
    const std::string script =
        R"([{"at":1.0,"click":"Btn_ClosePromo"},{"at":1.2,"click":"Btn_Next"},{"at":1.4,"click":"ModeCard0"},)"
        R"({"at":1.7,"click":"CarCard0"},{"at":2.0,"click":"LocationCard0"},{"at":2.3,"click":"Btn_PhonePlay"},)"
        R"({"at":8,"call":"ScenarioHooks.AddCoin"},{"at":9,"call":"GamePlayManager.MissionEnd"},)"
        R"({"at":11,"click":"Btn_Single"},{"at":11.5,"click":"Btn_Retry"},{"at":12.5,"quit":true}])";
    auto r = Run(script, "--seconds 15 --set FirstTime=i:1");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_EQ(r.dump["scene"], "Level1");
    EXPECT_FALSE(r.dump["game"]["isFinished"].get<bool>());
    EXPECT_EQ(r.dump["game"]["totalCoins"], 0);
    // The scene name alone cannot tell a reload from staying put, so the load events are counted.
    EXPECT_EQ(rvtest::CountEvents(r.dump, "scene", "Level1"), 2) << "loaded from the menu, then again";
}

}  // namespace
