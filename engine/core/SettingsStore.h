// The persistent settings store: int, float and string values under case-sensitive keys,
// in an SQLite database in WAL mode. Every write is committed at once, so a value written
// survives the process being killed right after.
//
// What can go wrong and what the store does about it:
// - The file is damaged (SQLite reports corruption, or it is not a database): it is moved
//   aside as "<file>.damaged-<seconds>[-n]" (never over an earlier copy) and a fresh store
//   begins.
// - Anything else (disk full, no permission, a path that is a file, another process holding
//   the lock for too long): the file stays where it is, the reason is logged, and the game
//   runs on memory (status MemoryOnly or NotSaving). Writes that could not be committed are
//   kept and tried again at every later write and at Flush() (the engine flushes at exit),
//   so nothing credited is lost once the disk has room again.
// - Coin-like counters change through AddInt, a read-modify-write inside the database, so two
//   game instances on one data folder add up rather than overwrite each other. A change of
//   several keys that depends on what is stored (a purchase, a one-time bonus) goes through
//   Apply(StoreTransaction): checked and written under one write lock, wholly or not at all.
// - Writes never wait long for another process's lock (a frame would stall): a write that
//   finds the file locked is kept and retried on later frames (RetryDue), and the banner says
//   so meanwhile.
// - An integer read takes whatever number a row holds, whatever its type code: a float (cut
//   toward zero: 5000.7 reads 5000, -2.5 reads -2), numeric text ("5000", "1"), a 64-bit
//   integer (clamped to the 32-bit range); the first such read logs the conversion, and the
//   next write of the key (AddInt, a transaction) stores it as an integer.
// - The save's own write-ahead log is replayed after a crash; a log left beside it by another
//   database is moved aside as "<file>-wal.foreign-<seconds>[-n]" and never replayed. Each
//   save carries a random identity in its header (user_version, with application_id "RdVa"),
//   and every commit of this store rewrites that header page, so each of its commits in the
//   log carries the identity (see WalFile).
// - A save that cannot be opened for writing (a read-only or full folder) is still read, as
//   SQLite would see it with its log replayed, and the run's writes are kept for it. A run
//   that could not read the save at all starts a fresh profile, and that profile is never
//   merged into the save later (only into a file that holds nothing yet).
#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/SettingValue.h"
#include "engine/core/StoreTransaction.h"

struct sqlite3;
struct sqlite3_stmt;

