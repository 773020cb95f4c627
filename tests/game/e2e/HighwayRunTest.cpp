// Whole highway runs through the executable: a script of timed steps plays a location
// scene headless and the dump (and dumps taken mid-run) are checked. The countdown takes
// 4 s of game time (3, 2, 1, GO!), a crash opens the revive offer 1 s later and the offer
// runs out about 3 s after that.
#include <fstream>
#include <string>

#include "tests/main/RunnerFixture.h"

namespace {

// Helpers shared by the tests below: they build steps for the timed script and read the resulting
// JSON without failing on an absent object.
class HighwayRun : public rvtest::RunnerFixture {
protected:
    // Gives the full path a script's dump step writes to; ReadDump later takes the bare file name.
    std::string DumpPath(const std::string& name) { return (dir / name).string(); }
    // Looks only at the object's own active flag, not at its parents'. A path absent from the dump
    // counts as not shown, so false means either inactive or absent.
    static bool Shown(const nlohmann::json& dump, const std::string& path) {
        return dump["objects"].contains(path) && dump["objects"][path]["active"] == true;
    }
    // An absent object and an object without a text both give an empty string, so a comparison
    // with a real caption fails instead of throwing.
    static std::string Text(const nlohmann::json& dump, const std::string& path) {
        return dump["objects"].contains(path) ? dump["objects"][path].value("text", "") : "";
    }
    // Crash at `at`, then let the revive offer run out: the run is over 5 s later.
    static std::string CrashAndExpire(double at) {
        // Returns one bare step, without brackets or commas, which the caller must supply. It only
        // triggers the crash; the script must itself run on long enough for the offer to expire.
        return R"({"at":)" + std::to_string(at) + R"(,"call":"PlayerCar.DisableController"})";
    }
};

TEST_F(HighwayRun, ClockReadsOneMinuteAfterThirtySecondsOfGameTime) {
    // The expected reading fits two clock seconds per game second counted from the scene's start,
    // countdown included: 30.2 s gives 60.4, shown as 00:01:00.
    auto r = Run(R"([{"at":30.2,"dump":")" + DumpPath("at30.json") + R"("},{"at":30.3,"quit":true}])",
                 "--scene Level1");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    auto d = ReadDump("at30.json");
    EXPECT_EQ(Text(d, "Canvas/HUD/ClockPanel/timeCountText"), "00:01:00");
    EXPECT_EQ(d["game"]["isPaused"], false);
    EXPECT_EQ(r.dump["scene"], "Level1");
}

TEST_F(HighwayRun, CountsDownThenHandsOverControlASecondAfterGo) {
    std::string script = "[";
    const char* names[] = {"c0", "c1", "c2", "c3", "c4"};
    // Dumps at 0.5, 1.5, 2.5, 3.5 and 4.5 s fall in the middle of each one-second stage, so a
    // frame's difference in timing cannot change the caption read.
    for (int i = 0; i < 5; ++i)
        script += R"({"at":)" + std::to_string(0.5 + i) + R"(,"dump":")" +
                  DumpPath(std::string(names[i]) + ".json") + R"("},)";
    script += R"({"at":5,"quit":true}])";
    auto r = Run(script, "--scene Level2");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    const char* expected[] = {"3", "2", "1", "GO!"};
    for (int i = 0; i < 4; ++i) {
        auto d = ReadDump(std::string(names[i]) + ".json");
        EXPECT_EQ(Text(d, "Canvas/HUD/countdown"), expected[i]) << i;
        EXPECT_TRUE(Shown(d, "Canvas/HUD/countdown")) << i;
        EXPECT_FALSE(Shown(d, "Canvas/HUD/gameControllerGO")) << i;
    }
    // Taken at 4.5 s, half a second after the countdown has ended.
    auto after = ReadDump("c4.json");
    EXPECT_FALSE(Shown(after, "Canvas/HUD/countdown"));
    EXPECT_TRUE(Shown(after, "Canvas/HUD/gameControllerGO"));
    // Must stop here on null, because the next line converts the player's path to a string.
    ASSERT_FALSE(after["game"]["player"].is_null());
    const std::string car = after["game"]["player"]["path"];
    EXPECT_EQ(after["objects"][car]["canControl"], true);
}

