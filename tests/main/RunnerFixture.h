// Runs the roadvane executable headless with a script and reads its dump.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/main/GameCommand.h"

namespace rvtest {

// exitCode stays -1 when the command did not exit normally, for example when a signal ended it.
// dump is null if no dump file was written and a discarded value if the file was not valid JSON.
struct RunResult {
    int exitCode = -1;
    std::string stderrText;
    nlohmann::json dump;
};

class RunnerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id plus test name keeps tests running in parallel apart; the wipe below clears
        // what an earlier process with the same id may have left.
        dir = std::filesystem::temp_directory_path() /
              ("rv-run-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // `args` (and `env`, NAME='value' assignments put before the command) are fixed strings
    // written by the tests themselves.
    RunResult Run(const std::string& scriptJson, const std::string& args, const std::string& env = "") {
        std::string script = (dir / "script.json").string();
        std::ofstream(script) << scriptJson;
        std::string dump = (dir / "dump.json").string(), err = (dir / "stderr.txt").string();
        std::filesystem::remove(dump);
        std::string cmd = (env.empty() ? "" : env + " ") + GameCommand() +
                          " --headless --seed 1 --data-dir '" + (dir / "data").string() + "' --script '" +
                          script + "' --dump '" + dump + "' " + args + " 2>'" + err + "'";
        RunResult r;
        int status = std::system(cmd.c_str());
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::stringstream ss;
        ss << std::ifstream(err).rdbuf();
        r.stderrText = ss.str();
        std::ifstream d(dump);
        if (d) r.dump = nlohmann::json::parse(d, nullptr, false);
        return r;
    }
    // A script step that writes a dump named `name` into the test's folder at `at` seconds.
    std::string DumpStep(double at, const std::string& name) const {
        return R"({"at":)" + std::to_string(at) + R"(,"dump":")" + (dir / name).string() + R"("})";
    }
    // A dump the script wrote into the test's folder; null when there is none.
    nlohmann::json ReadDump(const std::string& name) const {
        std::ifstream in(dir / name);
        return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    }
    std::filesystem::path dir;
};

// Both kind and text must match exactly. The const operator[] needs its key to exist, so check
// that the run succeeded before counting.
inline int CountEvents(const nlohmann::json& dump, const std::string& kind, const std::string& text) {
    int n = 0;
    for (auto& e : dump["events"])
        if (e["kind"] == kind && e["text"] == text) ++n;
    return n;
}

}  // namespace rvtest
