// Whole zombie runs through the executable: "ZombieMode" started directly is a zombie run
// (mode flags as the mode card sets them), driven by the autopilot through the zombies to
// a crash and the end of the run.
#include <fstream>
#include <string>

#include "tests/main/RunnerFixture.h"

namespace {

class ZombieRun : public rvtest::RunnerFixture {
protected:
    static bool Shown(const nlohmann::json& dump, const std::string& path) {
        return dump["objects"].contains(path) && dump["objects"][path]["active"] == true;
    }
};

TEST_F(ZombieRun, ADirectStartIsAZombieRunOnCarZeroWhateverCarWasChosen) {
    auto zombie = Run(R"([{"at":14,"quit":true}])", "--scene ZombieMode --autopilot --set CurrentCar=i:3");
    ASSERT_EQ(zombie.exitCode, 0) << zombie.stderrText;
    auto car0 = Run(R"([{"at":1,"quit":true}])", "--scene Level4 --set CurrentCar=i:0");
    auto car3 = Run(R"([{"at":1,"quit":true}])", "--scene Level4 --set CurrentCar=i:3");
    ASSERT_EQ(car0.exitCode, 0) << car0.stderrText;
    const auto& d = zombie.dump;
    EXPECT_EQ(d["scene"], "ZombieMode");
    EXPECT_EQ(d["settings"]["GameMode"]["value"], 5);
    EXPECT_EQ(d["settings"]["CameraStatus"]["value"], 1);  // the chase view is forced
    ASSERT_FALSE(d["game"]["player"].is_null());
    const std::string car = d["game"]["player"]["path"];
    EXPECT_EQ(d["objects"][car]["tuning"], car0.dump["objects"][car]["tuning"]);
    EXPECT_NE(car3.dump["objects"][car]["tuning"], car0.dump["objects"][car]["tuning"]);
    EXPECT_TRUE(d["game"]["traffic"].empty() || !d["game"]["traffic"][0]["active"]);  // no traffic pool runs
    // Zombies on the road and hit by the car, each for 100.
    const auto& z = d["game"]["zombies"];
    ASSERT_TRUE(z.is_object());
    EXPECT_GT(z["live"].size(), 3u);
    bool walking = false, roadside = false;
    for (const auto& e : z["live"]) {
        walking |= e["kind"] == "walking";
        roadside |= e["kind"] == "roadside";
        EXPECT_EQ(e["position"].size(), 3u);
    }
    EXPECT_TRUE(walking && roadside);
    const int hits = z["hits"];
    EXPECT_GE(hits, 1);
    EXPECT_EQ(z["splats"], hits);  // every hit splashes
    EXPECT_GE(d["game"]["totalCoins"].get<int>(), 100 * hits);
    EXPECT_GE(rvtest::CountEvents(d, "sound", "Death"), 1);
}

// A struck zombie splashes red; its body thrown onto the car is no crash, so none of the
// grey crash smoke (or its sparks) is left hanging over the road round the car.
TEST_F(ZombieRun, HittingZombiesLeavesNoCrashSmokeRoundTheCar) {
    std::string script = "[";
    for (int i = 0; i < 40; ++i) script += DumpStep(4.0 + 0.25 * i, "z" + std::to_string(i) + ".json") + ",";
    script += R"({"at":14.1,"quit":true}])";
    auto r = Run(script, "--scene ZombieMode --autopilot");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    int hits = 0, looked = 0;
    for (int i = 0; i < 40; ++i) {
        const auto d = ReadDump("z" + std::to_string(i) + ".json");
        ASSERT_TRUE(d.is_object()) << i;
        if (d["game"]["isFinished"] == true || d["objects"]["PlayerCar"]["OneTimeCollision"] == true) break;
        ++looked;
        hits = d["game"]["zombies"]["hits"];
        const auto& objects = d["objects"];
        for (const char* fx : {"CrashEffects/CrashSmoke", "CrashEffects/CrashSparks"}) {
            const int live = objects.contains(fx) ? objects[fx]["particleCount"].get<int>() : 0;
            EXPECT_EQ(live, 0) << fx << " at dump " << i;
        }
    }
    EXPECT_GT(looked, 20);
    EXPECT_GE(hits, 3);  // the car went through the zombies, not round them
}

TEST_F(ZombieRun, ARunDrivenThroughTheZombiesToItsEnd) {
    auto r = Run(R"([{"at":12,"call":"PlayerCar.DisableController"},{"at":18,"quit":true}])",
                 "--scene ZombieMode --autopilot --set TotalCurrency=i:50");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    const auto& d = r.dump;
    EXPECT_EQ(d["game"]["isFinished"], true);
    EXPECT_TRUE(Shown(d, "Canvas/endDialog") || Shown(d, "Canvas/DoubleCoin"));
    const int earned = d["settings"]["TotalCurrency"]["value"].get<int>() - 50;
    EXPECT_GE(earned, 100 * d["game"]["zombies"]["hits"].get<int>());
    EXPECT_GE(d["game"]["zombies"]["hits"].get<int>(), 1);
}

// The way a player comes: a plain launch, the menu's zombie card, a run through the zombies
// until the car is wrecked, the end of the run with the zombies' points paid.
TEST_F(ZombieRun, FromTheMenusZombieCardToTheRunsEnd) {
    auto r = Run(
        R"([{"at":1.0,"click":"Btn_ClosePromo"},{"at":1.2,"click":"Btn_Next"},{"at":1.4,"click":"ModeCard5"},)"
        R"({"at":14,"call":"PlayerCar.DisableController"},{"at":20,"quit":true}])",
        "--autopilot --set FirstTime=i:1 --set FirsTime=i:1 --set TotalCurrency=i:50");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    const auto& d = r.dump;
    ASSERT_EQ(d["scene"], "ZombieMode");
    EXPECT_EQ(d["game"]["isFinished"], true);
    EXPECT_TRUE(Shown(d, "Canvas/endDialog") || Shown(d, "Canvas/DoubleCoin"));
    EXPECT_GE(d["game"]["zombies"]["hits"].get<int>(), 1);
    EXPECT_GE(d["settings"]["TotalCurrency"]["value"].get<int>() - 50,
              100 * d["game"]["zombies"]["hits"].get<int>());
}

TEST_F(ZombieRun, BackToTheMenuTheModeChosenBeforeIsPutBack) {
    auto r = Run(R"([{"at":6,"call":"GamePlayManager.MenuMethod"},{"at":9,"quit":true}])",
                 "--scene ZombieMode --autopilot --set GameMode=i:1");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_EQ(r.dump["scene"], "MainMenu");
    EXPECT_EQ(r.dump["settings"]["GameMode"]["value"], 1);
    EXPECT_TRUE(r.dump["game"]["zombies"]["live"].empty());
}

}  // namespace
