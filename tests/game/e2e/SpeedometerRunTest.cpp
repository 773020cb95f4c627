// The HUD's speedometer through whole runs: its digits follow the player car's speed, its
// distance grows with the driving, in every highway location and the zombie mode, in the
// game's language; VR shows each eye's readout instead of the dial.
#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <string>

#include "tests/main/RunnerFixture.h"

namespace {

const std::string kDial = "Canvas/HUD/Speedometer";

class SpeedometerRun : public rvtest::RunnerFixture {
protected:
    std::string DumpAt(double at, const std::string& name) {
        return R"({"at":)" + std::to_string(at) + R"(,"dump":")" + (dir / name).string() + R"("})";
    }
    static std::string Text(const nlohmann::json& dump, const std::string& path) {
        return dump["objects"].contains(path) ? dump["objects"][path].value("text", "") : "";
    }
    static bool Shown(const nlohmann::json& dump, const std::string& path) {
        return dump["objects"].contains(path) && dump["objects"][path]["active"] == true;
    }
    static int Number(const std::string& s) { return s.empty() ? -1 : std::stoi(s); }
};

TEST_F(SpeedometerRun, DigitsFollowTheCarAndTheDistanceGrowsInEveryLocation) {
    for (const char* scene : {"Level1", "Level2", "Level3", "Level4", "ZombieMode"}) {
        SCOPED_TRACE(scene);
        const std::string script = "[" + DumpAt(1, "start.json") + "," + DumpAt(7, "a.json") + "," +
                                   DumpAt(9, "b.json") + R"(,{"at":9.1,"quit":true}])";
        auto r = Run(script, std::string("--autopilot --scene ") + scene);
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        auto start = ReadDump("start.json"), a = ReadDump("a.json"), b = ReadDump("b.json");
        EXPECT_TRUE(Shown(a, kDial));
        // The autopilot is off at once and the readout is on from the first second.
        EXPECT_NEAR(Number(Text(start, kDial + "/speedText")), start["game"]["speedKmh"].get<float>(), 1.0);
        for (const nlohmann::json* d : {&a, &b}) {
            const float kmh = (*d)["game"]["speedKmh"].get<float>();
            ASSERT_GT(kmh, 30.0f) << "the autopilot drives";
            EXPECT_NEAR(Number(Text(*d, kDial + "/speedText")), kmh, 1.0);
            // The distance reads the metres driven in km, to ten metres.
            const nlohmann::json& hud = (*d)["objects"]["Canvas/HUD"];
            const float metres = hud["distanceMetres"].get<float>();
            EXPECT_GT(metres, 20.0f);
            EXPECT_EQ(Text(*d, kDial + "/distanceText"),
                      fmt::format("{:.2f}", std::floor(metres / 10) / 100));
        }
        const float metresA = a["objects"]["Canvas/HUD"]["distanceMetres"];
        const float metresB = b["objects"]["Canvas/HUD"]["distanceMetres"];
        // Two seconds at the speeds shown: about what the car covered.
        const float kmhA = a["game"]["speedKmh"], kmhB = b["game"]["speedKmh"];
        EXPECT_NEAR(metresB - metresA, (kmhA + kmhB) / 2 / 3.6f * 2, 12.0f);
    }
}

TEST_F(SpeedometerRun, UnitsAreInTheGamesLanguage) {
    struct Case {
        int language;
        const char* speed;
        const char* distance;
    } cases[] = {{0, "km/h", "km"}, {2, "كم/س", "كم"}, {3, "公里/时", "公里"}};
    for (const Case& c : cases) {
        auto r = Run(R"([{"at":1,"quit":true}])",
                     "--scene Level1 --set LanguageNumber=i:" + std::to_string(c.language));
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        EXPECT_EQ(Text(r.dump, kDial + "/speedUnit"), c.speed) << c.language;
        EXPECT_EQ(Text(r.dump, kDial + "/distanceUnit"), c.distance) << c.language;
    }
}

TEST_F(SpeedometerRun, VrShowsEachEyesReadoutInsteadOfTheDial) {
    auto r = Run(R"([{"at":6,"quit":true}])", "--scene Level1 --set VrMode=i:1");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_FALSE(Shown(r.dump, kDial));
    EXPECT_TRUE(Shown(r.dump, "Canvas/HUD/vrSpeedometer"));
    const float kmh = r.dump["game"]["speedKmh"];
    ASSERT_GT(kmh, 10.0f) << "a VR run drives at full throttle";
    EXPECT_NEAR(Number(Text(r.dump, "Canvas/HUD/vrSpeedometer/speedText1")), kmh, 1.0);
    EXPECT_EQ(Text(r.dump, "Canvas/HUD/vrSpeedometer/speedText1"),
              Text(r.dump, "Canvas/HUD/vrSpeedometer/speedText2"));
}

}  // namespace

TEST_F(SpeedometerRun, TheDialLeavesTheCockpitsWheelFreeAndComesBackForTheChaseView) {
    // The cockpit's wheel and hands fill the bottom middle: the dial moves to the left edge
    // there, and back to the middle when the camera button switches to the chase view.
    const std::string script = "[" + DumpAt(5, "cockpit.json") + R"(,{"at":5.2,"click":"cameraBtn"},)" +
                               DumpAt(5.6, "chase.json") + R"(,{"at":5.7,"quit":true}])";
    auto r = Run(script, "--autopilot --scene Level1 --set CameraStatus=i:0");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    const auto cockpit = ReadDump("cockpit.json"), chase = ReadDump("chase.json");
    EXPECT_EQ(cockpit["objects"]["Canvas/HUD"]["dialView"], "cockpit");
    EXPECT_EQ(chase["objects"]["Canvas/HUD"]["dialView"], "chase");
    EXPECT_TRUE(Shown(cockpit, kDial));
    EXPECT_TRUE(Shown(chase, kDial));
    // A run that starts in the chase view has the dial in the middle from the start.
    auto fromChase = Run("[" + DumpAt(2, "start.json") + R"(,{"at":2.1,"quit":true}])",
                         "--autopilot --scene Level1 --set CameraStatus=i:1");
    ASSERT_EQ(fromChase.exitCode, 0) << fromChase.stderrText;
    EXPECT_EQ(ReadDump("start.json")["objects"]["Canvas/HUD"]["dialView"], "chase");
}
