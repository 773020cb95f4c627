// A parking level won by the runner's touch swipes, started with --scene ParkingJamMode on a
// fresh store (the player's current level is the first): a tap starts the level, each car of
// the solver's shortest solution is swiped where the first dump shows it, and the level is won,
// paid on the win-screen tap and followed by the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "game/modes/parking/LevelDatabase.h"
#include "game/modes/parking/LevelGenerator.h"
#include "game/modes/parking/LevelSolver.h"
#include "game/modes/parking/Placement.h"
#include "tests/main/RunnerFixture.h"

using namespace game;

namespace {

// How a run reaches the first parking level: started straight into the scene, or from a plain
// launch through the menu's parking card (the way a player comes).
struct ParkingStart {
    const char* name;
    std::string prefix;  // script steps before the level's own, each followed by a comma
    std::string args;
    double t0;  // when the level is on screen, s
};

class ParkingRunTest : public rvtest::RunnerFixture, public ::testing::WithParamInterface<ParkingStart> {};

std::string Touch(double at, int x, int y, const char* phase) {
    return "{\"at\": " + std::to_string(at) + ", \"touch\": [" + std::to_string(x) + ", " +
           std::to_string(y) + "], \"phase\": \"" + phase + "\"}";
}

}  // namespace

TEST_P(ParkingRunTest, TheFirstLevelIsWonBySwipesAndPaysOnTheWinTap) {
    const ParkingStart& start = GetParam();
    rv::Log::SetQuiet(true);
    const LevelDatabase db =
        LevelDatabase::LoadFile(std::string(ROADVANE_SOURCE_DIR) + "/assets/parking/levels.json");
    ASSERT_GE(db.Count(), 1);
    const Level& level = db.levels[0];
    const SolveResult solution = LevelSolver::Solve(level);
    ASSERT_TRUE(solution.solved);
    ASSERT_EQ(solution.moves, static_cast<int>(level.movableObjects.size()))
        << "every swipe drives a car out";

    // Where the cars show once the level has started.
    const double t0 = start.t0;
    const std::string tap = Touch(t0 + 0.5, 200, 360, "down") + "," + Touch(t0 + 0.55, 200, 360, "up");
    rvtest::RunResult first =
        Run("[" + start.prefix + tap + "]", start.args + " --seconds " + std::to_string(t0 + 2.0));
    ASSERT_EQ(first.exitCode, 0) << first.stderrText;
    const auto& p0 = first.dump["game"]["parking"];
    ASSERT_EQ(p0["currentLevel"], 1);
    ASSERT_EQ(p0["cars"].size(), level.movableObjects.size());

    // The solver's order, the tutorial car first as the tutorial asks.
    ASSERT_EQ(solution.path.front().first, 0);
    std::string script = "[" + start.prefix + tap;
    double t = t0 + 2.0;
    for (auto [car, sign] : solution.path) {
        const auto& c = p0["cars"][static_cast<size_t>(car)];
        const int x = c["screen"][0].get<int>();
        const int y = c["screen"][1].get<int>();
        const bool alongX = Placement::AlongX(level.movableObjects[static_cast<size_t>(car)].angle);
        // Screen y grows upwards, and up the screen is +z on the lot.
        const int dx = alongX ? 120 * sign : 0, dy = alongX ? 0 : 120 * sign;
        script += "," + Touch(t, x, y, "down") + "," + Touch(t + 0.05, x + dx / 2, y + dy / 2, "move") + "," +
                  Touch(t + 0.1, x + dx, y + dy, "move") + "," + Touch(t + 0.15, x + dx, y + dy, "up");
        t += 0.7;
    }
    script += ",{\"at\": " + std::to_string(t + 3.0) + ", \"dump\": \"" + (dir / "won.json").string() + "\"}";
    script += "," + Touch(t + 3.5, 640, 360, "down") + "," + Touch(t + 3.55, 640, 360, "up");
    script += ",{\"at\": " + std::to_string(t + 5.0) + ", \"quit\": true}]";

    rvtest::RunResult run = Run(script, start.args);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    std::ifstream wonFile(dir / "won.json");
    const nlohmann::json won = nlohmann::json::parse(wonFile, nullptr, false);
    ASSERT_FALSE(won.is_discarded());
    const auto& pw = won["game"]["parking"];
    EXPECT_EQ(pw["won"], true) << pw.dump();
    EXPECT_EQ(pw["lost"], false);
    EXPECT_TRUE(pw["cars"].empty()) << pw["cars"].dump();
    EXPECT_EQ(rvtest::CountEvents(won, "log", "Parking level 1 won: 14 coins"), 1);
    // The solver's fewest swipes earn three stars, kept for level 1.
    EXPECT_EQ(pw["stars"], 3);
    EXPECT_EQ(pw["bestStars"], 3);

    // The win-screen tap paid the coins (3 cars on an even level: 14) and began level 2.
    const auto& p1 = run.dump["game"]["parking"];
    EXPECT_EQ(p1["currentLevel"], 2);
    EXPECT_EQ(p1["levelIndex"], 1);
    EXPECT_EQ(p1["coins"], 14);
    EXPECT_EQ(p1["won"], false);
    EXPECT_EQ(p1["cars"].size(), db.levels[1].movableObjects.size());
    EXPECT_EQ(run.dump["settings"]["settings_CoinsCountID"]["value"], 14);
    EXPECT_EQ(run.dump["settings"]["settings_Stars1"]["value"], 3);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, ParkingRunTest,
    ::testing::Values(ParkingStart{"Direct", "", "--scene ParkingJamMode", 0.0},
                      ParkingStart{"FromTheMenu",
                                   R"({"at":1.0,"click":"Btn_ClosePromo"},{"at":1.2,"click":"Btn_Next"},)"
                                   R"({"at":1.4,"click":"ModeCard6"},)",
                                   "--set FirstTime=i:1 --set FirsTime=i:1", 3.0}),
    [](const ::testing::TestParamInfo<ParkingStart>& info) { return std::string(info.param.name); });

