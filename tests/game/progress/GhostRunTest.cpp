// The ghost through the runner: a seeded autopilot run is recorded at its end and raced in the
// next run of the same seed, where the ghost car stands where the car does; a changed upgrade
// (the car would drive differently) drops the recording, a damaged file is set aside, and a
// minute of driving records to a few kilobytes.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tests/main/RunnerFixture.h"

namespace {

class GhostRun : public rvtest::RunnerFixture {
protected:
    std::filesystem::path GhostFile() const { return dir / "data" / "ghosts" / "1_0.ghost"; }
};

const std::string kArgs = "--scene Level1 --set GameMode=i:1 --autopilot";

const char* kRecord = R"([
  {"at": 2.0, "keydown": "Up"},
  {"at": 12.0, "call": "GamePlayManager.MissionEnd"},
  {"at": 13.0, "quit": true}
])";

bool HasLogContaining(const nlohmann::json& dump, const std::string& part) {
    for (auto& e : dump["events"])
        if (e["kind"] == "log" && e["text"].get<std::string>().find(part) != std::string::npos) return true;
    return false;
}

TEST_F(GhostRun, TheGhostReplaysItsRecordingWhereTheCarDrivesTheSameRun) {
    auto first = Run(kRecord, kArgs);
    ASSERT_EQ(first.exitCode, 0) << first.stderrText;
    const auto& saved = first.dump["game"]["progress"]["ghost"];
    EXPECT_EQ(saved["saved"], true) << saved.dump();
    ASSERT_TRUE(std::filesystem::exists(GhostFile()));
    EXPECT_EQ(static_cast<size_t>(saved["bytes"].get<int>()), std::filesystem::file_size(GhostFile()));

    // The same seed and inputs: at each moment the ghost stands where the car stands.
    const std::string mids[] = {"m1.json", "m2.json", "m3.json"};
    const std::string race = R"([
      {"at": 2.0, "keydown": "Up"},
      {"at": 4.0, "dump": ")" +
                             (dir / mids[0]).string() + R"("},
      {"at": 7.0, "dump": ")" +
                             (dir / mids[1]).string() + R"("},
      {"at": 10.0, "dump": ")" +
                             (dir / mids[2]).string() + R"("},
      {"at": 11.0, "quit": true}
    ])";
    auto second = Run(race, kArgs + " --set GhostRace=i:1");
    ASSERT_EQ(second.exitCode, 0) << second.stderrText;
    float lastZ = 0;
    for (const std::string& name : mids) {
        std::ifstream in(dir / name);
        auto mid = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(mid.is_discarded()) << name;
        const auto& g = mid["game"]["progress"]["ghost"];
        EXPECT_EQ(g["racing"], true) << g.dump();
        EXPECT_EQ(g["recording"], true);
        EXPECT_NEAR(g["ahead"].get<float>(), 0.0f, 0.3f) << name;
        const auto& ghost = mid["objects"]["GhostCar"]["position"];
        const auto& car = mid["objects"]["PlayerCar"]["position"];
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(ghost[axis].get<float>(), car[axis].get<float>(), 0.3f) << name << " axis " << axis;
        EXPECT_GT(car[2].get<float>(), lastZ + 20.0f) << name << ": the car is moving";
        lastZ = car[2].get<float>();
    }
}

TEST_F(GhostRun, AnUpgradeBoughtSinceTheRecordingDropsTheGhost) {
    ASSERT_EQ(Run(kRecord, kArgs).exitCode, 0);
    ASSERT_TRUE(std::filesystem::exists(GhostFile()));
    auto r = Run(R"([{"at": 3.0, "quit": true}])", kArgs + " --set GhostRace=i:1 --set Upgrade_0_Engine=i:1");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_EQ(r.dump["game"]["progress"]["ghost"]["racing"], false);
    EXPECT_TRUE(
        HasLogContaining(r.dump, "dropped, it would not replay the same (the car's tuning has changed"))
        << r.dump["events"].dump();
    EXPECT_FALSE(std::filesystem::exists(GhostFile()));
    EXPECT_FALSE(r.dump["objects"].contains("GhostCar"));
}

TEST_F(GhostRun, ADamagedFileIsSetAsideAndTheNextBestRunIsKept) {
    ASSERT_EQ(Run(kRecord, kArgs).exitCode, 0);
    // One flipped byte in the middle of the poses.
    std::vector<char> bytes;
    {
        std::ifstream in(GhostFile(), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ASSERT_GT(bytes.size(), 200u);
    bytes[bytes.size() / 2] ^= 0x5A;
    std::ofstream(GhostFile(), std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));

    auto r = Run(kRecord, kArgs + " --set GhostRace=i:1");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_TRUE(HasLogContaining(r.dump, "damaged (checksum does not match); moved aside"))
        << r.dump["events"].dump();
    EXPECT_TRUE(std::filesystem::exists(GhostFile().string() + ".damaged"));
    EXPECT_EQ(r.dump["game"]["progress"]["ghost"]["racing"], false);
    // With no ghost left, this run's recording is the mode's ghost again.
    EXPECT_EQ(r.dump["game"]["progress"]["ghost"]["saved"], true);
    EXPECT_TRUE(std::filesystem::exists(GhostFile()));
}

TEST_F(GhostRun, AMinuteOfDrivingRecordsToAFewKilobytes) {
    auto r = Run(R"([{"at": 2.0, "keydown": "Up"}, {"at": 62.0, "quit": true}])", kArgs);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    const auto& g = r.dump["game"]["progress"]["ghost"];
    const int frames = g["frames"].get<int>(), bytes = g["bytes"].get<int>();
    ASSERT_GT(frames, 2900) << g.dump();  // 50 steps a second
    const double perMinute = bytes * 3000.0 / frames;
    std::cout << "ghost recording: " << bytes << " bytes for " << frames << " steps, " << perMinute
              << " bytes a minute\n";
    EXPECT_LT(perMinute, 8 * 1024.0);
}

}  // namespace
