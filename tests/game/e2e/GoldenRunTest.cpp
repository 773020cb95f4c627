// The golden determinism check: a seeded Level1 run with traffic, driven by a fixed script,
// must end in exactly the stored dump. A change that alters any run on purpose refreshes the
// stored file:
//   ROADVANE_REFRESH_GOLDEN=1 build/tests/game/game_tests --gtest_filter='GoldenRun.*'
// and the refreshed file is reviewed and committed with that change.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/main/RunnerFixture.h"

namespace {

const std::string kGoldenDir = std::string(ROADVANE_SOURCE_DIR) + "/tests/golden/";

std::string ReadFile(const std::string& path) {
    std::stringstream ss;
    ss << std::ifstream(path).rdbuf();
    return ss.str();
}

// The temporary data folder differs between runs: log lines that name it are made neutral.
void Neutralise(nlohmann::json& j, const std::string& dir) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        for (size_t at; (at = s.find(dir)) != std::string::npos;) s.replace(at, dir.size(), "<data>");
        j = s;
    } else if (j.is_structured()) {
        for (auto& child : j) Neutralise(child, dir);
    }
}

// The first place where two dumps part, as a JSON pointer, for a readable failure.
std::string FirstDifference(const nlohmann::json& want, const nlohmann::json& got) {
    auto patch = nlohmann::json::diff(want, got);
    if (patch.empty()) return "";
    std::string out;
    for (size_t i = 0; i < patch.size() && i < 8; ++i) out += patch[i].dump() + "\n";
    return out + std::to_string(patch.size()) + " differences in all";
}

class GoldenRun : public rvtest::RunnerFixture {};

TEST_F(GoldenRun, SeededLevel1TrafficRunEndsInTheStoredDump) {
    const std::string script = ReadFile(kGoldenDir + "level1_traffic.script.json");
    ASSERT_FALSE(script.empty());
    auto first = Run(script, "--scene Level1 --set GameMode=i:1 --autopilot");
    ASSERT_EQ(first.exitCode, 0) << first.stderrText;
    Neutralise(first.dump, (dir / "data").string());

    // The same seed and script give the same end state in the same build (from a fresh
    // profile again: the run counts plays, and every second run rains)...
    std::filesystem::remove_all(dir / "data");
    auto second = Run(script, "--scene Level1 --set GameMode=i:1 --autopilot");
    ASSERT_EQ(second.exitCode, 0) << second.stderrText;
    Neutralise(second.dump, (dir / "data").string());
    EXPECT_EQ(FirstDifference(first.dump, second.dump), "");

    // ...and the stored one.
    const std::string goldenPath = kGoldenDir + "level1_traffic.dump.json";
    if (std::getenv("ROADVANE_REFRESH_GOLDEN")) {
        std::ofstream(goldenPath) << first.dump.dump(1) << "\n";
        GTEST_SKIP() << "refreshed " << goldenPath;
    }
    auto golden = nlohmann::json::parse(ReadFile(goldenPath), nullptr, false);
    ASSERT_FALSE(golden.is_discarded()) << goldenPath << " is missing or not JSON; refresh it";
    EXPECT_EQ(FirstDifference(golden, first.dump), "")
        << "the run no longer ends in the stored dump; if the change is meant, refresh it (see the top of "
           "this file)";
}

}  // namespace