// A boss level lost on its move budget and played again with REPLAY: the end dialog goes, the
// cars and the full budget come back and the next swipe is taken (it costs a move). REPLAY is
// pressed once the end dialog is up, and also in the second before it shows.
class ParkingReplayRunTest : public rvtest::RunnerFixture, public ::testing::WithParamInterface<double> {};

TEST_P(ParkingReplayRunTest, ReplayAfterALostBossLevelPlaysTheLevelAgain) {
    const double replayAfter = GetParam();  // s after the losing swipe
    rv::Log::SetQuiet(true);
    const std::string args =
        "--scene ParkingJamMode --set settings_ActualLevelID=i:5 --set settings_CurrentLevelID=i:5";
    const std::string tap = Touch(0.5, 200, 360, "down") + "," + Touch(0.55, 200, 360, "up");
    rvtest::RunResult first = Run("[" + tap + "]", args + " --seconds 2.0");
    ASSERT_EQ(first.exitCode, 0) << first.stderrText;
    const auto& p0 = first.dump["game"]["parking"];
    ASSERT_EQ(p0["bossLevel"], true);
    ASSERT_EQ(p0["movesLeft"], 25);
    // Car1 lies along x between Car0 and Car2 on the top row: a swipe only bumps it.
    const auto& car = p0["cars"][1];
    ASSERT_EQ(car["name"], "Car1");
    const int x = car["screen"][0].get<int>(), y = car["screen"][1].get<int>();
    auto bump = [&](double at) {
        return "," + Touch(at, x, y, "down") + "," + Touch(at + 0.05, x + 60, y, "move") + "," +
               Touch(at + 0.1, x + 120, y, "move") + "," + Touch(at + 0.15, x + 120, y, "up");
    };
    auto dump = [&](double at, const char* name) {
        return ",{\"at\": " + std::to_string(at) + ", \"dump\": \"" + (dir / name).string() + "\"}";
    };
    std::string script = "[" + tap;
    double t = 2.5;
    for (int i = 0; i < 26; ++i, t += 0.7) script += bump(t);
    const double lostAt = t - 0.7;
    script += dump(lostAt + 0.2, "lost.json");
    const double replayAt = lostAt + replayAfter;
    script += ",{\"at\": " + std::to_string(replayAt) + ", \"click\": \"Btn_Replay\"}";
    script +=
        dump(replayAt + 3.0, "replayed.json") + bump(replayAt + 3.2) + dump(replayAt + 4.2, "played.json");
    script += ",{\"at\": " + std::to_string(replayAt + 4.5) + ", \"quit\": true}]";
    rvtest::RunResult run = Run(script, args);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    auto read = [&](const char* name) {
        std::ifstream f(dir / name);
        return nlohmann::json::parse(f, nullptr, false);
    };
    const nlohmann::json lost = read("lost.json"), replayed = read("replayed.json"),
                         played = read("played.json");
    ASSERT_FALSE(lost.is_discarded() || replayed.is_discarded() || played.is_discarded());
    ASSERT_EQ(lost["game"]["parking"]["lost"], true) << lost["game"]["parking"].dump();
    EXPECT_EQ(lost["game"]["parking"]["movesLeft"], -1);

    const auto& pr = replayed["game"]["parking"];
    EXPECT_EQ(pr["lost"], false);
    EXPECT_EQ(pr["movesLeft"], 25);
    EXPECT_EQ(pr["touchInput"], true);
    EXPECT_EQ(pr["cars"].size(), p0["cars"].size());
    EXPECT_EQ(replayed["objects"]["Canvas/endDialog"]["active"], false)
        << "the end dialog still covers the lot";
    EXPECT_EQ(played["objects"]["Canvas/endDialog"]["active"], false);
    // The swipe after the replay was played: one move of the restored budget.
    EXPECT_EQ(played["game"]["parking"]["movesLeft"], 24) << played["game"]["parking"].dump();
    EXPECT_EQ(played["game"]["parking"]["lost"], false);
}

