// A headless run stopped by SIGTERM or SIGINT (a test driver, a service manager, Ctrl+C) ends
// as a quit does: the settings' last try and the dump are written, and the exit code is
// 128 + the signal.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "tests/main/GameCommand.h"

namespace {

TEST(StopSignal, AStoppedHeadlessRunSavesDumpsAndSaysWhichSignal) {
    for (int sig : {SIGTERM, SIGINT}) {
        const auto dir = std::filesystem::temp_directory_path() /
                         ("rv-stop-" + std::to_string(getpid()) + "-" + std::to_string(sig));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        const std::string data = (dir / "data").string(), dump = (dir / "dump.json").string();
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            freopen("/dev/null", "w", stderr);
            // The shell's exec keeps the pid, so the signal reaches the game (or its emulator).
            const std::string cmd =
                "exec " + rvtest::GameCommand() + " --headless --frames 100000000 --data-dir '" + data +
                "' --set TotalCurrency=i:4321 --set ONETIMECASH=i:1 --dump '" + dump + "'";
            execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        // Once the save exists the run has passed its set-up and is in its frames.
        const int tries = 600 * rvtest::WaitScale();
        for (int i = 0; i < tries && !std::filesystem::exists(dir / "data" / "settings.db"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        kill(pid, sig);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself, not by the game";
        EXPECT_EQ(WEXITSTATUS(status), 128 + sig);
        std::ifstream in(dump);
        const nlohmann::json d = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(d.is_object()) << "no dump after signal " << sig;
        EXPECT_EQ(d["settings"]["TotalCurrency"]["value"], 4321);
        EXPECT_EQ(d["store"]["pendingWrites"], 0);
        std::filesystem::remove_all(dir);
    }
}

}  // namespace
