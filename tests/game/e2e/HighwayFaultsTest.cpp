// Faults a new player met on the highway run, each played through the executable: the run
// end's messages, the near-miss points in each view, the car reset, the heading assist, the
// HUD under panels, pausing after a crash, tilt steering from the keyboard and the rate-us
// stars. The countdown takes 4 s (control at 4 s), a crash opens the revive offer 1 s later
// and the offer runs out about 3 s after that, so a crash at 5 s ends the run by 10 s.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/main/RunnerFixture.h"

namespace {

using nlohmann::json;

class HighwayFaults : public rvtest::RunnerFixture {
protected:
    static bool Shown(const json& dump, const std::string& path) {
        return dump["objects"].contains(path) && dump["objects"][path]["active"] == true;
    }
    static const json& Obj(const json& dump, const std::string& path) { return dump["objects"][path]; }
    // A copy of the game's assets with the heading assist switched off.
    std::string AssetsWithoutHeadingAssist() {
        const auto assets = dir / "assets";
        std::filesystem::copy(std::string(ROADVANE_SOURCE_DIR) + "/assets", assets,
                              std::filesystem::copy_options::recursive);
        std::ofstream(assets / "highway" / "HeadingAssist.json") << R"({"enabled": false})";
        return "ROADVANE_ASSETS='" + assets.string() + "'";
    }