INSTANTIATE_TEST_SUITE_P(When, ParkingReplayRunTest, ::testing::Values(1.5, 0.3),
                         [](const ::testing::TestParamInfo<double>& info) {
                             return std::string(info.param > 1.0 ? "OnTheEndDialog" : "BeforeTheEndDialog");
                         });

namespace {

class ParkingPause : public rvtest::RunnerFixture {
protected:
};

// The puzzle's pause panel is its own: sound, music, resume and menu, drawn over the lot's
// HUD, which is dimmed and takes no touches under it and is bright again after resume.
TEST_F(ParkingPause, ThePanelHasNoSteeringChoiceAndCoversTheLotsHud) {
    auto r = Run(R"([{"at":3,"key":"Escape"},)" + DumpStep(3.5, "paused.json") +
                     R"(,{"at":4,"click":"Btn_Resume"},)" + DumpStep(4.5, "resumed.json") +
                     R"(,{"at":4.6,"quit":true}])",
                 "--scene ParkingJamMode");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    auto paused = ReadDump("paused.json"), resumed = ReadDump("resumed.json");
    const auto& o = paused["objects"];
    ASSERT_EQ(o["Canvas/pauseMenu"]["active"], true);
    for (const char* p : {"Btn_Resume", "Btn_Menu", "soundImg", "musicImg"})
        EXPECT_TRUE(o.contains(std::string("Canvas/pauseMenu/Panel/") + p)) << p;
    for (const char* p :
         {"BtnArrow", "BtnSteering", "BtnTilt", "VrControlMessage", "ControlsLabel", "Btn_Retry"})
        EXPECT_FALSE(o.contains(std::string("Canvas/pauseMenu/Panel/") + p)) << p;
    EXPECT_GT(o["Canvas"]["sortOrder"].get<int>(), o["ParkingCanvas"]["sortOrder"].get<int>());
    EXPECT_EQ(o["ParkingCanvas"]["blocked"], true);
    EXPECT_LT(o["ParkingCanvas"]["alpha"].get<double>(), 0.5);
    EXPECT_EQ(resumed["objects"]["Canvas/pauseMenu"]["active"], false);
    EXPECT_EQ(resumed["objects"]["ParkingCanvas"]["alpha"], 1.0);
}

}  // namespace