namespace rv {

// How well the store keeps what the game writes.
enum class StoreStatus {
    Ok,          // every write is on disk
    NotSaving,   // the file is open (or known) but writes fail; they are kept and retried
    MemoryOnly,  // no file could be opened: this run's settings live in memory only
};
const char* StoreStatusName(StoreStatus s);  // "ok", "not saving", "memory only"

// A failure the tests inject where the real one cannot be made on demand (a full disk at
// open or during a run, a file that stays locked). Each is what SQLite would report.
enum class StoreFault { None, DiskFull, ReadOnly, Busy };

class SettingsStore {
public:
    SettingsStore() = default;
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Opens (or creates) the database file; an empty path keeps everything in memory (by
    // choice: status Ok). Returns false only if not even the memory store could start.
    bool Open(const std::string& path);
    // Tries the kept writes once more, then closes.
    void Close();
    bool IsOpen() const { return open_; }
    const std::string& path() const { return path_; }
    // Where a damaged file, or a log that was not the save's own, was moved on open, if one was.
    const std::string& movedAsidePath() const { return movedAside_; }
    // Why: "damaged" or "foreign log" (empty when nothing was moved).
    const std::string& movedAsideReason() const { return movedAsideWhy_; }

    StoreStatus status() const { return status_; }
    // One line saying what is wrong (empty while status is Ok).
    const std::string& statusMessage() const { return statusMessage_; }
    // Number of writes waiting to be committed.
    size_t pendingWrites() const { return pending_.size(); }
    // Kept (Queued) transactions that the file refused when they were retried, this run: the
    // view has gone back to the file's values; a caller that showed one as done can tell.
    size_t refusedWhenRetried() const { return refusedWhenRetried_; }
    // Commits the kept writes if it can, waiting up to 2 s for another process's lock (for the
    // end of a run, not a frame); true when nothing is left waiting.
    bool Flush();
    // Once a frame: retries the kept writes when a retry is due (at most every 0.1 s after a
    // lock, every 1 s after another refusal); never waits for a lock. True when none wait.
    bool RetryDue();

    int32_t GetInt(const std::string& key, int32_t def = 0) const;
    float GetFloat(const std::string& key, float def = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& def = "") const;
    void SetInt(const std::string& key, int32_t v);
    void SetFloat(const std::string& key, float v);
    void SetString(const std::string& key, const std::string& v);
    // Adds `delta` to the integer under `key` inside the database (saturating at the 32-bit
    // range) and returns the new value, which includes what other instances added.
    int32_t AddInt(const std::string& key, int32_t delta);
    // Checks the conditions against the stored values and applies every operation, or none,
    // under one write lock; the run's view follows (see StoreResult for what each result
    // leaves in it). Refusals are logged with the condition that failed.
    StoreResult Apply(const StoreTransaction& t);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Re-read every value from the file (another instance may have written).
    void Reload();

    const std::map<std::string, SettingValue>& All() const { return cache_; }

    // Tests: make every following database step fail as `fault` would (None ends it).
    static void InjectFault(StoreFault fault);

private:
    using Clock = std::chrono::steady_clock;
    enum class OpenResult { Ok, Busy, Damaged, Unavailable };
    struct Pending {
        enum Kind { Set, Add, Delete, DeleteAll, Txn } kind;
        std::string key;
        SettingValue value;                           // Set: the value; Add: the int32 delta
        std::shared_ptr<const StoreTransaction> txn;  // Txn only
    };
    // What a committed write did in the file.
    struct Outcome {
        int32_t added = 0;                                          // Add: the stored sum
        bool refused = false;                                       // Txn: a condition failed
        std::string why;                                            // Txn refused: the condition
        std::vector<std::pair<std::string, SettingValue>> written;  // Txn: the values stored
    };
    OpenResult OpenFile(const std::string& path, std::string& why, int waitMs);
    bool CheckLog(const std::string& path);
    bool ReadOnlyLoad(const std::string& path);
    bool Exec(const char* sql, int* rc = nullptr);
    int WriteBatch(const std::vector<Pending>& batch, std::vector<Outcome>& out);
    int Step(const Pending& p, Outcome& o);
    int Stamp();
    std::optional<int32_t> StoredInt(const std::string& key, bool& present, int& rc);
    int WriteValue(const std::string& key, const SettingValue& v);
    bool Commit(Pending p, Outcome* out = nullptr, bool* direct = nullptr);
    bool RetryPending(std::vector<Outcome>* outs = nullptr);
    void Failed(int rc);
    void Keep(Pending p);
    void ApplyToView(const Pending& p);
    bool ApplyTxnToView(const StoreTransaction& t, std::string* why);
    StoreTransaction::Look LookInView(const std::string& key) const;
    void SetStatus(StoreStatus s, const std::string& message);
    void CloseDb();
    void Rollback();
    void LoadAll();
    std::string MoveAside();

    sqlite3* db_ = nullptr;
    bool open_ = false;
    bool quiet_ = false;            // no log lines (the last flush at process exit)
    bool profileFromFile_ = false;  // the run's values were read from the file at path_
    bool mergeRefused_ = false;     // the file holds a save this run never read: keep off it
    bool lastFailBusy_ = false;
    size_t refusedWhenRetried_ = 0;
    Clock::time_point retryAfter_{};
    std::string path_, movedAside_, movedAsideWhy_;
    StoreStatus status_ = StoreStatus::Ok;
    std::string statusMessage_;
    std::map<std::string, SettingValue> cache_;  // mirrors the table; reads never touch the disk
    mutable std::set<std::string> converted_;    // keys whose conversion to an integer was logged
    std::vector<Pending> pending_;               // writes not yet committed, in order
};

}  // namespace rv
