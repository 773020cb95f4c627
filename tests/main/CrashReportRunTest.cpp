// A run that crashes leaves crash-report.txt with the signal and a backtrace in its data
// folder and still dies of that signal; the next start names the report once.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/CrashHandler.h"
#include "tests/main/GameCommand.h"

namespace {
namespace fs = std::filesystem;

// Runs the game headless for one frame with `crash` as ROADVANE_CRASH_TEST ("" for none).
// Returns the wait status; stderr goes to `log`.
int RunGame(const fs::path& data, const std::string& crash, const fs::path& log) {
    // The game runs in a child process, so its crash cannot take the test runner down.
    const pid_t pid = fork();
    if (pid == 0) {
        if (!freopen(log.c_str(), "w", stderr)) _exit(126);
        // Removes a value inherited from the tester's own environment, which would crash the runs
        // meant to be normal.
        if (crash.empty()) unsetenv("ROADVANE_CRASH_TEST");
        else setenv("ROADVANE_CRASH_TEST", crash.c_str(), 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        std::vector<std::string> words = rvtest::GameArgv();
        for (const char* w : {"--headless", "--frames", "1", "--data-dir"}) words.push_back(w);
        words.push_back(data.string());
        // These pointers lead into the strings of words, so they are taken only once words is
        // complete: a later push_back could move the strings.
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        // Reached only if execvp fails. Without it the child would return and carry on as a second
        // test runner. As 127 is an exit code and not a signal, the caller's checks fail on it.
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

std::string Read(const fs::path& p) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(CrashReport, ACrashLeavesAReportAndTheNextStartNamesItOnce) {
    if (!rv::CrashHandler::InstalledInThisBuild()) GTEST_SKIP() << "the sanitizer reports crashes itself";
    struct Case {
        const char* how;
        int signal;
        const char* says;
    };
    for (const Case& c : {Case{"segv", SIGSEGV, "SIGSEGV"}, Case{"abort", SIGABRT, "SIGABRT"}}) {
        // The process id and the case name keep parallel runs and the two cases in separate
        // folders.
        const fs::path dir =
            fs::temp_directory_path() / ("rv-crash-" + std::to_string(getpid()) + "-" + c.how);
        fs::remove_all(dir);
        fs::create_directories(dir);
        const fs::path data = dir / "data";
        const int status = RunGame(data, c.how, dir / "crash.log");
        ASSERT_TRUE(WIFSIGNALED(status)) << c.how << ": the crash still ends the process by its signal";
        EXPECT_EQ(WTERMSIG(status), c.signal);
        const std::string report = Read(data / "crash-report.txt");
        EXPECT_NE(report.find(std::string("crashed: ") + c.says), std::string::npos) << report;
        EXPECT_NE(report.find("backtrace:\n"), std::string::npos) << report;
        EXPECT_NE(report.find("roadvane("), std::string::npos) << "frames of the game itself: " << report;

        // The same data folder again, now without a crash, so this start finds the report left
        // there. A status of 0 means a normal exit with code 0.
        ASSERT_EQ(RunGame(data, "", dir / "next.log"), 0);
        const std::string next = Read(dir / "next.log");
        const auto at = next.find("the last run crashed; its report is " + data.string() + "/crash-report-");
        ASSERT_NE(at, std::string::npos) << next;
        EXPECT_FALSE(fs::exists(data / "crash-report.txt"));
        // Counts names that begin with "crash-report-", as rfind from position 0 can match only at
        // the start. The original crash-report.txt has a dot there and would not count.
        int kept = 0;
        for (const auto& e : fs::directory_iterator(data))
            if (e.path().filename().string().rfind("crash-report-", 0) == 0) {
                ++kept;
                EXPECT_EQ(Read(e.path()), report);  // kept whole under its new name
            }
        EXPECT_EQ(kept, 1);

        // The renamed report still lies in the folder on this start, yet must not be announced
        // again.
        ASSERT_EQ(RunGame(data, "", dir / "third.log"), 0);
        EXPECT_EQ(Read(dir / "third.log").find("the last run crashed"), std::string::npos) << "named once";
        // A failed ASSERT returns before this, which leaves the folder and its logs to look at.
        fs::remove_all(dir);
    }
}

}  // namespace
