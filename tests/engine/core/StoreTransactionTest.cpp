// Transactions, integer reads of every stored form, the two-process purchase race, the save
// read from a folder that takes no writes, and the log that is not the save's own.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/EventLog.h"
#include "engine/core/Log.h"
#include "engine/core/SettingsStore.h"

namespace {
namespace fs = std::filesystem;
using rv::StoreResult;
using rv::StoreTransaction;

// Gives each test its own folder and save. Sql and Row go to the file without a SettingsStore, so
// the view a store holds can be compared with what is stored.
class StoreTransactionFile : public ::testing::Test {
protected:
    void SetUp() override {
        rv::Log::SetQuiet(true);
        dir = fs::temp_directory_path() / ("rv-txn-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "settings.db").string();
    }
    void TearDown() override {
        rv::SettingsStore::InjectFault(rv::StoreFault::None);
        // A test may take away the folder's write permission, and entries cannot be deleted from
        // it until the owner has that right back.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
    static void Sql(const std::string& file, const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        char* err = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
        sqlite3_free(err);
        sqlite3_close(db);
    }
    // "type|storage" of a row, as the file holds it.
    static std::string Row(const std::string& file, const std::string& key) {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_stmt* st = nullptr;
        // Stays as the answer when the query gives no row, so a test can ask for a key's absence
        // by comparing text.
        std::string out = "absent";
        sqlite3_prepare_v2(db, "SELECT type, typeof(value), value FROM settings WHERE key = ?1", -1, &st,
                           nullptr);
        // SQLITE_TRANSIENT makes SQLite take its own copy of the key.
        sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        // The three parts are the type code, SQLite's storage class and the value, such as
        // "0|integer|2100". typeof(value) is worked out in the query, so reading the value as text
        // does not change the storage class reported.
        if (sqlite3_step(st) == SQLITE_ROW)
            out = std::to_string(sqlite3_column_int(st, 0)) + "|" +
                  reinterpret_cast<const char*>(sqlite3_column_text(st, 1)) + "|" +
                  reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
        sqlite3_finalize(st);
        sqlite3_close(db);
        return out;
    }
    // The store closes at the end of the scope, which merges its log, so the file stands alone
    // afterwards.
    void Save(int coins) {
        rv::SettingsStore s;
        ASSERT_TRUE(s.Open(path));
        s.SetInt("TotalCurrency", coins);
        s.SetInt("Car0", 1);
    }
    // The run's crash: the process ends with its connection open, so the log stays beside
    // the file, unmerged.
    void SaveAndCrash(const std::string& file, int coins) {
        pid_t pid = fork();
        if (pid == 0) {
            // Allocated and not deleted, so that nothing closes the connection; a clean close
            // would merge the log and remove it.
            auto* s = new rv::SettingsStore;
            s->Open(file);
            s->SetInt("TotalCurrency", coins);
            s->SetInt("Car1", 1);
            _exit(0);
        }
        waitpid(pid, nullptr, 0);
        // Checks the premise: without a log left beside the file, the tests built on this would
        // prove nothing about replaying one.
        ASSERT_TRUE(fs::exists(file + "-wal"));
    }
    // Only builds the transaction; the conditions are checked when it is applied. Purchase(1,
    // 3000) on 5000 coins leaves 2000, sets Car1 and CurrentCar to 1 and raises UnlockAll by one.
    // A car key that is absent also passes the not-equal condition.
    static StoreTransaction Purchase(int car, int price) {
        StoreTransaction t;
        const std::string key = "Car" + std::to_string(car);
        t.RequireAtLeast("TotalCurrency", price).RequireNotEquals(key, 1);
        t.AddInt("TotalCurrency", -price).SetInt(key, 1).SetInt("CurrentCar", car).AddInt("UnlockAll", 1);
        return t;
    }
    fs::path dir;
    std::string path;
};

// Every form an integer can be stored in, under every type code: read as its number, and the
// next change of the key starts from that number and stores an integer.
TEST_F(StoreTransactionFile, EveryStoredFormOfANumberReadsAsThatNumber) {
    struct Case {
        const char* type;   // the type code column
        const char* value;  // the value column, as SQL
        int read;           // kNone: no number (the read's default; a change starts from 0)
    };
    // A value that no row of the table reads as, so getting it back can only mean the default was
    // used.
    constexpr int kNone = -99;
    // The type code does not decide the result: code 7 and the text 'x' still give 5000. Fractions
    // are cut toward zero (-2.5 gives -2), numbers beyond an int stop at its limits, and '0x10'
    // counts as no number rather than as 16.
    const Case cases[] = {
        {"0", "5000", 5000},
        {"0", "5000.0", 5000},
        {"0", "5000.7", 5000},
        {"0", "'5000'", 5000},
        {"1", "5000.0", 5000},
        {"1", "5000.7", 5000},
        {"1", "-2.5", -2},
        {"1", "5000", 5000},
        {"2", "'5000'", 5000},
        {"2", "'1'", 1},
        {"2", "5000", 5000},
        {"2", "' 12.9'", 12},
        {"0", "3000000000", 2147483647},
        {"2", "-3000000000", -2147483647 - 1},
        {"7", "5000", 5000},
        {"'x'", "'5000'", 5000},
        {"2", "'abc'", kNone},
        {"2", "'0x10'", kNone},
        {"1", "'5000.5'", 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.value);
        fs::remove_all(dir);
        fs::create_directories(dir);
        Save(1);
        // Save has made the table in the store's own layout; only its rows are replaced. The same
        // value goes under two keys, one for the read and the add, the other for the condition.
        Sql(path, std::string("DELETE FROM settings; INSERT INTO settings VALUES ('TotalCurrency', ") +
                      c.type + ", " + c.value + "), ('Car1', " + c.type + ", " + c.value + ")");
        rv::SettingsStore s;
        ASSERT_TRUE(s.Open(path));
        EXPECT_EQ(s.GetInt("TotalCurrency", kNone), c.read);
        // Conditions read the stored row the same way.
        const StoreResult r =
            s.Apply(StoreTransaction().RequireEquals("Car1", c.read == kNone ? 0 : c.read).SetInt("Seen", 1));
        // Text that is no number equals no integer in a condition, not even 0, so the transaction
        // is refused. The add below treats the same text as 0 and arrives at 15.
        EXPECT_EQ(r, c.read == kNone ? StoreResult::Refused : StoreResult::Applied);
        // A read of 5000 becomes 5015 and -2 becomes 13; a value already at the upper limit stays
        // there.
        const int after = c.read == 2147483647 ? c.read : c.read == kNone ? 15 : c.read + 15;
        EXPECT_EQ(s.AddInt("TotalCurrency", 15), after);
        // Whatever the type code and storage were, the change rewrites the row as type 0 with an
        // integer.
        EXPECT_EQ(Row(path, "TotalCurrency"), "0|integer|" + std::to_string(after));
    }
}

TEST_F(StoreTransactionFile, APurchaseIsWholeOrNothingAgainstTheStoredValues) {
    Save(5000);
    rv::SettingsStore s;
    ASSERT_TRUE(s.Open(path));
    EXPECT_EQ(s.Apply(Purchase(1, 3000)), StoreResult::Applied);
    EXPECT_EQ(s.GetInt("TotalCurrency"), 2000);
    EXPECT_EQ(s.GetInt("Car1"), 1);
    EXPECT_EQ(s.GetInt("CurrentCar"), 1);
    // The price of 10 is well within the 2000 left, so only the ownership condition can refuse
    // this.
    EXPECT_EQ(s.Apply(Purchase(1, 10)), StoreResult::Refused) << "owned already";
    EXPECT_EQ(s.Apply(Purchase(2, 3000)), StoreResult::Refused) << "too dear";
    EXPECT_EQ(s.GetInt("TotalCurrency"), 2000);
    // The refused purchase would have set this key; its absence shows that no part was applied.
    EXPECT_FALSE(s.HasKey("Car2"));
    // Another instance spends behind this one's back: the stored balance decides.
    {
        rv::SettingsStore other;
        ASSERT_TRUE(other.Open(path));
        other.AddInt("TotalCurrency", -1500);
    }
    EXPECT_EQ(s.GetInt("TotalCurrency"), 2000);  // the view is stale
    // A price of 1000 fits the stale 2000 but not the stored 500, so this fails if the check uses
    // the view.
    EXPECT_EQ(s.Apply(Purchase(2, 1000)), StoreResult::Refused);
    EXPECT_EQ(s.GetInt("TotalCurrency"), 500) << "a refusal brings the view up to the file";
    // A one-time bonus: once only, however often it is asked.
    auto bonus =
        StoreTransaction().RequireAbsent("ONETIMECASH").AddInt("TotalCurrency", 500).SetInt("ONETIMECASH", 1);
    // The transaction object can be applied again: its conditions are tested at each Apply, and
    // the first one stored the key that must be absent.
    EXPECT_EQ(s.Apply(bonus), StoreResult::Applied);
    EXPECT_EQ(s.Apply(bonus), StoreResult::Refused);
    // A transaction with nothing in it is Failed, which keeps it apart from a condition that did
    // not hold.
    EXPECT_EQ(s.Apply(StoreTransaction()), StoreResult::Failed);
    rv::SettingsStore again;
    ASSERT_TRUE(again.Open(path));
    // 500 left by the other instance plus a single bonus of 500.
    EXPECT_EQ(again.GetInt("TotalCurrency"), 1000);
    EXPECT_EQ(again.GetInt("UnlockAll"), 1);
}

TEST_F(StoreTransactionFile, AKeptTransactionIsRetriedWholeAndCheckedAgain) {
    Save(5000);
    rv::SettingsStore s;
    ASSERT_TRUE(s.Open(path));
    rv::SettingsStore::InjectFault(rv::StoreFault::DiskFull);
    // Queued means that the conditions held but the file refused the write, so the purchase waits
    // as one unit.
    EXPECT_EQ(s.Apply(Purchase(1, 3000)), StoreResult::Queued);
    EXPECT_EQ(s.GetInt("TotalCurrency"), 2000) << "the view shows the kept purchase";
    EXPECT_EQ(s.GetInt("Car1"), 1);
    EXPECT_EQ(s.Apply(Purchase(2, 3000)), StoreResult::Refused) << "checked against the view while kept";
    s.AddInt("TotalCurrency", 100);
    EXPECT_EQ(s.GetInt("TotalCurrency"), 2100);
    rv::SettingsStore::InjectFault(rv::StoreFault::None);
    // Lifting the fault writes nothing by itself; the kept changes move only with the Flush below.
    EXPECT_EQ(Row(path, "Car1"), "absent") << "nothing of it reached the file";
    EXPECT_TRUE(s.Flush());
    // Both kept changes arrive, the purchase and the later credit: 5000 - 3000 + 100.
    EXPECT_EQ(Row(path, "TotalCurrency"), "0|integer|2100");
    EXPECT_EQ(Row(path, "Car1"), "0|integer|1");

    // Kept again, and meanwhile another instance spends the coins: the retry refuses it and
    // the view follows the file.
    rv::SettingsStore::InjectFault(rv::StoreFault::DiskFull);
    // The view allows this one, with 2100 coins against a price of 2000; the row is then cut to 50
    // before the retry.
    EXPECT_EQ(s.Apply(Purchase(3, 2000)), StoreResult::Queued);
    rv::SettingsStore::InjectFault(rv::StoreFault::None);
    Sql(path, "UPDATE settings SET value = 50 WHERE key = 'TotalCurrency'");
    // True although the purchase is refused: the refusal settles it, and nothing is left waiting.
    EXPECT_TRUE(s.Flush());
    EXPECT_EQ(s.GetInt("TotalCurrency"), 50);
    EXPECT_FALSE(s.HasKey("Car3"));
    EXPECT_EQ(Row(path, "Car3"), "absent");
}

TEST_F(StoreTransactionFile, ALockedFileNeverHoldsAWriteBackAndIsRetriedOnLaterFrames) {
    Save(5000);
    rv::SettingsStore s;
    ASSERT_TRUE(s.Open(path));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // Takes the write lock without changing anything, so the store can still read the file but
    // cannot commit.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(s.Apply(Purchase(1, 3000)), StoreResult::Queued);
    s.AddInt("TotalCurrency", 5);
    s.SetInt("CameraStatus", 1);
    EXPECT_EQ(s.status(), rv::StoreStatus::NotSaving) << "the banner says the view is ahead of the file";
    // 5000 - 3000 + 5: later changes build on the queued purchase in the view.
    EXPECT_EQ(s.GetInt("TotalCurrency"), 2005);
    EXPECT_FALSE(s.RetryDue());
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // RetryDue makes the attempt itself: no Flush follows, yet nothing is pending afterwards. The
    // loop allows about a second, 200 frames of 5 ms.
    for (int frame = 0; frame < 200 && !s.RetryDue(); ++frame) usleep(5000);
    EXPECT_EQ(s.pendingWrites(), 0u);
    EXPECT_EQ(s.status(), rv::StoreStatus::Ok);
    EXPECT_EQ(Row(path, "TotalCurrency"), "0|integer|2005");
    EXPECT_EQ(Row(path, "Car1"), "0|integer|1");
}

// Two games on one save buy at once: the coins are spent once.
TEST_F(StoreTransactionFile, TwoProcessesBuyingFromOneSaveNeverSpendTheCoinsTwice) {
    struct Race {
        int carA, carB;
    };
    // With one car in both hands either condition can stop the second buyer. With two cars only
    // the balance can, since 5000 - 3000 leaves 2000 for a price of 3000.
    for (Race race : {Race{1, 1}, Race{1, 2}}) {
        SCOPED_TRACE(race.carA == race.carB ? "the same car" : "two cars");
        fs::remove_all(dir);
        fs::create_directories(dir);
        Save(5000);
        // The starting signal: both children open their store and then block on this pipe, so
        // their purchases fall close together.
        int go[2];
        ASSERT_EQ(pipe(go), 0);
        auto buyer = [&](int car) {
            rv::SettingsStore s;
            s.Open(path);  // both read 5000
            char c;
            if (read(go[0], &c, 1) != 1) _exit(9);
            // Starts as Queued only so that the loop is entered.
            StoreResult r = StoreResult::Queued;
            for (int i = 0; i < 400 && r == StoreResult::Queued; ++i) {
                // A queued purchase is not applied a second time. RetryDue is polled until it has
                // been settled, and refusedWhenRetried then tells which way it went.
                r = s.Apply(Purchase(car, 3000));
                while (r == StoreResult::Queued && !s.RetryDue()) usleep(2000);
                if (r == StoreResult::Queued)
                    r = s.refusedWhenRetried() ? StoreResult::Refused : StoreResult::Applied;
            }
            s.Close();
            // The exit code carries the result to the parent: 0 bought, 1 refused, 2 neither.
            _exit(r == StoreResult::Applied ? 0 : r == StoreResult::Refused ? 1 : 2);
        };
        pid_t a = fork();
        if (a == 0) buyer(race.carA);
        pid_t b = fork();
        if (b == 0) buyer(race.carB);
        close(go[0]);
        // One byte for each child; each reads just one, so both are let go by a single write.
        ASSERT_EQ(write(go[1], "xx", 2), 2);
        close(go[1]);
        int sa = 0, sb = 0;
        waitpid(a, &sa, 0);
        waitpid(b, &sb, 0);
        ASSERT_TRUE(WIFEXITED(sa) && WIFEXITED(sb));
        // One 0 and one 1. Two purchases would add up to 0 and two refusals to 2.
        EXPECT_EQ(WEXITSTATUS(sa) + WEXITSTATUS(sb), 1) << "exactly one bought";
        rv::SettingsStore s;
        ASSERT_TRUE(s.Open(path));
        EXPECT_EQ(s.GetInt("TotalCurrency"), 2000);
        // Each purchase that goes through adds 1 here, so this counts the sales in the file
        // itself.
        EXPECT_EQ(s.GetInt("UnlockAll"), 1);
    }
}

// Runs `body` in a child that cannot write to the save's folder (another user when the tests
// run as root, or the folder made read-only). The child's exit code is returned.
int AsReader(const fs::path& dir, const std::function<int()>& body) {
    chmod(dir.c_str(), 0755);
    // The files stay readable for other users; only writing is to fail.
    for (auto& e : fs::directory_iterator(dir)) chmod(e.path().c_str(), 0644);
    // Permission bits do not hold root back, so a root run relies on the change of user in the
    // child instead.
    if (geteuid() != 0) chmod(dir.c_str(), 0555);
    pid_t pid = fork();
    if (pid == 0) {
        // The group goes first, because after setuid has given up root the process may no longer
        // change it. Exit code 77 tells the caller to skip the test.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(77);
        // The body reports by number because a failed EXPECT inside the child would not be counted
        // in the parent.
        _exit(body());
    }
    int st = 0;
    waitpid(pid, &st, 0);
    chmod(dir.c_str(), 0755);
    // 99 stands for a child that did not exit by itself, for instance one ended by a signal.
    return WIFEXITED(st) ? WEXITSTATUS(st) : 99;
}

TEST_F(StoreTransactionFile, ASaveInAFolderThatTakesNoWritesIsReadWithItsLog) {
    SaveAndCrash(path, 20500);  // the newest coins are in the log only
    fs::remove(path + "-shm");  // and no index: SQLite's read-only open cannot make one here
    const int code = AsReader(dir, [&] {
        rv::SettingsStore s;
        s.Open(path);
        // Code 3 means a wrong status and code 4 wrong values, so a failure in the child can be
        // told apart from outside.
        if (s.status() != rv::StoreStatus::NotSaving) return 3;
        if (s.GetInt("TotalCurrency") != 20500 || s.GetInt("Car1") != 1) return 4;
        return 0;
    });
    if (code == 77) GTEST_SKIP() << "cannot take another user's rights here";
    EXPECT_EQ(code, 0);
    // The changes a run made on the save it read reach it once the folder takes them.
    rv::SettingsStore::InjectFault(rv::StoreFault::DiskFull);
    {
        rv::SettingsStore s;
        ASSERT_TRUE(s.Open(path));
        // The coins are found through the log even while writes are refused; the credit is then
        // saved when s closes with the fault gone.
        EXPECT_EQ(s.GetInt("TotalCurrency"), 20500);
        s.AddInt("TotalCurrency", 5);
        rv::SettingsStore::InjectFault(rv::StoreFault::None);
    }
    rv::SettingsStore s;
    ASSERT_TRUE(s.Open(path));
    EXPECT_EQ(s.GetInt("TotalCurrency"), 20505);
}

TEST_F(StoreTransactionFile, AFreshProfileIsNeverMergedIntoASaveItDidNotRead) {
    Save(20500);
    chmod(path.c_str(), 0600);
    int ready[2], freed[2];
    // The two pipes fix the order: the child opens the save while it is unreadable and reports,
    // the parent opens up the permissions, and only then does the child flush.
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(freed), 0);
    pid_t pid = fork();
    if (pid == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(77);
        // Without root the child still owns the file, so even the owner's right to read must be
        // taken away; the parent gives it back below.
        if (geteuid() != 0) chmod(path.c_str(), 0);
        rv::SettingsStore s;
        s.Open(path);  // cannot be read: a fresh profile
        const bool fresh = s.status() == rv::StoreStatus::MemoryOnly && s.GetInt("TotalCurrency") == 0;
        // Accepted in memory, where the key is absent. Merged into the real save, it would turn
        // 20500 into 21000.
        s.Apply(StoreTransaction()
                    .RequireAbsent("ONETIMECASH")
                    .AddInt("TotalCurrency", 500)
                    .SetInt("ONETIMECASH", 1));
        s.SetInt("CurrentCar", 3);
        char c = 'r';
        if (write(ready[1], &c, 1) != 1 || read(freed[0], &c, 1) != 1) _exit(8);
        s.Flush();  // the file could be opened now
        // 3 means the profile was not fresh, 4 that its changes no longer count as pending, and 5
        // that the status left MemoryOnly.
        _exit(!fresh ? 3 : s.pendingWrites() == 0 ? 4 : s.status() != rv::StoreStatus::MemoryOnly ? 5 : 0);
    }
    char c;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    chmod(path.c_str(), 0666);
    ASSERT_EQ(write(freed[1], "f", 1), 1);
    int st = 0;
    waitpid(pid, &st, 0);
    ASSERT_TRUE(WIFEXITED(st));
    if (WEXITSTATUS(st) == 77) GTEST_SKIP() << "cannot take another user's rights here";
    EXPECT_EQ(WEXITSTATUS(st), 0);
    rv::SettingsStore s;
    ASSERT_TRUE(s.Open(path));
    EXPECT_EQ(s.GetInt("TotalCurrency"), 20500);
    EXPECT_FALSE(s.HasKey("ONETIMECASH"));
    EXPECT_FALSE(s.HasKey("CurrentCar"));
}

TEST_F(StoreTransactionFile, TheSavesOwnLogIsReplayedAndAForeignOneIsMovedAside) {
    // Leaves the save and its own log behind, the log holding coins that only a replay brings in.
    SaveAndCrash(path, 20500);
    {
        rv::SettingsStore s;
        ASSERT_TRUE(s.Open(path));
        EXPECT_EQ(s.GetInt("TotalCurrency"), 20500) << "its own log, after a crash";
        EXPECT_TRUE(s.movedAsidePath().empty());
    }
    ASSERT_FALSE(fs::exists(path + "-wal"));  // merged at the clean close
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;  // writes a crashed save at the path given
    };
    const Case cases[] = {
        {"another save of this game", [&](const std::string& p) { SaveAndCrash(p, 999); }},
        {"another database",
         [&](const std::string& p) {
             pid_t pid = fork();
             if (pid == 0) {
                 sqlite3* db = nullptr;
                 sqlite3_open(p.c_str(), &db);
                 sqlite3_exec(
                     db,
                     "PRAGMA journal_mode=WAL; CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type "
                     "INTEGER NOT NULL, value) WITHOUT ROWID; INSERT INTO settings VALUES ('TotalCurrency', "
                     "0, "
                     "1)",
                     nullptr, nullptr, nullptr);
                 _exit(0);
             }
             waitpid(pid, nullptr, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string other = (dir / (std::string("other-") + c.name[0] + ".db")).string();
        c.make(other);
        ASSERT_TRUE(fs::exists(other + "-wal"));
        // The save was closed cleanly and has no log, so this one takes the name SQLite looks for.
        // It comes from a different database file, and replaying it would bring that file's pages
        // into this save.
        fs::copy_file(other + "-wal", path + "-wal", fs::copy_options::overwrite_existing);
        rv::EventLog::Clear();
        rv::SettingsStore s;
        ASSERT_TRUE(s.Open(path));
        // Not the 999 of the other save: nothing was taken from its log.
        EXPECT_EQ(s.GetInt("TotalCurrency"), 20500);
        EXPECT_EQ(s.GetInt("Car1"), 1);
        // What was moved is the log and not the save, so the reason is needed to tell this from a
        // damaged file.
        EXPECT_EQ(s.movedAsideReason(), "foreign log");
        EXPECT_TRUE(fs::exists(s.movedAsidePath())) << "kept";
        EXPECT_TRUE(rv::EventLog::Contains("log", "is not this save's"));
        EXPECT_EQ(s.status(), rv::StoreStatus::Ok);
    }
}

}  // namespace