TEST_F(HighwayRun, EscapeDuringTheCountdownDoesNotPauseButAfterwardsItDoes) {
    // The first Escape falls inside the countdown and the second one second after it, so the same
    // key is tried on both sides of the handover.
    auto r = Run(R"([{"at":1.0,"key":"Escape"},{"at":1.5,"dump":")" + DumpPath("early.json") +
                     R"("},{"at":5.0,"key":"Escape"},{"at":5.5,"quit":true}])",
                 "--scene Level3");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    auto early = ReadDump("early.json");
    EXPECT_EQ(early["game"]["isPaused"], false);
    EXPECT_FALSE(Shown(early, "Canvas/pauseMenu"));
    EXPECT_EQ(r.dump["game"]["isPaused"], true);
    EXPECT_TRUE(Shown(r.dump, "Canvas/pauseMenu"));
    // A pause slows time to 1e-5 rather than stopping it; the 1e-7 tolerance would reject a scale
    // of exactly 0.
    EXPECT_NEAR(r.dump["timeScale"].get<double>(), 1e-5, 1e-7);
}

TEST_F(HighwayRun, FirstCrashOffersARevivalThatRunsOutAndEndsTheRun) {
    // The crash at 5 s opens the offer at about 6 s, so the dump at 6.5 s catches it open. It
    // expires at about 9 s, well before the quit at 11 s.
    auto r = Run("[" + CrashAndExpire(5.0) + R"(,{"at":6.5,"dump":")" + DumpPath("offer.json") +
                     R"("},{"at":11,"quit":true}])",
                 "--scene Level4 --set TotalCurrency=i:120");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    auto offer = ReadDump("offer.json");
    EXPECT_TRUE(Shown(offer, "Canvas/RevieDialouge"));
    // Already true while the offer is open, so this flag alone does not tell that the run is over.
    EXPECT_EQ(offer["game"]["isFinished"], true);
    EXPECT_EQ(offer["game"]["reviveChances"], 1);
    // Expired: the offer is gone, and with no coins the plain end dialog shows the balance.
    EXPECT_FALSE(Shown(r.dump, "Canvas/RevieDialouge"));
    EXPECT_TRUE(Shown(r.dump, "Canvas/endDialog"));
    EXPECT_FALSE(Shown(r.dump, "Canvas/DoubleCoin"));
    EXPECT_EQ(r.dump["settings"]["TotalCurrency"]["value"], 120);
    EXPECT_EQ(Text(r.dump, "Canvas/endDialog/Panel/score1Text"), "120");
    EXPECT_EQ(r.dump["game"]["totalCoins"], 0);
}

TEST_F(HighwayRun, FortyCoinRunAddsFortyAndOffersToDoubleThem) {
    std::string script = "[";
    // Eight calls from 4.5 to 5.2 s, after control is handed over and before the crash at 6 s. The
    // expected total of 40 means five coins a call.
    for (int i = 0; i < 8; ++i)
        script += R"({"at":)" + std::to_string(4.5 + 0.1 * i) + R"(,"call":"ScenarioHooks.AddCoin"},)";
    script += CrashAndExpire(6.0) + R"(,{"at":12,"quit":true}])";
    auto r = Run(script, "--scene Level1 --set TotalCurrency=i:100");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_EQ(r.dump["game"]["totalCoins"], 40);
    // The starting 100 plus the run's 40: the coins are banked although the doubling offer has not
    // been answered.
    EXPECT_EQ(r.dump["settings"]["TotalCurrency"]["value"], 140);
    EXPECT_TRUE(Shown(r.dump, "Canvas/DoubleCoin"));
    EXPECT_FALSE(Shown(r.dump, "Canvas/endDialog"));
}

TEST_F(HighwayRun, TheThirdRunEndShowsTheRateUsDialog) {
    // Three runs in one process: crash, let the offer run out, retry from the end dialog.
    std::string script = "[";
    for (int run = 0; run < 3; ++run) {
        // Each run gets an 11 s slot. Retry is clicked at 10.8 s, 0.2 s before the next slot, so
        // the next crash comes about 5.2 s into the reloaded scene, past its 4 s countdown.
        const double t0 = run * 11.0;
        script += CrashAndExpire(t0 + 5.0) + ",";
        script += R"({"at":)" + std::to_string(t0 + 10.5) + R"(,"dump":")" +
                  DumpPath("end" + std::to_string(run) + ".json") + R"("},)";
        if (run < 2) script += R"({"at":)" + std::to_string(t0 + 10.8) + R"(,"click":"Btn_Retry"},)";
    }
    script += R"({"at":33.5,"quit":true}])";
    auto r = Run(script, "--scene Level2");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    for (int run = 0; run < 3; ++run) {
        auto d = ReadDump("end" + std::to_string(run) + ".json");
        // On the third run end the rating dialog stands in place of the end dialog, hence the
        // opposite conditions.
        EXPECT_EQ(Shown(d, "Canvas/RateUsDialouge"), run == 2) << run;
        EXPECT_EQ(Shown(d, "Canvas/endDialog"), run < 2) << run;
    }
    // The first load plus two retries.
    EXPECT_EQ(rvtest::CountEvents(r.dump, "scene", "Level2"), 3);
}