namespace {

// Undo on the first boss level (index 5, 25 moves): a table of swipe sequences, each followed
// by some undos; the lot and the budget must then be exactly those the dump showed after the
// swipes that were kept (the start, when all are undone).
struct UndoCase {
    const char* name;
    int exits;  // swipes of the solver's shortest solution, each driving a car out
    int bumps;  // then swipes of Car1, which lies boxed in on the top row and only bumps
    int undos;
};

class ParkingUndoRunTest : public rvtest::RunnerFixture, public ::testing::WithParamInterface<UndoCase> {};

// What an undo has to bring back of a car.
nlohmann::json Lot(const nlohmann::json& parking) {
    nlohmann::json cars = nlohmann::json::array();
    for (const auto& c : parking["cars"]) cars.push_back({c["name"], c["cell"], c["angle"], c["state"]});
    return cars;
}

}  // namespace

TEST_P(ParkingUndoRunTest, UndoRestoresTheLotAndTheBudgetBeforeTheSwipe) {
    const UndoCase& uc = GetParam();
    rv::Log::SetQuiet(true);
    const LevelDatabase db =
        LevelDatabase::LoadFile(std::string(ROADVANE_SOURCE_DIR) + "/assets/parking/levels.json");
    ASSERT_GE(db.Count(), 6);
    const Level& level = db.levels[5];
    const SolveResult solution = LevelSolver::Solve(level);
    ASSERT_TRUE(solution.solved);
    const std::string args =
        "--scene ParkingJamMode --set settings_ActualLevelID=i:5 --set settings_CurrentLevelID=i:5";
    const std::string tap = Touch(0.5, 200, 360, "down") + "," + Touch(0.55, 200, 360, "up");
    rvtest::RunResult first = Run("[" + tap + "]", args + " --seconds 2.0");
    ASSERT_EQ(first.exitCode, 0) << first.stderrText;
    const auto& p0 = first.dump["game"]["parking"];
    ASSERT_EQ(p0["movesLeft"], 25);

    auto swipe = [&](double at, int car, int sign) {
        const auto& c = p0["cars"][static_cast<size_t>(car)];
        const int x = c["screen"][0].get<int>(), y = c["screen"][1].get<int>();
        const bool alongX = Placement::AlongX(level.movableObjects[static_cast<size_t>(car)].angle);
        const int dx = alongX ? 120 * sign : 0, dy = alongX ? 0 : 120 * sign;
        return "," + Touch(at, x, y, "down") + "," + Touch(at + 0.05, x + dx / 2, y + dy / 2, "move") + "," +
               Touch(at + 0.1, x + dx, y + dy, "move") + "," + Touch(at + 0.15, x + dx, y + dy, "up");
    };
    auto dump = [&](double at, int i) {
        return ",{\"at\": " + std::to_string(at) + ", \"dump\": \"" +
               (dir / ("after" + std::to_string(i) + ".json")).string() + "\"}";
    };
    std::string script = "[" + tap + dump(2.4, 0);
    double t = 2.5;
    int swipes = 0;
    for (int i = 0; i < uc.exits; ++i, t += 2.0) {
        const auto [car, sign] = solution.path[static_cast<size_t>(i)];
        for (int j = 0; j < i; ++j) ASSERT_NE(solution.path[static_cast<size_t>(j)].first, car);
        script += swipe(t, car, sign) + dump(t + 1.9, ++swipes);
    }
    for (int i = 0; i < uc.bumps; ++i, t += 2.0) script += swipe(t, 1, +1) + dump(t + 1.9, ++swipes);
    for (int i = 0; i < uc.undos; ++i, t += 0.3)
        script += ",{\"at\": " + std::to_string(t) + ", \"click\": \"Btn_Undo\"}";
    script += ",{\"at\": " + std::to_string(t + 2.0) + ", \"quit\": true}]";
    rvtest::RunResult run = Run(script, args);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    const int taken = std::min(uc.undos, swipes);  // an undo with nothing left to take back does nothing
    std::ifstream f(dir / ("after" + std::to_string(swipes - taken) + ".json"));
    const nlohmann::json kept = nlohmann::json::parse(f, nullptr, false);
    ASSERT_FALSE(kept.is_discarded());
    const auto& want = kept["game"]["parking"];
    const auto& got = run.dump["game"]["parking"];
    EXPECT_EQ(Lot(got), Lot(want));
    EXPECT_EQ(got["movesLeft"], 25 - (swipes - taken));
    EXPECT_EQ(got["movesLeft"], want["movesLeft"]);
    EXPECT_EQ(got["undoCount"], taken);
    EXPECT_EQ(got["swipes"], swipes - taken);
    EXPECT_EQ(got["canUndo"], swipes > taken);
    EXPECT_EQ(got["lost"], false);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, ParkingUndoRunTest,
    ::testing::Values(UndoCase{"OneExitUndone", 1, 0, 1}, UndoCase{"TheSecondOfTwoExits", 2, 0, 1},
                      UndoCase{"ThreeExitsAllUndone", 3, 0, 3}, UndoCase{"TwoOfThreeBumps", 0, 3, 2},
                      UndoCase{"ExitsAndBumpsInterleavedBack", 2, 2, 3},
                      UndoCase{"MoreUndosThanSwipes", 1, 0, 3}),
    [](const ::testing::TestParamInfo<UndoCase>& info) { return std::string(info.param.name); });

