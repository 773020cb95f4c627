// Missions through the runner: a two-way run's distance reaches a mission that was 100 m
// short, which is paid and replaced by the catalogue's next one in the same run end; a
// one-way run's distance counts for nothing.
#include "tests/main/RunnerFixture.h"

namespace {

class MissionsRun : public rvtest::RunnerFixture {};

const char* kDriveAndEnd = R"([
  {"at": 2.0, "keydown": "Up"},
  {"at": 12.0, "call": "GamePlayManager.MissionEnd"},
  {"at": 13.0, "quit": true}
])";

// Slot 0 holds "twoway_5km" 100 m short; slot 1 "nearmiss_20", slot 2 "zombies_30"; next is 3.
const std::string kNearlyDone =
    " --set MissionNext=i:3 --set MissionSlot0=i:0 --set MissionProgress0=i:4900 --set MissionSlot1=i:1"
    " --set MissionSlot2=i:2 --set TotalCurrency=i:1000";

TEST_F(MissionsRun, TwoWayDistanceFinishesAMissionWhichIsPaidAndReplaced) {
    auto r = Run(kDriveAndEnd, "--scene Level1 --set GameMode=i:1 --autopilot" + kNearlyDone);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    const auto& m = r.dump["game"]["progress"]["missions"];
    EXPECT_EQ(m["active"][0]["id"], "parking_3") << m.dump();  // the catalogue's fourth entry
    EXPECT_EQ(m["active"][0]["progress"], 0);
    EXPECT_EQ(m["active"][1]["id"], "nearmiss_20");
    EXPECT_EQ(m["next"], 4);
    EXPECT_EQ(m["done"], 1);
    // The mission's 300 coins with the run's own earnings.
    const int runCoins = r.dump["game"]["totalCoins"].get<int>();
    EXPECT_EQ(r.dump["settings"]["TotalCurrency"]["value"], 1000 + runCoins + 300)
        << r.dump["settings"].dump();
    EXPECT_EQ(rvtest::CountEvents(r.dump, "log", "Mission 'twoway_5km' done: 300 coins (applied)"), 1);
    // The end dialog shows the missions as the run end left them.
    for (int i = 0; i < 3; ++i) {
        const auto& slot = m["active"][i];
        const std::string want = std::to_string(slot["progress"].get<int>()) + "/" +
                                 std::to_string(slot["goal"].get<int>()) + "  +" +
                                 std::to_string(slot["reward"].get<int>());
        const std::string row = "Canvas/endDialog/Panel/MissionRow" + std::to_string(i);
        EXPECT_EQ(r.dump["objects"][row + "/Progress"]["text"], want) << row;
        EXPECT_NE(r.dump["objects"][row + "/Mission"]["text"], "") << row;
    }
}

TEST_F(MissionsRun, OneWayDistanceDoesNotCountForATwoWayMission) {
    auto r = Run(kDriveAndEnd, "--scene Level1 --set GameMode=i:0 --autopilot" + kNearlyDone);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    const auto& m = r.dump["game"]["progress"]["missions"];
    EXPECT_EQ(m["active"][0]["id"], "twoway_5km");
    EXPECT_EQ(m["active"][0]["progress"], 4900);
    EXPECT_EQ(m["done"], 0);
}

}  // namespace
