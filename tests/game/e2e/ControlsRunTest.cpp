// The controls as a player changes them: rebinding in the settings' controls panel, kept
// across a restart, the reset, and the player's own axes.json in the config folder.
#include <fstream>
#include <string>

#include "tests/main/RunnerFixture.h"

namespace {

class ControlsRun : public rvtest::RunnerFixture {
protected:
    // Holds `key` on the highway for three seconds; returns the speed reached (km/h). The car
    // rolls at about 30 km/h with no key; the gas takes it past 60.
    double DriveWith(const std::string& key) {
        auto r = Run(R"([{"at":4.2,"keydown":")" + key + R"("},{"at":7.3,"quit":true}])", "--scene Level1");
        EXPECT_EQ(r.exitCode, 0) << r.stderrText;
        lastErr = r.stderrText;
        return r.dump["game"]["speedKmh"].get<double>();
    }
    // Opens the controls panel from the main menu and plays `steps` (JSON, from 3 s on).
    rvtest::RunResult InPanel(const std::string& steps) {
        return Run(R"([{"at":1.5,"click":"Btn_Option"},{"at":2.5,"click":"Btn_Controls"},)" + steps +
                       R"(,{"at":5,"quit":true}])",
                   "");
    }
    std::string lastErr;
};

TEST_F(ControlsRun, ARebindHoldsAcrossARestartAndTheResetUndoesIt) {
    auto r = InPanel(R"({"at":3,"click":"Bind_Accelerate"},{"at":3.5,"key":"I"})");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_EQ(r.dump["settings"]["Bind_Accelerate"]["value"], "I") << r.dump["settings"].dump();
    EXPECT_GT(DriveWith("I"), 60.0);  // a new process: read from the store
    EXPECT_LT(DriveWith("W"), 40.0);  // the old key went quiet

    r = InPanel(R"({"at":3,"click":"Btn_ResetControls"})");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_FALSE(r.dump["settings"].contains("Bind_Accelerate"));
    EXPECT_GT(DriveWith("W"), 60.0);
    EXPECT_LT(DriveWith("I"), 40.0);
}

TEST_F(ControlsRun, ThePlayersAxesFileOverridesAndABadOneIsIgnored) {
    std::filesystem::create_directories(dir / "data");
    // The gas pedal also listens to the "Race" axis: the player's file puts it on K.
    std::ofstream(dir / "data" / "axes.json") << R"({"axes":[{"name":"Race","positive":["K"]}]})";
    EXPECT_GT(DriveWith("K"), 60.0);
    EXPECT_GT(DriveWith("W"), 60.0);  // the pedal's own key

    std::ofstream(dir / "data" / "axes.json") << R"({"axes":[{"name":"Race","positive":)";
    EXPECT_LT(DriveWith("K"), 40.0);  // the shipped table
    EXPECT_NE(lastErr.find("player's axis table"), std::string::npos) << lastErr;
}

}  // namespace