// Past the hand-drawn levels the lot is generated for the level number, and a generated boss
// level's budget comes from the solver's fewest swipes.
TEST_F(ParkingPause, AGeneratedBossLevelIsPlayedWithItsBudget) {
    rv::Log::SetQuiet(true);
    const GeneratedLevel g = LevelGenerator::Generate(45);
    ASSERT_TRUE(LevelGenerator::IsBoss(45));
    auto r =
        Run(R"([{"at":0.5,"touch":[200,360],"phase":"down"},{"at":0.55,"touch":[200,360],"phase":"up"}])",
            "--scene ParkingJamMode --set settings_ActualLevelID=i:45 --set settings_CurrentLevelID=i:45 "
            "--seconds 2.0");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    const auto& p = r.dump["game"]["parking"];
    EXPECT_EQ(p["generated"], true);
    EXPECT_EQ(p["currentLevel"], 46);
    EXPECT_EQ(p["levelName"], "G46");
    EXPECT_EQ(p["bossLevel"], true);
    EXPECT_EQ(p["movesLeft"], g.bossMoves);
    EXPECT_EQ(p["generatedGrade"]["fewest"], g.fewest);
    EXPECT_EQ(p["cars"].size(), g.level.movableObjects.size());
}

// The level map from the HUD: the cleared levels and the next with their best stars; a cleared
// one is played again, and its win tap goes back to the level reached without paying again.
TEST_F(ParkingPause, TheLevelMapShowsTheStarsAndReplaysAClearedLevel) {
    rv::Log::SetQuiet(true);
    auto r =
        Run(R"([{"at":0.5,"touch":[200,360],"phase":"down"},{"at":0.55,"touch":[200,360],"phase":"up"},)"
            R"({"at":1.5,"click":"Btn_Map"},)" +
                DumpStep(1.8, "map.json") + R"(,{"at":2.0,"click":"MapTile0"},)" +
                DumpStep(3.5, "again.json") + R"(,{"at":3.6,"click":"Btn_Skip"},)" +
                R"({"at":4.5,"touch":[640,360],"phase":"down"},{"at":4.55,"touch":[640,360],"phase":"up"},)" +
                DumpStep(6.0, "back.json") + R"(,{"at":6.1,"quit":true}])",
            "--scene ParkingJamMode --set settings_ActualLevelID=i:3 --set settings_CurrentLevelID=i:3 "
            "--set settings_Stars1=i:3 --set settings_Stars2=i:1");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    const auto map = ReadDump("map.json")["game"]["parking"]["map"];
    ASSERT_EQ(map.size(), 4u) << map.dump();
    EXPECT_EQ(map[0], (nlohmann::json{{"level", 1}, {"stars", 3}, {"cleared", true}}));
    EXPECT_EQ(map[1]["stars"], 1);
    EXPECT_EQ(map[2]["stars"], 0);
    EXPECT_EQ(map[3], (nlohmann::json{{"level", 4}, {"stars", 0}, {"cleared", false}}));

    const auto again = ReadDump("again.json")["game"]["parking"];
    EXPECT_EQ(again["mapLevel"], 1);
    EXPECT_EQ(again["levelName"], "L1");
    EXPECT_EQ(again["currentLevel"], 4) << "the level reached stays";
    EXPECT_TRUE(again["map"].empty()) << "the map closed";

    const auto back = ReadDump("back.json")["game"]["parking"];
    EXPECT_EQ(back["mapLevel"], nullptr);
    EXPECT_EQ(back["levelName"], "L4");
    EXPECT_EQ(back["currentLevel"], 4);
    EXPECT_EQ(back["coins"], 0) << "a level played again pays nothing";
    EXPECT_EQ(back["bestStars"], 0);
}

