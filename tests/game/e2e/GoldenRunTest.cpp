// The golden determinism check: a seeded Level1 run with traffic, driven by a fixed script,
// must end in exactly the stored dump. A change that alters any run on purpose refreshes the
// stored file:
//   ROADVANE_REFRESH_GOLDEN=1 build/tests/game/game_tests --gtest_filter='GoldenRun.*'
// and the refreshed file is reviewed and committed with that change. The stored dump is
// x86-64's; an arm64 build (the phones' CPU, run under qemu-user) checks against it too.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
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

#if defined(__aarch64__)
// How many floats lie between two numbers that are both exact floats (the engine's float
// state, as the dump writes it), or -1 when either is not one (times and other doubles).
int64_t FloatUlps(double a, double b) {
    const float fa = static_cast<float>(a), fb = static_cast<float>(b);
    if (static_cast<double>(fa) != a || static_cast<double>(fb) != b) return -1;
    auto ordered = [](float f) {
        int32_t i;
        std::memcpy(&i, &f, sizeof i);
        return i < 0 ? static_cast<int64_t>(INT32_MIN) - i : static_cast<int64_t>(i);
    };
    const int64_t d = ordered(fa) - ordered(fb);
    return d < 0 ? -d : d;
}

// The differences of two dumps, split into floats that part only in their last bits (at most
// `maxUlps` floats apart) and everything else.
struct Split {
    std::string lastBits, rest;
    int lastBitCount = 0;
};
Split SplitDifferences(const nlohmann::json& want, const nlohmann::json& got, int64_t maxUlps) {
    Split out;
    int restCount = 0;
    for (const auto& op : nlohmann::json::diff(want, got)) {
        const std::string path = op["path"];
        if (op["op"] == "replace" && op["value"].is_number()) {
            const auto& before = want.at(nlohmann::json::json_pointer(path));
            const int64_t ulps =
                before.is_number() ? FloatUlps(before.get<double>(), op["value"].get<double>()) : -1;
            if (ulps >= 0 && ulps <= maxUlps) {
                if (++out.lastBitCount <= 40)
                    out.lastBits += path + ": " + before.dump() + " -> " + op["value"].dump() + " (" +
                                    std::to_string(ulps) + " ulp)\n";
                continue;
            }
        }
        if (++restCount <= 8) out.rest += op.dump() + "\n";
    }
    if (restCount) out.rest += std::to_string(restCount) + " differences in all";
    return out;
}
#endif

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
#if defined(__aarch64__)
    if (std::getenv("ROADVANE_REFRESH_GOLDEN")) FAIL() << "the stored dump is x86-64's: refresh it there";
#else
    if (std::getenv("ROADVANE_REFRESH_GOLDEN")) {
        std::ofstream(goldenPath) << first.dump.dump(1) << "\n";
        GTEST_SKIP() << "refreshed " << goldenPath;
    }
#endif
    auto golden = nlohmann::json::parse(ReadFile(goldenPath), nullptr, false);
    ASSERT_FALSE(golden.is_discarded()) << goldenPath << " is missing or not JSON; refresh it";
#if defined(__aarch64__)
    // On arm64 the same run ends in the same dump but for a few floats in their last bit or
    // two, from two libraries outside the game (the game itself is built without fused
    // multiply-adds): Debian's arm64 Bullet is compiled with them (gcc's default), so the
    // bodies it integrates (the player's car and any traffic car it pushes) can land a float
    // apart; and glibc's acosf, asinf, atanf, atan2f and tanf give another last bit on the two
    // CPUs for some inputs (euler angles, the traffic's turns). Every string, count, flag, time and event
    // must match; the float positions may differ by at most 4 ulp, and each one that does is listed in the
    // test's output.
    const Split split = SplitDifferences(golden, first.dump, 4);
    EXPECT_EQ(split.rest, "") << "the arm64 run parts from the stored x86-64 dump by more than rounding";
    if (split.lastBitCount > 0)
        std::cout << "[   NOTE   ] arm64 differs from the x86-64 dump in " << split.lastBitCount
                  << " floats, each by a few ulp (Bullet's fused multiply-adds, glibc's float "
                     "trigonometry):\n"
                  << split.lastBits;
#else
    EXPECT_EQ(FirstDifference(golden, first.dump), "")
        << "the run no longer ends in the stored dump; if the change is meant, refresh it (see the top of "
           "this file)";
#endif
}

}  // namespace
