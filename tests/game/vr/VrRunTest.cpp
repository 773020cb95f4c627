// VR play through the executable: a location scene in VR ("VrMode" = 1) with and without
// --gamepad, driven by a script of timed steps and read back from dumps. VR runs have no
// countdown, so the car is the player's from the first frame.
#include <fstream>
#include <string>

#include "tests/main/RunnerFixture.h"

namespace {

constexpr const char* kVr = "--set VrMode=i:1 ";
constexpr const char* kEye1 = "PlayerCar/cameraParent/cameraPivot/camera1";
constexpr const char* kEye2 = "PlayerCar/cameraParent/cameraPivot/camera2";

class VrRun : public rvtest::RunnerFixture {
protected:
    std::string Dump(double at, const std::string& name) {
        return R"({"at":)" + std::to_string(at) + R"(,"dump":")" + (dir / name).string() + R"("})";
    }
    static const nlohmann::json& Obj(const nlohmann::json& d, const std::string& path) {
        static const nlohmann::json none = nlohmann::json::object();
        return d["objects"].contains(path) ? d["objects"][path] : none;
    }
    static bool Shown(const nlohmann::json& d, const std::string& path) {
        return Obj(d, path).value("active", false);
    }
    static double Speed(const nlohmann::json& d) { return Obj(d, "PlayerCar").value("speedKmh", -1.0); }
    static double Steering(const nlohmann::json& d) {
        return Obj(d, "MobileButtons").value("steering", -99.0);
    }
};

TEST_F(VrRun, EachEyeCoversItsHalfInVrAndPhonePlayNeverShowsTheSecond) {
    for (bool vr : {true, false}) {
        // The settings file outlives a run, so phone play is chosen explicitly.
        auto r =
            Run(R"([{"at":1,"quit":true}])", std::string(vr ? kVr : "--set VrMode=i:0 ") + "--scene Level1");
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        const auto& eye1 = Obj(r.dump, kEye1);
        const auto& eye2 = Obj(r.dump, kEye2);
        ASSERT_FALSE(eye1.empty()) << r.dump["objects"].dump().substr(0, 400);
        EXPECT_EQ(Shown(r.dump, kEye2), vr);
        if (!vr) continue;
        EXPECT_EQ(eye1["rect"], nlohmann::json({0.0, 0.0, 0.5, 1.0}));
        EXPECT_EQ(eye2["rect"], nlohmann::json({0.5, 0.0, 0.5, 1.0}));
        EXPECT_EQ(eye1["fieldOfView"], 60.0);
        EXPECT_EQ(eye2["fieldOfView"], 60.0);
        for (const auto* e : {&eye1, &eye2}) {
            EXPECT_EQ((*e)["shader"], "LensCorrection");
            EXPECT_EQ((*e)["effectEnabled"], true);
        }
        // The chase camera would cover both eyes: VR keeps it off.
        EXPECT_FALSE(Shown(r.dump, "ChaseCamera"));
        // The eyes stand the default eye distance apart (0.064 m).
        const double dx = eye2["position"][0].get<double>() - eye1["position"][0].get<double>();
        const double dz = eye2["position"][2].get<double>() - eye1["position"][2].get<double>();
        EXPECT_NEAR(std::hypot(dx, dz), 0.064, 1e-3);
    }
}

TEST_F(VrRun, EyeDistanceAndLensStrengthComeFromTheSettings) {
    auto r = Run(R"([{"at":0.5,"quit":true}])",
                 std::string(kVr) + "--set VrIpd=f:0.07 --set VrLensStrength=f:0.4 --scene Level2");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_NEAR(Obj(r.dump, "ModeManager")["eyeDistance"].get<double>(), 0.07, 1e-6);
    EXPECT_NEAR(Obj(r.dump, kEye1)["params"]["_k"].get<double>(), 0.4, 1e-6);
    EXPECT_NEAR(Obj(r.dump, kEye2)["params"]["_kcube"].get<double>(), 0.1, 1e-6);
    // Nonsense falls back to the defaults, with a warning.
    auto bad = Run(R"([{"at":0.5,"quit":true}])", std::string(kVr) + "--set VrIpd=f:3 --scene Level2");
    ASSERT_EQ(bad.exitCode, 0) << bad.stderrText;
    EXPECT_NEAR(Obj(bad.dump, "ModeManager")["eyeDistance"].get<double>(), 0.064, 1e-6);
}

TEST_F(VrRun, WithoutAGamepadTheCarAcceleratesFromTheStartAndSteersByTilt) {
    auto r = Run("[" + Dump(0.6, "early.json") + "," + Dump(2.0, "later.json") +
                     R"(,{"at":2.1,"tilt":[0.25,0,-0.97]},)" + Dump(2.3, "tilted.json") +
                     R"(,{"at":2.4,"quit":true}])",
                 std::string(kVr) + "--scene Level3");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    auto early = ReadDump("early.json"), later = ReadDump("later.json"), tilted = ReadDump("tilted.json");
    EXPECT_FALSE(Shown(early, "Canvas/HUD/countdown"));  // no countdown in VR
    EXPECT_EQ(Obj(early, "PlayerCar")["canControl"], true);
    EXPECT_EQ(Obj(early, "MobileButtons")["gasInput"], 1.0);
    EXPECT_EQ(Obj(early, "MobileButtons")["brakeInput"], 0.0);
    EXPECT_GT(Speed(early), 3.0);
    EXPECT_GT(Speed(later), Speed(early) + 10.0);
    EXPECT_NEAR(Steering(later), 0.0, 1e-6);
    EXPECT_NEAR(Steering(tilted), 0.25 * 4.0, 1e-4);  // tilt x gyroSensitivity (4 in VR)
    EXPECT_FALSE(Shown(tilted, "Canvas/HUD/gameControllerGO"));
    EXPECT_TRUE(Shown(tilted, "Canvas/HUD/vrGameControllerGO"));
}

TEST_F(VrRun, WithAGamepadReleasingRaceCoasts) {
    auto r = Run(
        R"([{"at":0.1,"gamepads":["Xbox Wireless Controller"]},{"at":0.2,"axis":"Race","value":1},)" +
            Dump(2.5, "driving.json") + R"(,{"at":2.5,"axis":"Race","value":0},)" + Dump(3.5, "coast.json") +
            R"(,{"at":3.6,"tilt":[0.5,0,-0.87]},{"at":3.6,"axis":"Horizontal","value":-0.5},)" +
            Dump(3.8, "steer.json") + R"(,{"at":3.9,"quit":true}])",
        std::string(kVr) + "--gamepad --scene Level1");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    auto driving = ReadDump("driving.json"), coast = ReadDump("coast.json"), steer = ReadDump("steer.json");
    EXPECT_EQ(Obj(driving, "MobileButtons")["gasInput"], 1.0);
    EXPECT_GT(Speed(driving), 20.0);
    EXPECT_EQ(Obj(coast, "MobileButtons")["gasInput"], 0.0);
    EXPECT_EQ(Obj(coast, "MobileButtons")["brakeInput"], 0.0);
    // Coasting: slower than under throttle, yet still rolling at most of its speed.
    EXPECT_LT(Speed(coast), Speed(driving) + 1.0);
    EXPECT_GT(Speed(coast), Speed(driving) * 0.6);
    // The pad's stick steers, not the phone's tilt.
    EXPECT_NEAR(Steering(steer), -0.5 * 4.0, 1e-4);
}

TEST_F(VrRun, FirstFatalCrashEndsTheRunCreditsOnceAndReloadsTwoSecondsLater) {
    std::string script = "[";
    for (int i = 0; i < 4; ++i)
        script += R"({"at":)" + std::to_string(1.0 + 0.1 * i) + R"(,"call":"ScenarioHooks.AddCoin"},)";
    script += R"({"at":2.0,"call":"PlayerCar.DisableController"},)" + Dump(3.5, "drift.json") + "," +
              Dump(4.3, "ended.json") + "," + Dump(5.8, "waiting.json") + "," + Dump(6.5, "reloaded.json") +
              R"(,{"at":9.0,"quit":true}])";
    auto r = Run(script, std::string(kVr) + "--scene Level4 --set TotalCurrency=i:100");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    auto drift = ReadDump("drift.json"), ended = ReadDump("ended.json"), waiting = ReadDump("waiting.json"),
         reloaded = ReadDump("reloaded.json");
    // No revive offer in VR: the fail camera drifts, then the run ends 2 s after the crash.
    EXPECT_FALSE(Shown(drift, "Canvas/RevieDialouge"));
    EXPECT_FALSE(Shown(drift, "Canvas/endDialog_VR"));
    EXPECT_TRUE(Shown(ended, "Canvas/endDialog_VR"));
    EXPECT_FALSE(Shown(ended, "Canvas/endDialog"));
    EXPECT_FALSE(Shown(ended, "Canvas/DoubleCoin"));
    EXPECT_FALSE(Shown(ended, "Canvas/RevieDialouge"));
    EXPECT_EQ(ended["game"]["isFinished"], true);
    EXPECT_EQ(ended["settings"]["TotalCurrency"]["value"], 120);
    EXPECT_EQ(rvtest::CountEvents(waiting, "scene", "Level4"), 1);  // still the first load
    // 2 s after the dialog the scene is loaded again, and the coins were added once.
    EXPECT_EQ(rvtest::CountEvents(reloaded, "scene", "Level4"), 2);
    EXPECT_FALSE(Shown(reloaded, "Canvas/endDialog_VR"));
    EXPECT_EQ(reloaded["game"]["isFinished"], false);
    EXPECT_EQ(reloaded["game"]["totalCoins"], 0);
    EXPECT_EQ(r.dump["settings"]["TotalCurrency"]["value"], 120);
    EXPECT_EQ(Obj(r.dump, "PlayerCar")["canControl"], true);  // the new run is driving again
}

// The eyes sit in the driver's seat: after a fatal crash, until "RUN OVER", the player still
// sees the dashboard, the hands and each eye's coin count, from inside the stopped car.
TEST_F(VrRun, AfterAFatalCrashTheCockpitAndCoinsStayUntilRunOver) {
    auto r = Run(R"([{"at":2.0,"call":"PlayerCar.DisableController"},)" + Dump(2.5, "crashed.json") + "," +
                     Dump(3.9, "late.json") + R"(,{"at":4.0,"quit":true}])",
                 std::string(kVr) + "--scene Level2");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    for (const char* name : {"crashed.json", "late.json"}) {
        SCOPED_TRACE(name);
        auto d = ReadDump(name);
        EXPECT_FALSE(Shown(d, "Canvas/endDialog_VR"));
        for (const char* p : {"PlayerCar", "PlayerCar/firstPersonView", "PlayerCar/driverHand", kEye1, kEye2,
                              "Canvas/HUD/vrGameControllerGO"})
            EXPECT_TRUE(Shown(d, p)) << p;
        EXPECT_LT(Speed(d), 1.0);  // stopped where it hit
    }
    auto crashed = ReadDump("crashed.json"), late = ReadDump("late.json");
    // The eyes do not drift off through the windscreen.
    const auto& a = Obj(crashed, kEye1)["position"];
    const auto& b = Obj(late, kEye1)["position"];
    EXPECT_NEAR(a[2].get<double>(), b[2].get<double>(), 0.05);
}

// Mouse clicks land in either eye's copy of a panel.
TEST_F(VrRun, ThePausePanelAnswersInEitherEye) {
    for (int x : {320, 960}) {
        SCOPED_TRACE(x);
        // "Btn_Resume" sits in the middle of each eye, about 117 px above the centre
        // (touches count rows from the bottom).
        auto r =
            Run(R"([{"at":2,"key":"Escape"},)" + Dump(2.5, "paused.json") + R"(,{"at":3,"touch":[)" +
                    std::to_string(x) + R"(,477],"phase":"down"},{"at":3.1,"touch":[)" + std::to_string(x) +
                    R"(,477],"phase":"up"},)" + Dump(3.5, "after.json") + R"(,{"at":3.6,"quit":true}])",
                std::string(kVr) + "--scene Level1");
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        EXPECT_TRUE(Shown(ReadDump("paused.json"), "Canvas/pauseMenu"));
        EXPECT_FALSE(Shown(ReadDump("after.json"), "Canvas/pauseMenu"));
        EXPECT_EQ(ReadDump("after.json")["game"]["isPaused"], false);
    }
}

}  // namespace