// The menu's LEVELS button under the parking card loads the puzzle with its level map open over
// the waiting lot; a cleared tile plays that level again. The map is asked for once: the card
// itself, later in the same launch, starts on the lot.
TEST_F(ParkingPause, TheMenusLevelsButtonOpensTheLevelMap) {
    rv::Log::SetQuiet(true);
    auto r =
        Run(R"([{"at":1.0,"click":"Btn_ClosePromo"},{"at":1.2,"click":"Btn_Next"},)"
            R"({"at":1.4,"click":"Btn_ParkingLevels"},)" +
                DumpStep(4.0, "map.json") + R"(,{"at":4.2,"click":"MapTile1"},)" +
                DumpStep(6.0, "again.json") + R"(,{"at":6.2,"key":"Escape"},{"at":6.6,"click":"Btn_Menu"},)" +
                R"({"at":9.0,"click":"Btn_ClosePromo"},{"at":9.2,"click":"Btn_Next"},)" +
                R"({"at":9.4,"click":"ModeCard6"},)" + DumpStep(12.0, "card.json") +
                R"(,{"at":12.1,"quit":true}])",
            "--set FirstTime=i:1 --set FirsTime=i:1 --set settings_ActualLevelID=i:2 "
            "--set settings_CurrentLevelID=i:2 --set settings_Stars1=i:3 --set settings_Stars2=i:2");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    const auto map = ReadDump("map.json");
    ASSERT_TRUE(map.is_object()) << "no dump";
    const auto& p = map["game"]["parking"];
    EXPECT_EQ(p["startStage"], true) << "the lot waits under the map";
    ASSERT_EQ(p["map"].size(), 3u) << p.dump();
    EXPECT_EQ(p["map"][0], (nlohmann::json{{"level", 1}, {"stars", 3}, {"cleared", true}}));
    EXPECT_EQ(p["map"][1]["stars"], 2);
    EXPECT_EQ(p["map"][2], (nlohmann::json{{"level", 3}, {"stars", 0}, {"cleared", false}}));
    // Its tiles are on screen: the cleared ones and the next, no more.
    int shown = 0;
    for (const auto& [path, o] : map["objects"].items())
        if (path.find("/LevelMap/MapTile") != std::string::npos && path.rfind('/') == path.find("/MapTile") &&
            o["active"] == true)
            ++shown;
    EXPECT_EQ(shown, 3);

    const auto again = ReadDump("again.json")["game"]["parking"];
    EXPECT_EQ(again["mapLevel"], 2);
    EXPECT_EQ(again["levelName"], "L2");
    EXPECT_EQ(again["currentLevel"], 3) << "the level reached stays";
    EXPECT_TRUE(again["map"].empty()) << "the map closed";

    const auto card = ReadDump("card.json");
    ASSERT_TRUE(card.is_object()) << "no dump";
    EXPECT_EQ(card["game"]["parking"]["currentLevel"], 3);
    EXPECT_TRUE(card["game"]["parking"]["map"].empty()) << "the plain card starts on the lot";
}
