// The desktop conventions through the executable: a run pauses (its pause panel opens)
// when the player is taken away from it (focus, background, the last pad pulled out),
// and the window keys and resizes keep the UI where touches land. The countdown hands
// over control at 4 s, so the interruptions come at 5 s unless a case says otherwise.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/main/RunnerFixture.h"

namespace {

using nlohmann::json;

class DesktopShell : public rvtest::RunnerFixture {
protected:
    static bool Shown(const json& dump, const std::string& path) {
        return dump["objects"].contains(path) && dump["objects"][path]["active"] == true;
    }
    static int Logged(const json& dump, const std::string& text) {
        return rvtest::CountEvents(dump, "log", text);
    }
};

TEST_F(DesktopShell, LosingTheFocusTheForegroundOrTheLastPadPausesTheRun) {
    struct Case {
        const char* what;
        std::string steps;  // before the end at 6 s
        std::string args;
        bool paused;
        const char* logLine;  // expected once when paused
    };
    const std::vector<Case> cases = {
        {"focus lost", R"({"at":5,"focus":false},)", "", true, "Run paused: focus lost"},
        {"app in the background", R"({"at":5,"background":true},)", "", true, "Run paused: background"},
        {"the only pad unplugged", R"({"at":0.1,"plug":"Pad 1"},{"at":5,"unplug":"Pad 1"},)", "", true,
         "Run paused: gamepad removed"},
        {"one of two pads unplugged", R"({"at":0.1,"gamepads":["Pad 1","Pad 2"]},{"at":5,"unplug":"Pad 2"},)",
         "", false, ""},
        {"focus pause turned off", R"({"at":5,"focus":false},)", "--set PauseOnFocusLoss=i:0", false, ""},
        // The countdown refuses a pause: it is taken when control is handed over...
        {"focus lost in the countdown", R"({"at":1,"focus":false},)", "", true, "Run paused: focus lost"},
        // ... unless the player came back before that.
        {"back before the countdown ends", R"({"at":1,"focus":false},{"at":2,"focus":true},)", "", false, ""},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(dir / "data");  // each case starts with a fresh store
        auto r = Run("[" + c.steps + R"({"at":6,"quit":true}])", "--scene Level1 " + c.args);
        ASSERT_EQ(r.exitCode, 0) << c.what << ": " << r.stderrText;
        EXPECT_EQ(r.dump["game"]["isPaused"], c.paused) << c.what;
        EXPECT_EQ(Shown(r.dump, "Canvas/pauseMenu"), c.paused) << c.what;
        if (c.paused) {
            EXPECT_EQ(Logged(r.dump, c.logLine), 1) << c.what;
            EXPECT_NEAR(r.dump["timeScale"].get<double>(), 1e-5, 1e-7) << c.what;
        }
    }
}

TEST_F(DesktopShell, ThePlayerResumesAfterAFocusPauseAndComingBackDoesNotPauseAgain) {
    auto r = Run(R"([{"at":5,"focus":false},{"at":5.5,"focus":true},{"at":6,"click":"Btn_Resume"},)"
                 R"({"at":7,"quit":true}])",
                 "--scene Level1");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_EQ(r.dump["game"]["isPaused"], false);
    EXPECT_FALSE(Shown(r.dump, "Canvas/pauseMenu"));
    EXPECT_EQ(rvtest::CountEvents(r.dump, "app", "focus lost"), 1);
    EXPECT_EQ(rvtest::CountEvents(r.dump, "app", "focus gained"), 1);
}

// Closing the game mid-run (the window's close button ends the process the way a quit
// step does) keeps what earlier runs credited: every write to the store is committed.
TEST_F(DesktopShell, ClosingMidRunKeepsTheCoinsAlreadyCredited) {
    // A coin, a crash at 5 s, the revive offer runs out: 5 coins credited by about 10 s;
    // then a retry at 11 s starts a second run, which is closed in its countdown.
    auto first =
        Run(R"([{"at":4.5,"call":"ScenarioHooks.AddCoin"},{"at":5,"call":"PlayerCar.DisableController"},)"
            R"({"at":11,"call":"GamePlayManager.Retry"},{"at":14,"quit":true}])",
            "--scene Level1 --set TotalCurrency=i:100");
    ASSERT_EQ(first.exitCode, 0) << first.stderrText;
    EXPECT_EQ(first.dump["settings"]["TotalCurrency"]["value"], 105);
    EXPECT_EQ(rvtest::CountEvents(first.dump, "scene", "Level1"), 2);  // closed in the second run
    auto next = Run(R"([{"at":0.1,"quit":true}])", "--scene Level1");
    ASSERT_EQ(next.exitCode, 0) << next.stderrText;
    EXPECT_EQ(next.dump["settings"]["TotalCurrency"]["value"], 105);
}

// The pause button sits at the top left of the HUD, 64 px in from both edges of the
// 1280x720 reference screen (92 px across), and scales with the screen: after a full-screen
// toggle (1920x1080 here) or a resize, a touch where it now is must press it, and a touch
// where it was must not. Positions are screen pixels, origin bottom left; a portrait window
// shows the game as a 720x405 band.
TEST_F(DesktopShell, FullScreenAndResizesKeepTouchesOnTheButtonsTheyShow) {
    struct Case {
        const char* what;
        std::string change;  // at 5 s
        int x, y;            // the touch at 5.5 s
        bool paused;
    };
    const std::vector<Case> cases = {
        {"window, where it is", "", 64, 656, true},
        {"F11, where it now is", R"({"at":5,"key":"F11"},)", 96, 984, true},
        {"F11, where it was", R"({"at":5,"key":"F11"},)", 64, 656, false},
        {"Alt+Enter, where it now is", R"({"at":4.9,"keydown":"LeftAlt"},{"at":5,"key":"Return"},)", 96, 984,
         true},
        {"F11 twice, back in the window", R"({"at":5,"key":"F11"},{"at":5.2,"key":"F11"},)", 64, 656, true},
        {"portrait window, in the band", R"({"at":5,"resize":[720,1280]},)", 36, 369, true},
        {"portrait window, where it was", R"({"at":5,"resize":[720,1280]},)", 64, 656, false},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(dir / "data");
        const std::string touch = std::to_string(c.x) + "," + std::to_string(c.y);
        auto r = Run("[" + c.change + R"({"at":5.5,"touch":[)" + touch + R"(],"phase":"down"},)" +
                         R"({"at":5.6,"touch":[)" + touch + R"(],"phase":"up"},{"at":6,"quit":true}])",
                     "--scene Level1");
        ASSERT_EQ(r.exitCode, 0) << c.what << ": " << r.stderrText;
        EXPECT_EQ(r.dump["game"]["isPaused"], c.paused) << c.what;
        EXPECT_EQ(Shown(r.dump, "Canvas/pauseMenu"), c.paused) << c.what;
    }
}

}  // namespace
