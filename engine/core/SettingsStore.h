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
//   game instances on one data folder add up rather than overwrite each other.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace rv {

using SettingValue = std::variant<int32_t, float, std::string>;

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
    // Where a damaged file was moved on open, if it was.
    const std::string& movedAsidePath() const { return movedAside_; }

    StoreStatus status() const { return status_; }
    // One line saying what is wrong (empty while status is Ok).
    const std::string& statusMessage() const { return statusMessage_; }
    // Number of writes waiting to be committed.
    size_t pendingWrites() const { return pending_.size(); }
    // Commits the kept writes if it can; true when nothing is left waiting.
    bool Flush();

    int32_t GetInt(const std::string& key, int32_t def = 0) const;
    float GetFloat(const std::string& key, float def = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& def = "") const;
    void SetInt(const std::string& key, int32_t v);
    void SetFloat(const std::string& key, float v);
    void SetString(const std::string& key, const std::string& v);
    // Adds `delta` to the integer under `key` inside the database (saturating at the 32-bit
    // range) and returns the new value, which includes what other instances added.
    int32_t AddInt(const std::string& key, int32_t delta);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Re-read every value from the file (another instance may have written).
    void Reload();

    const std::map<std::string, SettingValue>& All() const { return cache_; }

    // Tests: make every following database step fail as `fault` would (None ends it).
    static void InjectFault(StoreFault fault);

private:
    enum class OpenResult { Ok, Busy, Damaged, Unavailable };
    struct Pending {
        enum Kind { Set, Add, Delete, DeleteAll } kind;
        std::string key;
        SettingValue value;  // Set: the value; Add: the int32 delta
    };
    OpenResult OpenFile(const std::string& path, std::string& why);
    bool Exec(const char* sql, int* rc = nullptr);
    int Apply(const Pending& p, int32_t* added = nullptr);
    bool Commit(Pending p, int32_t* added = nullptr);
    bool RetryPending();
    void Keep(Pending p);
    void SetStatus(StoreStatus s, const std::string& message);
    void CloseDb();
    void Rollback();
    void LoadAll();
    std::string MoveAside();

    sqlite3* db_ = nullptr;
    bool open_ = false;
    bool fileOnDisk_ = false;
    bool quiet_ = false;  // no log lines (the last flush at process exit)  // db_ is the file at path_ (not
                          // the memory fallback)
    std::string path_, movedAside_;
    StoreStatus status_ = StoreStatus::Ok;
    std::string statusMessage_;
    std::map<std::string, SettingValue> cache_;  // mirrors the table; reads never touch the disk
    std::vector<Pending> pending_;               // writes not yet committed, in order
};

}  // namespace rv