TEST_F(HighwayRun, MenuButtonLoadsTheMenuScene) {
    // The crash at 5 s has led to the end dialog by 10 s, so its menu button is there to click at
    // 10.5 s.
    auto r = Run(
        CrashAndExpire(5.0).insert(0, "[") + R"(,{"at":10.5,"click":"Btn_Menu"},{"at":11.5,"quit":true}])",
        "--scene Level3");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_EQ(rvtest::CountEvents(r.dump, "scene", "MainMenu"), 1) << r.dump["events"].dump();
    EXPECT_EQ(r.dump["scene"], "MainMenu");
}

TEST_F(HighwayRun, GameSectionDescribesTheRun) {
    // Quits inside the countdown, so the section must be complete before the player has control.
    auto r = Run(R"([{"at":2,"quit":true}])", "--scene Level4");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    const auto& g = r.dump["game"];
    for (const char* key : {"totalCoins", "reviveChances"}) EXPECT_TRUE(g[key].is_number_integer()) << key;
    for (const char* key : {"isPaused", "isFinished", "gameStarted"}) EXPECT_TRUE(g[key].is_boolean()) << key;
    EXPECT_TRUE(g["speedKmh"].is_number());
    ASSERT_TRUE(g["player"].is_object());
    // The path must be a key of the dump's objects, since other tests use it to look up the car.
    EXPECT_TRUE(r.dump["objects"].contains(g["player"]["path"].get<std::string>()));
    EXPECT_EQ(g["player"]["position"].size(), 3u);
    EXPECT_TRUE(g["traffic"].is_array());
}

TEST_F(HighwayRun, DesktopKeysPressTheOnScreenControls) {
    // No key is released, so all four are still down in the final dump at 7.3 s.
    auto r = Run(R"([{"at":4.2,"keydown":"W"},{"at":7.0,"keydown":"Space"},{"at":7.0,"keydown":"LeftShift"},
                     {"at":7.0,"keydown":"Left"},{"at":7.3,"quit":true}])",
                 "--scene Level1");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    const std::string pad = "Canvas/HUD/gameControllerGO/";
    for (const char* b : {"gasButton", "handbrakeButton", "NOSButton", "leftButton"})
        EXPECT_EQ(r.dump["objects"][pad + b]["pressed"], 1.0) << b;
    // Shows that Space works the handbrake and not the ordinary brake.
    EXPECT_EQ(r.dump["objects"][pad + "brakeButton"]["pressed"], 0.0);
    EXPECT_GT(r.dump["game"]["speedKmh"].get<double>(), 30.0);  // the gas key drove the car
    EXPECT_GT(r.dump["game"]["player"]["position"][2].get<double>(), 10.0);
}

}  // namespace

// The autopilot (demos, benchmarks, soaks) drives headless as it does in a window: two
// minutes through the traffic of every location without a crash, seeded as the reported
// runs that ended about 15 s in, 400 m down the road.
TEST_F(HighwayRun, TheAutopilotDrivesTwoMinutesThroughTrafficWithoutACrashInEveryLocation) {
    for (int location = 1; location <= 4; ++location) {
        const std::string scene = "Level" + std::to_string(location);
        // The script is empty and has no quit step; the seconds switch bounds the run.
        auto r = Run("[]", "--scene " + scene + " --autopilot --seed 7 --seconds 120");
        ASSERT_EQ(r.exitCode, 0) << scene << ": " << r.stderrText;
        const auto& g = r.dump["game"];
        EXPECT_EQ(rvtest::CountEvents(r.dump, "sound", "Crash"), 0) << scene;
        EXPECT_EQ(g["isFinished"], false) << scene;
        // Over 120 s this asks for an average of just 10 m/s, enough to catch a car that avoids
        // crashing by standing still.
        EXPECT_GT(g["player"]["position"][2].get<double>(), 1200.0)
            << scene << ": the car hardly got anywhere";
        int active = 0;
        // Adds 1 for each active entry; the list can hold inactive ones, so its size would not
        // prove there was traffic.
        for (const auto& t : g["traffic"]) active += t["active"] == true;
        EXPECT_GE(active, 4) << scene << ": no traffic to drive through";
    }
}