    // A phone run with 5 coins whose first crash at 5 s runs out: the double-coins offer is
    // up from about 10 s; at 11 s its watch-video button is pressed with adverts off.
    static std::string ToNoVideoMessage() {
        return R"([{"at":4.5,"call":"ScenarioHooks.AddCoin"},{"at":5,"call":"PlayerCar.DisableController"},)"
               R"({"at":11,"click":"Btn_DoubleCoin"},)";
    }
};

// At the run end the game's time stands still (time scale 0): the no-video message must
// close on real time and must let the finish menu under it work.
TEST_F(HighwayFaults, NoVideoMessageAtTheRunEndClosesAndNeverBlocksTheFinishMenu) {
    struct Case {
        const char* what;
        std::string steps;  // after the watch-video press at 11 s
        bool reloads;       // the finish menu's RETRY went through
        bool messageShown;  // at the last dump
    };
    const std::vector<Case> cases = {
        // RETRY on the finish menu is at (490, 210) of the 1280x720 screen (origin bottom left).
        {"tap RETRY under the message",
         R"({"at":11.3,"touch":[490,210],"phase":"down"},)"
         R"({"at":11.4,"touch":[490,210],"phase":"up"},)",
         true, false},
        {"wait for it", "", false, false},
        {"Escape", R"({"at":11.5,"key":"Escape"},)", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = Run(ToNoVideoMessage() + R"({"at":11.2,"dump":")" + (dir / "up.json").string() + R"("},)" +
                         c.steps + DumpStep(13.6, "end.json") + R"(,{"at":13.7,"quit":true}])",
                     "--scene Level1 --no-ads");
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        auto up = ReadDump("up.json");
        ASSERT_TRUE(Shown(up, "Canvas/RewardErrorDialouge"));
        ASSERT_TRUE(Shown(up, "Canvas/DoubleCoin/finishMenu"));
        EXPECT_EQ(up["timeScale"], 0.0);
        EXPECT_EQ(rvtest::CountEvents(r.dump, "scene", "Level1"), c.reloads ? 2 : 1);
        if (c.reloads) continue;
        auto end = ReadDump("end.json");
        EXPECT_EQ(Shown(end, "Canvas/RewardErrorDialouge"), c.messageShown);
        EXPECT_TRUE(Shown(end, "Canvas/DoubleCoin/finishMenu"));
    }
}

TEST_F(HighwayFaults, NearMissPointsShowInTheActiveViewButNotInVr) {
    struct Case {
        const char* set;
        const char* text;
    };
    const Case cases[] = {{"--set CameraStatus=i:0", "+100"},  // cockpit: the chase camera is off
                          {"--set CameraStatus=i:1", "+100"},
                          {"--set VrMode=i:1", " "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        auto r = Run(R"([{"at":6,"call":"PlayerCar.NearMiss"},)" + DumpStep(6.1, "flash.json") +
                         R"(,{"at":6.2,"quit":true}])",
                     std::string("--scene Level1 ") + c.set);
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        auto d = ReadDump("flash.json");
        EXPECT_EQ(Obj(d, "Canvas/HWY_Viewport")["text"], c.text);
        EXPECT_GE(d["game"]["totalCoins"].get<int>(), 100);  // VR drives at full throttle and picks coins too
    }
}

// By 9 s of full throttle the road at the spawn point has been recycled ahead.
TEST_F(HighwayFaults, ResetPutsTheCarBackOnTheRoadWhereItIs) {
    auto r = Run(R"([{"at":4.2,"keydown":"Up"},{"at":8,"keydown":"Left"},{"at":8.15,"keyup":"Left"},)" +
                     DumpStep(9.5, "before.json") + R"(,{"at":9.5,"click":"Btn_ResetCar"},)" +
                     DumpStep(11, "after.json") + R"(,{"at":11.1,"quit":true}])",
                 "--scene Level1");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    auto before = ReadDump("before.json"), after = ReadDump("after.json");
    const json& was = Obj(before, "PlayerCar");
    const json& car = Obj(after, "PlayerCar");
    ASSERT_GT(was["position"][2].get<double>(), 120.0);
    EXPECT_GT(car["position"][2].get<double>(), was["position"][2].get<double>());  // not back at the spawn
    EXPECT_GT(car["position"][1].get<double>(), 0.0);                               // on the road
    EXPECT_LT(car["position"][1].get<double>(), 2.0);
    const double x = car["position"][0].get<double>();
    double lane = 99;
    for (double l : {-5.25, -1.75, 1.75, 5.25}) lane = std::min(lane, std::abs(x - l));
    EXPECT_LT(lane, 0.5) << x;
    EXPECT_LT(std::abs(car["headingDeg"].get<double>()), 1.0);
    EXPECT_EQ(Obj(after, "GamePlayManager")["crashed"], false);
}

TEST_F(HighwayFaults, ACarBelowTheRoadCrashesAndTheRunEnds) {
    auto r = Run(R"([{"at":4.2,"keydown":"Up"},{"at":6,"call":"ScenarioHooks.DropCar"},)" +
                     DumpStep(7.5, "offer.json") + R"(,{"at":12,"quit":true}])",
                 "--scene Level1");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_TRUE(Shown(ReadDump("offer.json"), "Canvas/RevieDialouge"));
    EXPECT_EQ(Obj(r.dump, "GamePlayManager")["runEnded"], true);
    EXPECT_TRUE(Shown(r.dump, "Canvas/endDialog"));
}

// A short tap turns the car; let go, it is parallel to the road again within half a second.
// A held input turns the car exactly as far as with the assist off.
TEST_F(HighwayFaults, HeadingAssistStraightensATapButLeavesAHeldInputAlone) {
    const std::string tap =
        R"([{"at":4.2,"keydown":"Up"},{"at":8,"keydown":"Left"},{"at":8.15,"keyup":"Left"},)" +
        DumpStep(8.65, "tap.json") + R"(,{"at":8.7,"quit":true}])";
    const std::string hold = R"([{"at":4.2,"keydown":"Up"},{"at":8,"keydown":"Left"},)" +
                             DumpStep(9, "hold.json") + R"(,{"at":9.05,"quit":true}])";
    auto on = Run(tap, "--scene Level1");
    ASSERT_EQ(on.exitCode, 0) << on.stderrText;
    EXPECT_LT(std::abs(Obj(ReadDump("tap.json"), "PlayerCar")["headingDeg"].get<double>()), 1.0);

    const std::string off = AssetsWithoutHeadingAssist();
    auto unassisted = Run(tap, "--scene Level1", off);
    ASSERT_EQ(unassisted.exitCode, 0) << unassisted.stderrText;
    EXPECT_GT(std::abs(Obj(ReadDump("tap.json"), "PlayerCar")["headingDeg"].get<double>()), 3.0);

    ASSERT_EQ(Run(hold, "--scene Level1").exitCode, 0);
    const json heldOn = Obj(ReadDump("hold.json"), "PlayerCar");
    ASSERT_EQ(Run(hold, "--scene Level1", off).exitCode, 0);
    const json heldOff = Obj(ReadDump("hold.json"), "PlayerCar");
    EXPECT_LT(heldOn["headingDeg"].get<double>(), -3.0);
    // The runs differ only in the few hundredths of a degree the assist trimmed before the press.
    EXPECT_NEAR(heldOn["headingDeg"].get<double>(), heldOff["headingDeg"].get<double>(), 1.0);
    EXPECT_NEAR(heldOn["position"][0].get<double>(), heldOff["position"][0].get<double>(), 0.15);
}

// Under the pause panel or a dialog the HUD is dimmed and takes nothing: a reset pressed
// there does not move the car.
TEST_F(HighwayFaults, HudUnderAPanelIsDimmedAndTakesNoInput) {
    struct Case {
        const char* what;
        std::string open;
    };
    const std::vector<Case> cases = {{"pause panel", R"({"at":5,"key":"Escape"},)"},
                                     {"revive offer", R"({"at":5,"call":"PlayerCar.DisableController"},)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Btn_ResetCar is at (64, 550) of the 1280x720 screen.
        auto r = Run(R"([{"at":4.2,"keydown":"Up"},)" + c.open + DumpStep(6.5, "up.json") +
                         R"(,{"at":6.6,"click":"Btn_ResetCar"},{"at":6.7,"touch":[64,550],"phase":"down"},)"
                         R"({"at":6.8,"touch":[64,550],"phase":"up"},)" +
                         DumpStep(7.0, "after.json") + R"(,{"at":7.1,"quit":true}])",
                     "--scene Level1");
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        auto up = ReadDump("up.json"), after = ReadDump("after.json");
        EXPECT_EQ(Obj(up, "Canvas")["blocked"], true);
        EXPECT_LT(Obj(up, "Canvas/HUD")["alpha"].get<double>(), 0.5);
        EXPECT_NEAR(Obj(after, "PlayerCar")["position"][2].get<double>(),
                    Obj(up, "PlayerCar")["position"][2].get<double>(), 0.5);
    }
    // With no panel up the HUD is bright and the mute button shows its state; muted stays
    // muted through a pause and the countdown after it.
    auto r = Run("[" + DumpStep(5, "on.json") + R"(,{"at":5.1,"click":"Btn_Mute"},)" +
                     DumpStep(5.2, "muted.json") + R"(,{"at":5.5,"key":"Escape"},{"at":6,"key":"Escape"},)" +
                     DumpStep(10.5, "resumed.json") +
                     R"(,{"at":10.6,"click":"Btn_Mute"},{"at":10.7,"quit":true}])",
                 "--scene Level1");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    auto on = ReadDump("on.json"), muted = ReadDump("muted.json"), resumed = ReadDump("resumed.json");
    EXPECT_EQ(Obj(on, "Canvas")["blocked"], false);
    EXPECT_EQ(Obj(on, "Canvas/HUD")["alpha"], 1.0);
    EXPECT_EQ(Obj(on, "HWY_MenuHandlerGameplay")["muteIcon"], "on");
    EXPECT_EQ(Obj(muted, "HWY_MenuHandlerGameplay")["muteIcon"], "off");
    EXPECT_EQ(Obj(muted, "HWY_MenuHandlerGameplay")["muted"], true);
    EXPECT_TRUE(Shown(resumed, "Canvas/HUD/gameControllerGO"));  // the countdown has handed back control
    EXPECT_EQ(resumed["masterVolume"], 0.0);
    EXPECT_EQ(Obj(resumed, "HWY_MenuHandlerGameplay")["muteIcon"], "off");
    EXPECT_EQ(Obj(r.dump, "HWY_MenuHandlerGameplay")["muteIcon"], "on");
    EXPECT_EQ(r.dump["masterVolume"], 1.0);
}

// Once the car has crashed the revive offer or the run end follows: a pause then would
// leave its resume countdown over their dialogs, so it is refused.
TEST_F(HighwayFaults, PauseAfterACrashIsRefusedAndNoCountdownCoversTheEnd) {
    auto r = Run(R"([{"at":5,"call":"PlayerCar.DisableController"},{"at":5.5,"key":"Escape"},)" +
                     DumpStep(5.7, "crashed.json") + R"(,{"at":6,"key":"Escape"},{"at":12,"quit":true}])",
                 "--scene Level1");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    auto crashed = ReadDump("crashed.json");
    EXPECT_EQ(crashed["game"]["isPaused"], false);
    EXPECT_FALSE(Shown(crashed, "Canvas/pauseMenu"));
    EXPECT_TRUE(Shown(r.dump, "Canvas/endDialog"));
    EXPECT_FALSE(Shown(r.dump, "Canvas/HUD/countdown"));
}

TEST_F(HighwayFaults, ArrowKeysSteerInTiltMode) {
    auto r = Run(R"([{"at":4.2,"keydown":"Up"},{"at":6,"keydown":"Left"},)" + DumpStep(6.6, "left.json") +
                     R"(,{"at":6.6,"keyup":"Left"},{"at":7,"keydown":"Right"},)" +
                     DumpStep(7.6, "right.json") + R"(,{"at":7.7,"quit":true}])",
                 "--scene Level1 --set ControllerType=i:2");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_FALSE(Shown(ReadDump("left.json"), "Canvas/HUD/gameControllerGO/leftButton"));
    EXPECT_LT(Obj(ReadDump("left.json"), "MobileButtons")["steering"].get<double>(), -1.0);
    EXPECT_GT(Obj(ReadDump("right.json"), "MobileButtons")["steering"].get<double>(), 1.0);
}

// The third phone run end since start offers the rating dialog.
TEST_F(HighwayFaults, RateUsStarsAreStarIconsThatFillToTheChosenStar) {
    auto r = Run(R"([{"at":4.5,"call":"GamePlayManager.MissionEnd"},{"at":5,"call":"GamePlayManager.Retry"},)"
                 R"({"at":9.5,"call":"GamePlayManager.MissionEnd"},{"at":10,"call":"GamePlayManager.Retry"},)"
                 R"({"at":14.5,"call":"GamePlayManager.MissionEnd"},)" +
                     DumpStep(14.6, "offer.json") + R"(,{"at":14.7,"click":"Btn_Star3"},)" +
                     DumpStep(14.8, "three.json") + R"(,{"at":14.9,"quit":true}])",
                 "--scene Level1");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    auto offer = ReadDump("offer.json"), three = ReadDump("three.json");
    const std::string panel = "Canvas/RateUsDialouge/Panel/";
    ASSERT_TRUE(Shown(offer, "Canvas/RateUsDialouge"));
    EXPECT_EQ(Obj(offer, panel + "StarBack")["sprite"], "UI_StarsOff");
    EXPECT_EQ(Obj(offer, panel + "starFillingValue")["sprite"], "UI_StarsOn");
    EXPECT_EQ(Obj(offer, panel + "starFillingValue")["fill"], 0.0);
    for (int i = 1; i <= 5; ++i)
        EXPECT_FALSE(offer["objects"].contains(panel + "Btn_Star" + std::to_string(i) + "/Text"));
    EXPECT_NEAR(Obj(three, panel + "starFillingValue")["fill"].get<double>(), 0.6, 1e-6);
    EXPECT_EQ(Obj(three, panel + "statusText")["text"], "Thanks for your feedback");
}

}  // namespace

// The HUD's mute and the pause panel's sound switch are one switch: muted from the HUD the
// panel shows sound off, and turning it on there unmutes the HUD as well.
TEST_F(HighwayFaults, MuteAndThePauseSoundSwitchShowOneState) {
    auto r = Run(R"([{"at":5,"click":"Btn_Mute"},{"at":5.5,"key":"Escape"},)" + DumpStep(6, "muted.json") +
                     R"(,{"at":6.2,"click":"soundImg"},)" + DumpStep(6.4, "on.json") +
                     R"(,{"at":6.6,"click":"soundImg"},)" + DumpStep(6.8, "off.json") +
                     R"(,{"at":6.9,"quit":true}])",
                 "--scene Level1");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    const std::string sound = "Canvas/pauseMenu/Panel/soundImg";
    auto muted = ReadDump("muted.json"), on = ReadDump("on.json"), off = ReadDump("off.json");
    EXPECT_EQ(Obj(muted, "HWY_MenuHandlerGameplay")["muteIcon"], "off");
    EXPECT_EQ(Obj(muted, sound)["sprite"], "UI_SoundOff");
    EXPECT_EQ(Obj(on, sound)["sprite"], "UI_SoundOn");
    EXPECT_EQ(Obj(on, "HWY_MenuHandlerGameplay")["muteIcon"], "on");
    EXPECT_EQ(on["settings"]["PlayerVolume"]["value"], 0);
    EXPECT_EQ(on["settings"]["Sounds"]["value"], 0);
    EXPECT_EQ(Obj(on, "GamePlayManager")["soundBool"], true);
    // Off from the panel: the effects go quiet and the HUD's button shows it.
    EXPECT_EQ(Obj(off, sound)["sprite"], "UI_SoundOff");
    EXPECT_EQ(Obj(off, "HWY_MenuHandlerGameplay")["muteIcon"], "off");
    EXPECT_EQ(Obj(off, "GamePlayManager")["soundBool"], false);
}
