// Traffic through the executable: when it comes onto the road, where it is placed, the two
// directions of two-way mode, and the weather of every second run.
#include <cmath>
#include <fstream>
#include <string>

#include "tests/main/RunnerFixture.h"

namespace {

// Each test plays a timed JSON script in the game executable and judges the traffic from state
// dumps the script writes on the way. A test joins its steps into one array, hands it to Run,
// asserts a zero exit code, and only then reads the dumps back under the names it gave to
// DumpStep. kLaneX holds the four lane centres, 3.5 apart and mirrored about x = 0, so the sign of
// x also tells the side of the road.
constexpr float kLaneX[] = {-5.25f, -1.75f, 1.75f, 5.25f};

class TrafficRun : public rvtest::RunnerFixture {
protected:
    static int ActiveCars(const nlohmann::json& d) {
        int n = 0;
        for (auto& t : d["game"]["traffic"]) n += t["active"] == true;
        return n;
    }
    static bool OnALane(float x) {
        for (float l : kLaneX)
            if (std::abs(x - l) < 0.05f) return true;
        return false;
    }
};

TEST_F(TrafficRun, ComesOnlyPastSeventyAndDrivesOnTheLanesAhead) {
    // The countdown's minimum rolling speed keeps the car near 30 km/h until the player
    // accelerates; the traffic waits for 70 km/h.
    auto r = Run("[" + DumpStep(3.5, "slow.json") + R"(,{"at":4.5,"keydown":"Up"},)" +
                     DumpStep(9.0, "fast.json") + R"(,{"at":9.1,"quit":true}])",
                 "--scene Level1 --set GameMode=i:0");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    auto slow = ReadDump("slow.json"), fast = ReadDump("fast.json");
    ASSERT_TRUE(slow.is_object() && fast.is_object());
    EXPECT_LT(slow["game"]["speedKmh"].get<float>(), 70.0f);
    EXPECT_EQ(ActiveCars(slow), 0);
    EXPECT_GT(fast["game"]["speedKmh"].get<float>(), 70.0f);
    ASSERT_GT(ActiveCars(fast), 3);
    const float playerZ = fast["game"]["player"]["position"][2].get<float>();
    for (auto& t : fast["game"]["traffic"]) {
        if (t["active"] != true) continue;
        EXPECT_TRUE(OnALane(t["position"][0].get<float>())) << t;
        const float ahead = t["position"][2].get<float>() - playerZ;
        EXPECT_GT(ahead, 50.0f) << t;  // placed 150-299 ahead, then driving on
        EXPECT_LT(ahead, 400.0f) << t;
        EXPECT_EQ(t["immobilized"], false);
    }
}

TEST_F(TrafficRun, TwoWayModeFillsBothDirections) {
    auto r =
        Run(R"([{"at":4.5,"keydown":"Up"},)" + DumpStep(10.0, "twoway.json") + R"(,{"at":10.1,"quit":true}])",
            "--scene Level3 --set GameMode=i:1");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    auto d = ReadDump("twoway.json");
    int left = 0, right = 0;
    for (auto& t : d["game"]["traffic"]) {
        if (t["active"] != true) continue;
        (t["position"][0].get<float>() < 0 ? left : right)++;
    }
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);
}

TEST_F(TrafficRun, RainComesOnTheSecondRunOnly) {
    auto r = Run("[" + DumpStep(1.0, "run1.json") + R"(,{"at":1.5,"call":"GamePlayManager.Retry"},)" +
                     DumpStep(3.0, "run2.json") + R"(,{"at":3.5,"call":"GamePlayManager.Retry"},)" +
                     DumpStep(5.0, "run3.json") + R"(,{"at":5.1,"quit":true}])",
                 "--scene Level1 --set GameMode=i:0");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    auto rain = [](const nlohmann::json& d) {
        return d["objects"].contains("Rain") && d["objects"]["Rain"]["active"] == true;
    };
    EXPECT_FALSE(rain(ReadDump("run1.json")));
    EXPECT_TRUE(rain(ReadDump("run2.json")));
    EXPECT_FALSE(rain(ReadDump("run3.json")));
}

// Rammed in shield mode, traffic cars are knocked up and away ahead of the player: while one
// is in the air it stays ahead of the player's car, so the chase camera behind never runs
// into it or under it.
TEST_F(TrafficRun, ShieldKnocksCarsAwayAheadNeverBackAtTheCamera) {
    constexpr int kDumps = 100;
    std::string script = R"([{"at":2.0,"keydown":"Up"},)";
    for (int i = 0; i < kDumps; ++i)
        script += DumpStep(6.0 + 0.15 * i, "s" + std::to_string(i) + ".json") + ",";
    script += R"({"at":21.1,"quit":true}])";
    auto r = Run(script, "--scene Level1 --set GameMode=i:4");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    int airborne = 0;
    for (int i = 0; i < kDumps; ++i) {
        const auto d = ReadDump("s" + std::to_string(i) + ".json");
        ASSERT_TRUE(d.is_object()) << i;
        const auto& player = d["game"]["player"]["position"];
        const auto& camera = d["objects"]["ChaseCamera"]["position"];
        for (const auto& t : d["game"]["traffic"]) {
            if (t["active"] != true || t["position"][1].get<float>() < 0.6f) continue;  // on the road
            ++airborne;
            const float ahead = t["position"][2].get<float>() - player[2].get<float>();
            EXPECT_GT(ahead, 0.0f) << t["name"] << " fell behind the player at dump " << i;
            EXPECT_GT(t["position"][2].get<float>() - camera[2].get<float>(), 4.0f)
                << t["name"] << " at dump " << i;
        }
    }
    EXPECT_GE(airborne, 4);  // cars were knocked (a knock flies for 1 s, several dumps)
}

TEST_F(TrafficRun, ShieldModeNeverRains) {
    // One retry leads to the second run, the one that rains in mode 0 in the test above.
    auto r = Run(R"([{"at":1.5,"call":"GamePlayManager.Retry"},)" + DumpStep(3.0, "run2.json") +
                     R"(,{"at":3.1,"quit":true}])",
                 "--scene Level1 --set GameMode=i:4");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    auto d = ReadDump("run2.json");
    EXPECT_FALSE(d["objects"].contains("Rain") && d["objects"]["Rain"]["active"] == true);
    EXPECT_EQ(d["settings"]["CameraStatus"]["value"], 1);  // the chase view is forced
}

}  // namespace
