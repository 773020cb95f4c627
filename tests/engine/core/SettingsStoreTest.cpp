#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/SettingsStore.h"

namespace {
namespace fs = std::filesystem;

class SettingsStoreFile : public ::testing::Test {
protected:
    void SetUp() override {
        rv::Log::SetQuiet(true);
        dir = fs::temp_directory_path() / ("rv-settings-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "settings.db").string();
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
    std::string path;
};

TEST(SettingsStore, TypesDefaultsAndCaseSensitiveKeys) {
    rv::SettingsStore s;
    ASSERT_TRUE(s.Open(""));
    EXPECT_EQ(s.GetInt("TotalCurrency"), 0);
    EXPECT_EQ(s.GetInt("Missing", 7), 7);
    EXPECT_EQ(s.GetFloat("Missing"), 0.0f);
    EXPECT_EQ(s.GetString("Missing"), "");
    EXPECT_EQ(s.GetString("Missing", "x"), "x");
    s.SetInt("FirsTime", 1);
    s.SetFloat("Tilt", 0.5f);
    s.SetString("Time", "2026-12-22");
    EXPECT_EQ(s.GetInt("FirsTime"), 1);
    EXPECT_FALSE(s.HasKey("FirstTime"));
    EXPECT_EQ(s.GetFloat("Tilt"), 0.5f);
    EXPECT_EQ(s.GetString("Time"), "2026-12-22");
    // A key read as another type gives that read's default.
    EXPECT_EQ(s.GetInt("Tilt", -1), -1);
    EXPECT_EQ(s.GetString("FirsTime", "d"), "d");
    EXPECT_EQ(s.GetFloat("Time", 2.5f), 2.5f);
    s.DeleteAll();
    EXPECT_FALSE(s.HasKey("FirsTime"));
    EXPECT_EQ(s.GetInt("FirsTime"), 0);
}

TEST_F(SettingsStoreFile, ValuesSurviveANewProcess) {
    pid_t pid = fork();
    if (pid == 0) {
        rv::SettingsStore s;
        s.Open(path);
        s.SetInt("TotalCurrency", 1234);
        s.SetString("Name", "Player");
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    rv::SettingsStore s;
    ASSERT_TRUE(s.Open(path));
    EXPECT_EQ(s.GetInt("TotalCurrency"), 1234);
    EXPECT_EQ(s.GetString("Name"), "Player");
}

TEST_F(SettingsStoreFile, KilledWriterLosesNothingCommitted) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        rv::SettingsStore s;
        s.Open(path);
        for (int i = 0;; ++i) {
            s.SetInt("Key" + std::to_string(i), i);
            if (write(fds[1], &i, sizeof i) != sizeof i) _exit(1);  // reported only after the commit
        }
    }
    close(fds[1]);
    int last = -1, v;
    while (last < 300 && read(fds[0], &v, sizeof v) == sizeof v) last = v;
    kill(pid, SIGKILL);
    while (read(fds[0], &v, sizeof v) == sizeof v) last = v;
    close(fds[0]);
    waitpid(pid, nullptr, 0);
    rv::SettingsStore s;
    ASSERT_TRUE(s.Open(path));
    EXPECT_TRUE(s.movedAsidePath().empty());
    for (int i = 0; i <= last; ++i) ASSERT_EQ(s.GetInt("Key" + std::to_string(i), -1), i) << "lost key " << i;
}

TEST_F(SettingsStoreFile, DamagedFileIsMovedAsideAndAFreshStoreStarts) {
    {
        std::ofstream f(path, std::ios::binary);
        f << "this is not a database, just some bytes that happen to be here";
    }
    rv::SettingsStore s;
    ASSERT_TRUE(s.Open(path));
    EXPECT_FALSE(s.movedAsidePath().empty());
    EXPECT_TRUE(fs::exists(s.movedAsidePath()));  // kept, not deleted
    s.SetInt("TotalCurrency", 5);
    rv::SettingsStore again;
    ASSERT_TRUE(again.Open(path));
    EXPECT_EQ(again.GetInt("TotalCurrency"), 5);
}

TEST_F(SettingsStoreFile, TwoInstancesWritingAtOnceKeepEveryValue) {
    auto writer = [&](const std::string& prefix) {
        rv::SettingsStore s;
        s.Open(path);
        for (int i = 0; i < 200; ++i) s.SetInt(prefix + std::to_string(i), i);
        _exit(0);
    };
    pid_t a = fork();
    if (a == 0) writer("A");
    pid_t b = fork();
    if (b == 0) writer("B");
    waitpid(a, nullptr, 0);
    waitpid(b, nullptr, 0);
    rv::SettingsStore s;
    ASSERT_TRUE(s.Open(path));
    EXPECT_TRUE(s.movedAsidePath().empty());
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(s.GetInt("A" + std::to_string(i), -1), i);
        EXPECT_EQ(s.GetInt("B" + std::to_string(i), -1), i);
    }
}

}  // namespace
