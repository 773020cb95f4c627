/*
 * Drives a settings store against real SQLite files: typed reads, survival of a killed writer,
 * damaged files, refused writes that are kept and retried, and two processes writing at once. Most
 * tests put the file in some state with Healthy, raw SQL or plain bytes, open a store on it, act,
 * then open another store on the same path to see what reached the disk. The injected fault is set
 * on the class and not on one store, so it must be lifted before a step that expects a save.
 * Forked children leave through _exit, which skips destructors and the fixture's teardown.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/EventLog.h"
#include "engine/core/Log.h"
#include "engine/core/SettingsStore.h"

namespace {
namespace fs = std::filesystem;

class SettingsStoreFile : public ::testing::Test {
protected:
    // The process id and the test name keep this folder apart from those of other tests and of
    // test programs running beside this one. Leftovers are removed first, because a process id can
    // come round again.
    void SetUp() override {
        rv::Log::SetQuiet(true);
        dir = fs::temp_directory_path() / ("rv-settings-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "settings.db").string();
    }
    // Runs even after an ASSERT has ended the test early, so a fault left set cannot reach the
    // next test in this process.
    void TearDown() override {
        rv::SettingsStore::InjectFault(rv::StoreFault::None);
        fs::remove_all(dir);
    }
    // Raw SQL on the file, as a hand edit or another tool would write it.
    void Sql(const std::string& file, const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        char* err = nullptr;
        // On an error SQLite allocates the message, which goes into the test output before it is
        // freed; on success err stays null, which sqlite3_free accepts.
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
        sqlite3_free(err);
        sqlite3_close(db);
    }
    // The store closes when s leaves scope, so the balance is in the file before a caller edits it
    // with Sql or puts another log beside it.
    void Healthy(int coins) {
        rv::SettingsStore s;
        ASSERT_TRUE(s.Open(path));
        s.SetInt("TotalCurrency", coins);
    }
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
    // Keys match only as written: the stored name has one t fewer than the one asked for here.
    EXPECT_FALSE(s.HasKey("FirstTime"));
    EXPECT_EQ(s.GetFloat("Tilt"), 0.5f);
    EXPECT_EQ(s.GetString("Time"), "2026-12-22");
    // A key read as another type gives that read's default, but an integer read takes any
    // number it finds (cut toward zero).
    EXPECT_EQ(s.GetInt("Tilt", -1), 0);
    // The text begins with digits but is no number as a whole, so the default comes back and not
    // 2026.
    EXPECT_EQ(s.GetInt("Time", -1), -1);
    // A stored 1 is not turned into the text "1"; a string read of a number gives its default.
    EXPECT_EQ(s.GetString("FirsTime", "d"), "d");
    EXPECT_EQ(s.GetFloat("Time", 2.5f), 2.5f);
    s.DeleteAll();
    EXPECT_FALSE(s.HasKey("FirsTime"));
    EXPECT_EQ(s.GetInt("FirsTime"), 0);
}

TEST_F(SettingsStoreFile, ValuesSurviveANewProcess) {
    // The parent opens its store only after the fork, since an SQLite connection must not be
    // carried into a child process.
    pid_t pid = fork();
    if (pid == 0) {
        rv::SettingsStore s;
        s.Open(path);
        s.SetInt("TotalCurrency", 1234);
        s.SetString("Name", "Player");
        // No destructor runs here, so the values must have reached the file from the Set calls
        // alone.
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    rv::SettingsStore s;
    ASSERT_TRUE(s.Open(path));
    EXPECT_EQ(s.GetInt("TotalCurrency"), 1234);
    EXPECT_EQ(s.GetString("Name"), "Player");
}

// The child stores rising keys without end and sends each number through a pipe once SetInt has
// returned. A number the parent reads therefore stands for a key that must be found after the
// kill.
TEST_F(SettingsStoreFile, KilledWriterLosesNothingCommitted) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    if (pid == 0) {
        // With its own copy of the read end open, the child would not be stopped by a parent that
        // had gone away.
        close(fds[0]);
        rv::SettingsStore s;
        s.Open(path);
        for (int i = 0;; ++i) {
            s.SetInt("Key" + std::to_string(i), i);
            if (write(fds[1], &i, sizeof i) != sizeof i) _exit(1);  // reported only after the commit
        }
    }
    // The parent's copy of the write end must go, or the second read loop would wait forever: end
    // of file comes only when no writer is left.
    close(fds[1]);
    int last = -1, v;
    while (last < 300 && read(fds[0], &v, sizeof v) == sizeof v) last = v;
    // The kill lands wherever the child happens to be, perhaps inside a write. The loop below then
    // drains the numbers still in the pipe, so last becomes the highest key reported and not just
    // the 300 that ended the first loop.
    kill(pid, SIGKILL);
    while (read(fds[0], &v, sizeof v) == sizeof v) last = v;
    close(fds[0]);
    waitpid(pid, nullptr, 0);
    rv::SettingsStore s;
    ASSERT_TRUE(s.Open(path));
    // The log a killed writer leaves behind is ordinary recovery work for SQLite and must not be
    // taken for damage.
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
    // Opened while s is still open, so the 5 must be in the file without a close to put it there.
    rv::SettingsStore again;
    ASSERT_TRUE(again.Open(path));
    EXPECT_EQ(again.GetInt("TotalCurrency"), 5);
}

TEST_F(SettingsStoreFile, TwoInstancesWritingAtOnceKeepEveryValue) {
    // Ends in _exit and so does not return: a child cannot run on into the parent's part of the
    // test, nor fork a child of its own.
    auto writer = [&](const std::string& prefix) {
        rv::SettingsStore s;
        s.Open(path);
        for (int i = 0; i < 200; ++i) s.SetInt(prefix + std::to_string(i), i);
        s.Close();  // as the game ends a run: what the other's lock held back is saved now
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
    // The prefixes keep the two sets of 200 keys apart, so a missing value is a lost write and not
    // one overwritten by the other process.
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(s.GetInt("A" + std::to_string(i), -1), i);
        EXPECT_EQ(s.GetInt("B" + std::to_string(i), -1), i);
    }
}

// Every situation a store can meet at start: what the player gets and what is said.
TEST_F(SettingsStoreFile, EachStartSituationGivesItsProfileAndMessage) {
    struct Case {
        const char* name;
        // Runs inside the loop, after the folder has been emptied; it may also change the
        // fixture's path.
        std::function<void()> setup;
        rv::StoreFault fault;
        rv::StoreStatus status;
        int coins;            // the balance the run starts with
        bool movedAside;      // the file was taken for damage
        const char* message;  // in statusMessage() (or in the log when the status is Ok)
    };
    using S = rv::StoreStatus;
    using F = rv::StoreFault;
    const std::string blocker = (dir / "blocker").string();
    const Case cases[] = {
        {"full disk at open", [&] { Healthy(500); }, F::DiskFull, S::NotSaving, 500, false, "disk is full"},
        {"read-only folder", [&] { Healthy(500); }, F::ReadOnly, S::NotSaving, 500, false, "readonly"},
        {"folder is a file",
         [&] {
             // The path now leads through a regular file, so the database can be neither opened
             // nor created and the run has only memory.
             std::ofstream(blocker) << "x";
             path = blocker + "/settings.db";
         },
         F::None, S::MemoryOnly, 0, false, "unable to open"},
        {"torn WAL",
         [&] {
             // Healthy has closed its store, so the 500 is in the main file. The bytes written
             // next are no valid WAL header, and SQLite then takes nothing from that log.
             Healthy(500);
             std::ofstream(path + "-wal", std::ios::binary) << std::string(4096, '\x5a');
         },
         F::None, S::Ok, 500, false, ""},
        {"garbage file",
         [&] { std::ofstream(path) << "this is not a database, just some bytes that happen to be here"; },
         F::None, S::Ok, 0, true, "damaged"},
        {"zero-length file", [&] { std::ofstream{path}; }, F::None, S::Ok, 0, false, ""},
        {"NULL key",
         [&] {
             // This table has neither a primary key nor NOT NULL on key, which is what lets a NULL
             // key in. That row is passed over with a log line and the other still gives 500.
             Sql(path,
                 "CREATE TABLE settings (key TEXT, type INTEGER, value);"
                 "INSERT INTO settings VALUES (NULL, 0, 7), ('TotalCurrency', 0, 500)");
         },
         F::None, S::Ok, 500, false, "without a key"},
        {"float balance",
         [&] { Healthy(1), Sql(path, "UPDATE settings SET value = 5000.0 WHERE key = 'TotalCurrency'"); },
         F::None, S::Ok, 5000, false, "read as 5000"},
        {"text balance",
         [&] { Healthy(1), Sql(path, "UPDATE settings SET value = '5000' WHERE key = 'TotalCurrency'"); },
         F::None, S::Ok, 5000, false, "read as 5000"},
        {"balance above 2^31",
         [&] { Healthy(1), Sql(path, "UPDATE settings SET value = 3000000000 WHERE key = 'TotalCurrency'"); },
         F::None, S::Ok, 2147483647, false, "outside the 32-bit range"},
    };
    // One case points path elsewhere, so the loop restores it before each setup.
    const std::string original = path;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = original;
        c.setup();
        // Cleared after the setup, whose own stores may log, so that only the start under test is
        // judged.
        rv::EventLog::Clear();
        // Set after the setup, which needs a working disk, and lifted right after Open, so the
        // status shows the start while the later credit can still be saved.
        rv::SettingsStore::InjectFault(c.fault);
        rv::SettingsStore s;
        // Open returns true in all of these situations, even with no usable file; what went wrong
        // has to be read from status().
        ASSERT_TRUE(s.Open(path));
        rv::SettingsStore::InjectFault(rv::StoreFault::None);
        EXPECT_EQ(s.status(), c.status) << s.statusMessage();
        EXPECT_EQ(s.GetInt("TotalCurrency"), c.coins);
        EXPECT_EQ(!s.movedAsidePath().empty(), c.movedAside);
        if (c.movedAside) {
            EXPECT_TRUE(fs::exists(s.movedAsidePath()));
        }
        // Three outcomes: Ok with an empty message expects silence, Ok with a message expects it
        // in the log, and another status expects it in statusMessage().
        if (c.status == S::Ok && !*c.message)
            EXPECT_FALSE(rv::EventLog::Contains("log", "Settings store")) << "a healthy start says nothing";
        else if (c.status == S::Ok) EXPECT_TRUE(rv::EventLog::Contains("log", c.message)) << c.message;
        else EXPECT_NE(s.statusMessage().find(c.message), std::string::npos) << s.statusMessage();
        if (c.status != S::MemoryOnly && !c.movedAside && c.coins != 0) {
            EXPECT_TRUE(fs::exists(path));  // never moved for anything but damage
        }
        // Whatever the start, a credit now is on disk once the disk takes it.
        s.AddInt("TotalCurrency", -1);
        // The close saves what is still held: the full-disk case starts at 500 and must read 499
        // when opened again.
        s.Close();
        if (c.status == S::MemoryOnly) continue;
        rv::SettingsStore again;
        ASSERT_TRUE(again.Open(path));
        EXPECT_EQ(again.GetInt("TotalCurrency"), c.coins - 1);
        EXPECT_EQ(again.status(), S::Ok);
    }
}

TEST_F(SettingsStoreFile, WritesRefusedDuringARunAreKeptAndRetried) {
    rv::SettingsStore s;
    ASSERT_TRUE(s.Open(path));
    s.AddInt("TotalCurrency", 100);
    rv::SettingsStore::InjectFault(rv::StoreFault::DiskFull);
    // The returned value is the run's own balance, 100 + 5, although the file refused the change.
    EXPECT_EQ(s.AddInt("TotalCurrency", 5), 105);
    s.AddInt("TotalCurrency", 5);
    s.SetInt("CurrentCar", 2);
    s.DeleteKey("Gone");
    EXPECT_EQ(s.status(), rv::StoreStatus::NotSaving);
    EXPECT_NE(s.statusMessage().find("not being saved"), std::string::npos);
    // Only more than zero is asked for, so the test does not fix how kept changes to one key are
    // counted.
    EXPECT_GT(s.pendingWrites(), 0u);
    EXPECT_FALSE(s.Flush());
    EXPECT_EQ(s.GetInt("TotalCurrency"), 110);  // the run still sees its coins
    {
        // Opened under the same fault, which does not keep it from reading the 100 saved before.
        rv::SettingsStore other;  // what a launch now would read
        other.Open(path);
        EXPECT_EQ(other.GetInt("TotalCurrency"), 100);
    }
    // Space returns: the next write takes everything kept with it.
    rv::SettingsStore::InjectFault(rv::StoreFault::None);
    s.SetInt("CameraStatus", 1);
    EXPECT_EQ(s.status(), rv::StoreStatus::Ok);
    EXPECT_EQ(s.pendingWrites(), 0u);
    rv::SettingsStore after;
    after.Open(path);
    EXPECT_EQ(after.GetInt("TotalCurrency"), 110);
    EXPECT_EQ(after.GetInt("CurrentCar"), 2);
    EXPECT_EQ(after.GetInt("CameraStatus"), 1);
}

TEST_F(SettingsStoreFile, KeptWritesAreSavedAtExit) {
    {
        rv::SettingsStore s;
        ASSERT_TRUE(s.Open(path));
        rv::SettingsStore::InjectFault(rv::StoreFault::DiskFull);
        s.AddInt("TotalCurrency", 40);
        // Lifted while s is still alive, because its destructor makes the attempt that has to
        // succeed.
        rv::SettingsStore::InjectFault(rv::StoreFault::None);
    }  // closing is the last try
    rv::SettingsStore s;
    ASSERT_TRUE(s.Open(path));
    EXPECT_EQ(s.GetInt("TotalCurrency"), 40);
}

TEST_F(SettingsStoreFile, TwoProcessesCreditingAtOnceAddUp) {
    Healthy(1000);
    // An add must go to the stored balance and not to the one read at Open. Writing back 1000 plus
    // its own 500 credits would let one process wipe out the other's and end at 1500 instead of
    // 2000.
    auto creditor = [&] {
        rv::SettingsStore s;
        s.Open(path);  // each reads the balance once, then credits many times
        for (int i = 0; i < 100; ++i) s.AddInt("TotalCurrency", 5);
        s.Close();
        _exit(0);
    };
    pid_t a = fork();
    if (a == 0) creditor();
    pid_t b = fork();
    if (b == 0) creditor();
    waitpid(a, nullptr, 0);
    waitpid(b, nullptr, 0);
    rv::SettingsStore s;
    ASSERT_TRUE(s.Open(path));
    EXPECT_EQ(s.GetInt("TotalCurrency"), 1000 + 2 * 100 * 5);
}

TEST_F(SettingsStoreFile, AddSaturatesAndConvertsAStoredFloat) {
    Healthy(1);
    Sql(path, "UPDATE settings SET value = 5000.0 WHERE key = 'TotalCurrency'");
    rv::SettingsStore s;
    ASSERT_TRUE(s.Open(path));
    EXPECT_EQ(s.AddInt("TotalCurrency", 5), 5005);
    // 5005 plus the largest int stops at 2147483647 instead of wrapping to a negative balance.
    EXPECT_EQ(s.AddInt("TotalCurrency", 2147483647), 2147483647);
    // The lowest int is written as a subtraction because 2147483648 does not fit an int literal.
    // The key is absent, so the add starts from 0.
    EXPECT_EQ(s.AddInt("Debt", -2147483647 - 1), -2147483647 - 1);
    EXPECT_EQ(s.AddInt("Debt", -1), -2147483647 - 1);
}

TEST_F(SettingsStoreFile, DamagedCopiesNeverOverwriteEachOther) {
    std::vector<std::string> moved;
    for (int i = 0; i < 3; ++i) {
        // From the second pass on this overwrites the fresh store that the pass before left at
        // path, so each pass has new damage to move aside.
        std::ofstream(path, std::ios::trunc) << "garbage " << i << std::string(600, 'g');
        rv::SettingsStore s;
        ASSERT_TRUE(s.Open(path));
        moved.push_back(s.movedAsidePath());
    }
    // std::unique compares neighbours only, so equal names must first be sorted together; a result
    // of end() means there were none.
    std::sort(moved.begin(), moved.end());
    EXPECT_EQ(std::unique(moved.begin(), moved.end()), moved.end());
    for (const auto& m : moved) EXPECT_TRUE(fs::exists(m)) << m;
}

}  // namespace
