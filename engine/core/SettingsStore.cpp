// The settings store over SQLite: open and damage handling, typed reads of rows written by
// any version (or by hand), and writes that are kept and retried while the disk refuses them.
#include "engine/core/SettingsStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <random>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/WalFile.h"

namespace rv {
namespace fs = std::filesystem;

namespace {
// Type codes stored with each row.
constexpr int kInt = 0, kFloat = 1, kString = 2;

StoreFault gFault = StoreFault::None;
// Set during the last flush at process exit, when the log may already be torn down.
bool gSilent = false;

template <class... A>
void Say(fmt::format_string<A...> f, A&&... a) {
    if (!gSilent) Log::Warn(f, std::forward<A>(a)...);
}

template <class... A>
void Note(fmt::format_string<A...> f, A&&... a) {
    if (!gSilent) Log::Info(f, std::forward<A>(a)...);
}

// The SQLite result an injected fault stands for (SQLITE_OK when none is injected).
int FaultCode() {
    switch (gFault) {
        case StoreFault::DiskFull: return SQLITE_FULL;
        case StoreFault::ReadOnly: return SQLITE_READONLY;
        case StoreFault::Busy: return SQLITE_BUSY;
        case StoreFault::None: break;
    }
    return SQLITE_OK;
}

bool IsDamage(int rc) { return (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB; }
bool IsBusy(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

int32_t Saturate(long long v) {
    return static_cast<int32_t>(
        std::clamp<long long>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// How long a write waits for another process's lock: a frame must not stall on it. Past
// that the write is kept and retried on later frames.
constexpr int kWriteWaitMs = 5;
// Opening waits longer (each of its attempts), and so does the last flush of a run.
constexpr int kOpenWaitMs = 100, kExitWaitMs = 2000;
constexpr auto kBusyRetry = std::chrono::milliseconds(100), kFailRetry = std::chrono::milliseconds(1000);

// Whole-text decimal numbers only: "5000", " 12.5", "1e3" are numbers, "12abc", "0x10" and ""
// are not.
std::optional<double> NumberFromText(const std::string& s) {
    if (s.empty() || s.find_first_of("xXnN") != std::string::npos) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const double d = std::strtod(s.c_str(), &end);
    if (end == s.c_str() || *end != '\0' || !std::isfinite(d)) return std::nullopt;
    return d;
}

std::optional<int32_t> IntFromDouble(const std::string& key, double d, const char* from) {
    if (!std::isfinite(d)) return std::nullopt;
    // Cut toward zero: a fraction of a coin is never credited.
    const long long r = static_cast<long long>(std::trunc(std::clamp(d, -9.0e18, 9.0e18)));
    const int32_t v = Saturate(r);
    Say("Settings store: '{}' holds {} {} for an integer; read as {}", key, from, d, v);
    return v;
}

// The value of a row as the type its type code names, converting where the meaning is
// clear (a float or numeric text for an integer, ...) with a log line; nullopt when the row
// holds nothing usable.
std::optional<SettingValue> ReadRow(const std::string& key, sqlite3_stmt* st) {
    const int storage = sqlite3_column_type(st, 2);
    if (storage == SQLITE_NULL) {
        Say("Settings store: '{}' has no value; ignored", key);
        return std::nullopt;
    }
    auto text = [&] {
        const unsigned char* t = sqlite3_column_text(st, 2);
        const int n = sqlite3_column_bytes(st, 2);
        return t ? std::string(reinterpret_cast<const char*>(t), static_cast<size_t>(n)) : std::string();
    };
    int type = sqlite3_column_type(st, 1) == SQLITE_INTEGER ? sqlite3_column_int(st, 1) : -1;
    if (type != kInt && type != kFloat && type != kString) {
        // A row written by hand or by another tool: the value's own kind decides.
        type = storage == SQLITE_INTEGER ? kInt : storage == SQLITE_FLOAT ? kFloat : kString;
        Say("Settings store: '{}' has no valid type code; read as {}", key,
            type == kInt     ? "an integer"
            : type == kFloat ? "a float"
                             : "a string");
    }
    switch (type) {
        case kInt: {
            if (storage == SQLITE_INTEGER) {
                const long long v = sqlite3_column_int64(st, 2);
                if (v != Saturate(v))
                    Say("Settings store: '{}' = {} is outside the 32-bit range; read as {}", key, v,
                        Saturate(v));
                return SettingValue(Saturate(v));
            }
            if (storage == SQLITE_FLOAT) {
                if (auto v = IntFromDouble(key, sqlite3_column_double(st, 2), "the float"))
                    return SettingValue(*v);
                break;
            }
            const std::string s = text();
            if (auto d = NumberFromText(s))
                if (auto v = IntFromDouble(key, *d, "the text")) return SettingValue(*v);
            Say("Settings store: '{}' holds the text '{}' for an integer; ignored", key, s);
            return SettingValue(s);  // kept as it is: an integer read gives its default
        }
        case kFloat: {
            if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT) {
                const double d = sqlite3_column_double(st, 2);
                const double c = std::clamp(d, -double(std::numeric_limits<float>::max()),
                                            double(std::numeric_limits<float>::max()));
                if (storage == SQLITE_INTEGER || c != d)
                    Say("Settings store: '{}' = {} read as the float {}", key, d, float(c));
                return SettingValue(static_cast<float>(c));
            }
            const std::string s = text();
            if (auto d = NumberFromText(s); d && std::fabs(*d) <= std::numeric_limits<float>::max()) {
                Say("Settings store: '{}' holds the text '{}' for a float; read as {}", key, s, float(*d));
                return SettingValue(static_cast<float>(*d));
            }
            Say("Settings store: '{}' holds the text '{}' for a float; ignored", key, s);
            return SettingValue(s);
        }
        default:
            if (storage != SQLITE_TEXT && storage != SQLITE_BLOB)
                Say("Settings store: '{}' holds a number for a string; read as its text", key);
            return SettingValue(text());
    }
    Say("Settings store: '{}' holds nothing usable; ignored", key);
    return std::nullopt;
}

// The number a row holds for an integer read, whatever its type code says; nullopt when it
// holds none. `exact` is false when the stored form was not a 32-bit integer.
std::optional<int32_t> IntOfColumn(const std::string& key, sqlite3_stmt* st, int col, bool& exact) {
    exact = false;
    switch (sqlite3_column_type(st, col)) {
        case SQLITE_INTEGER: {
            const long long v = sqlite3_column_int64(st, col);
            if (v != Saturate(v)) {
                Say("Settings store: '{}' = {} is outside the 32-bit range; read as {}", key, v, Saturate(v));
                return Saturate(v);
            }
            exact = true;
            return static_cast<int32_t>(v);
        }
        case SQLITE_FLOAT: return IntFromDouble(key, sqlite3_column_double(st, col), "the float");
        case SQLITE_NULL: return std::nullopt;
        default: {
            const unsigned char* t = sqlite3_column_text(st, col);
            const std::string s = t ? std::string(reinterpret_cast<const char*>(t),
                                                  static_cast<size_t>(sqlite3_column_bytes(st, col)))
                                    : std::string();
            if (auto d = NumberFromText(s)) return IntFromDouble(key, *d, "the text");
            return std::nullopt;
        }
    }
}

// The number a value of the run's view holds for an integer read.
std::optional<int32_t> IntOfValue(const SettingValue& v) {
    if (auto* i = std::get_if<int32_t>(&v)) return *i;
    double d = 0;
    if (auto* f = std::get_if<float>(&v)) {
        d = *f;
    } else if (auto n = NumberFromText(std::get<std::string>(v))) {
        d = *n;
    } else {
        return std::nullopt;
    }
    if (!std::isfinite(d)) return std::nullopt;
    return Saturate(static_cast<long long>(std::trunc(std::clamp(d, -9.0e18, 9.0e18))));
}

std::string ValueText(const SettingValue& v) {
    if (auto* i = std::get_if<int32_t>(&v)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&v)) return fmt::format("the float {}", *f);
    return fmt::format("the text '{}'", std::get<std::string>(v));
}

// A database file's bytes (up to `limit`), read through SQLite's own file layer: opening and
// closing the file directly would drop the locks SQLite holds on it for this process, and
// another process could then take this one's log from under it.
std::optional<std::string> ReadThroughSqlite(const std::string& path, size_t limit) {
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    std::error_code ec;
    if (!vfs || !fs::is_regular_file(path, ec)) return std::nullopt;
    std::vector<std::max_align_t> mem((static_cast<size_t>(vfs->szOsFile) + sizeof(std::max_align_t) - 1) /
                                      sizeof(std::max_align_t));
    auto* file = reinterpret_cast<sqlite3_file*>(mem.data());
    int flags = 0;
    if (vfs->xOpen(vfs, path.c_str(), file, SQLITE_OPEN_READONLY | SQLITE_OPEN_MAIN_DB, &flags) != SQLITE_OK)
        return std::nullopt;
    std::optional<std::string> out;
    sqlite3_int64 size = 0;
    if (file->pMethods && file->pMethods->xFileSize(file, &size) == SQLITE_OK) {
        std::string bytes(std::min<size_t>(static_cast<size_t>(size), limit), '\0');
        if (bytes.empty() ||
            file->pMethods->xRead(file, bytes.data(), static_cast<int>(bytes.size()), 0) == SQLITE_OK)
            out = std::move(bytes);
    }
    if (file->pMethods) file->pMethods->xClose(file);
    return out;
}

// Whether another process has the log's index open (SQLite holds a read lock on one of its
// bytes for as long as a connection is open). The descriptor stays open for the process's
// life: closing it would drop this process's own SQLite locks on the index.
bool ShmInUse(const std::string& shm) {
    static std::map<std::string, int> fds;
    auto it = fds.find(shm);
    if (it == fds.end()) {
        const int fd = ::open(shm.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        it = fds.emplace(shm, fd).first;
    }
    struct flock lk {};
    lk.l_type = F_WRLCK;
    lk.l_whence = SEEK_SET;
    lk.l_start = 128;  // SQLite's "a connection is open" byte
    lk.l_len = 1;
    return fcntl(it->second, F_GETLK, &lk) == 0 && lk.l_type != F_UNLCK;
}

std::optional<WalFile::DbHeader> DbHeaderOf(const std::string& path) {
    auto head = ReadThroughSqlite(path, 100);
    return head ? WalFile::ParseDbHeader(*head) : std::nullopt;
}

std::string Stamped(const std::string& path, const char* what) {
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    return path + what + std::to_string(stamp);
}
}  // namespace

const char* StoreStatusName(StoreStatus s) {
    switch (s) {
        case StoreStatus::Ok: return "ok";
        case StoreStatus::NotSaving: return "not saving";
        case StoreStatus::MemoryOnly: return "memory only";
    }
    return "ok";
}

void SettingsStore::InjectFault(StoreFault fault) { gFault = fault; }

SettingsStore::~SettingsStore() {
    // At process exit the log may already be gone: one last quiet try, then close.
    if (!pending_.empty()) {
        quiet_ = gSilent = true;
        Flush();
        gSilent = false;
    }
    CloseDb();
}

void SettingsStore::Rollback() {
    if (db_ && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void SettingsStore::CloseDb() {
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void SettingsStore::Close() {
    if (!Flush())
        Log::Error("Settings store: {} change(s) could not be saved to '{}' ({})", pending_.size(), path_,
                   statusMessage_);
    CloseDb();
    open_ = false;
}

void SettingsStore::SetStatus(StoreStatus s, const std::string& message) {
    if (s == status_ && message == statusMessage_) return;
    const StoreStatus was = status_;
    status_ = s;
    statusMessage_ = message;
    if (quiet_) return;
    if (s == StoreStatus::Ok) Log::Info("Settings store: saving to '{}' again", path_);
    else if (was != s) Log::Error("Settings store: {}", message);
}

bool SettingsStore::Exec(const char* sql, int* rcOut) {
    int rc = FaultCode();
    char* err = nullptr;
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, sql, nullptr, nullptr, &err);
    sqlite3_free(err);
    if (rcOut) *rcOut = rc;
    return rc == SQLITE_OK;
}

bool SettingsStore::CheckLog(const std::string& path) {
    // Before SQLite sees the log: once replayed, a foreign log's pages are the save's.
    const std::string wal = path + "-wal";
    WalFile log;
    std::error_code ec;
    if (!fs::exists(wal, ec) || !log.Read(wal)) return true;
    const std::string why = log.ForeignReason(DbHeaderOf(path));
    if (why.empty()) return true;
    // A log another process has open is in use by it (an older build of the game that does
    // not mark its commits): never pull it from under that process.
    if (ShmInUse(path + "-shm")) {
        Say("Settings store: the log '{}' does not look like this save's ({}), but another process has it "
            "open",
            wal, why);
        return true;
    }
    const std::string base = Stamped(wal, ".foreign-");
    std::string target = base;
    for (int n = 2; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
    fs::rename(wal, target, ec);
    if (ec) {
        Say("Settings store: the log '{}' is not this save's ({}) and cannot be moved aside: {}", wal, why,
            ec.message());
        return false;
    }
    // The index beside it describes the foreign log.
    std::error_code ec2;
    if (fs::exists(path + "-shm", ec2)) fs::rename(path + "-shm", target + "-shm", ec2);
    Log::Warn("Settings store: the log '{}' is not this save's ({}); moved it to '{}' unread", wal, why,
              target);
    movedAside_ = target;
    movedAsideWhy_ = "foreign log";
    return true;
}

SettingsStore::OpenResult SettingsStore::OpenFile(const std::string& path, std::string& why, int waitMs) {
    CloseDb();
    if (!CheckLog(path)) {
        why = fmt::format("cannot use '{}': a log that is not this save's lies beside it", path);
        return OpenResult::Unavailable;
    }
    int rc = sqlite3_open_v2(path.c_str(), &db_,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    auto fail = [&](int code) {
        why = fmt::format("cannot use '{}': {}", path, sqlite3_errstr(code));
        if (db_ && sqlite3_errcode(db_) == code && std::string(sqlite3_errmsg(db_)) != sqlite3_errstr(code))
            why += fmt::format(" ({})", sqlite3_errmsg(db_));
        CloseDb();
        return IsDamage(code) ? OpenResult::Damaged
               : IsBusy(code) ? OpenResult::Busy
                              : OpenResult::Unavailable;
    };
    if (rc != SQLITE_OK) return fail(rc);
    // Two instances of the game may share the file: wait a little for the other's write lock.
    sqlite3_busy_timeout(db_, waitMs);
    // quick_check reads every page: a damaged file fails here rather than mid-game. Only what
    // SQLite calls corruption counts as damage; a lock, a full disk or a missing permission
    // is not, and never moves the player's file.
    rc = gFault == StoreFault::Busy ? SQLITE_BUSY : SQLITE_OK;  // a full or read-only disk still reads
    sqlite3_stmt* check = nullptr;
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc == SQLITE_OK) {
        const int step = sqlite3_step(check);
        if (step == SQLITE_ROW) {
            const unsigned char* t = sqlite3_column_text(check, 0);
            if (!t || std::string(reinterpret_cast<const char*>(t)) != "ok") rc = SQLITE_CORRUPT;
        } else {
            rc = step;
        }
    }
    sqlite3_finalize(check);
    if (rc != SQLITE_OK) return fail(rc);
    // A new file gets its table and identity before it turns to WAL, so that the file itself
    // (not only its log) says whose it is.
    if (!Exec("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
              "value) WITHOUT ROWID",
              &rc))
        return fail(rc);
    bool stamped = false;
    auto pragma = [&](const char* sql) {
        sqlite3_stmt* st = nullptr;
        long long v = 0;
        if (sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            v = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
        return static_cast<uint32_t>(v);
    };
    if (pragma("PRAGMA user_version") == 0 || pragma("PRAGMA application_id") != WalFile::kApplicationId) {
        if (!Exec("BEGIN IMMEDIATE", &rc)) return fail(rc);
        rc = Stamp();
        if (rc == SQLITE_OK) Exec("COMMIT", &rc);
        if (rc != SQLITE_OK) {
            Rollback();
            return fail(rc);
        }
        stamped = true;
    }
    // WAL keeps every committed write through a crash of the process; NORMAL sync is enough for
    // that (only a power cut can lose the last commits) and keeps a write well under a millisecond.
    if (!Exec("PRAGMA journal_mode=WAL", &rc) || !Exec("PRAGMA synchronous=NORMAL", &rc)) return fail(rc);
    // An older save that was already in WAL mode took its identity into the log: put it in the
    // file now, so that a crash before the next checkpoint still finds it there.
    if (stamped) sqlite3_exec(db_, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    sqlite3_busy_timeout(db_, kWriteWaitMs);
    return OpenResult::Ok;
}

int SettingsStore::Stamp() {
    // Inside a write transaction: keep the stored identity (or give a new save one) and
    // rewrite the header page, so that this commit's frames in the log carry it.
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA user_version", -1, &st, nullptr);
    uint32_t id = 0;
    if (rc == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        id = static_cast<uint32_t>(sqlite3_column_int64(st, 0));
    sqlite3_finalize(st);
    if (rc != SQLITE_OK) return rc;
    if (id == 0) {
        std::random_device rd;
        while (id == 0) id = static_cast<uint32_t>(rd());
    }
    const std::string sql =
        fmt::format("PRAGMA application_id = {}; PRAGMA user_version = {}",
                    static_cast<int32_t>(WalFile::kApplicationId), static_cast<int32_t>(id));
    Exec(sql.c_str(), &rc);
    return rc;
}

std::string SettingsStore::MoveAside() {
    // Keep the damaged file (and its journal) for inspection; never delete a player's data,
    // and never write over an earlier damaged copy.
    const std::string base = Stamped(path_, ".damaged-");
    std::string target = base;
    std::error_code ec;
    for (int n = 2; fs::exists(target, ec) || fs::exists(target + "-wal", ec); ++n)
        target = base + "-" + std::to_string(n);
    fs::rename(path_, target, ec);
    if (ec) return {};
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ec2;
        if (fs::exists(path_ + suffix, ec2)) fs::rename(path_ + suffix, target + suffix, ec2);
    }
    return target;
}

bool SettingsStore::ReadOnlyLoad(const std::string& path) {
    // SQLite's own read-only open needs the log's index beside the file, which a read-only or
    // full folder may not take; then the save is read as SQLite would replay it, in memory.
    bool read = false;
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db_, 500);
        sqlite3_stmt* probe = nullptr;
        read = sqlite3_prepare_v2(db_, "SELECT 1 FROM settings LIMIT 1", -1, &probe, nullptr) == SQLITE_OK;
        sqlite3_finalize(probe);
        if (read) LoadAll();
    }
    CloseDb();
    if (read) return true;
    WalFile log;
    std::error_code ec;
    const std::string wal = path + "-wal";
    if (fs::exists(wal, ec)) {
        log.Read(wal);
        if (!log.ForeignReason(DbHeaderOf(path)).empty()) log = WalFile();  // not this save's: unread
    }
    auto bytes = ReadThroughSqlite(path, std::numeric_limits<size_t>::max());
    auto image = bytes ? log.ReplayedImage(std::move(*bytes)) : std::nullopt;
    if (!image || sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        CloseDb();
        return false;
    }
    auto* buf = static_cast<unsigned char*>(sqlite3_malloc64(image->size()));
    if (buf) {
        std::copy(image->begin(), image->end(), buf);
        const auto n = static_cast<sqlite3_int64>(image->size());
        if (sqlite3_deserialize(db_, "main", buf, n, n,
                                SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) == SQLITE_OK) {
            sqlite3_stmt* probe = nullptr;
            read =
                sqlite3_prepare_v2(db_, "SELECT 1 FROM settings LIMIT 1", -1, &probe, nullptr) == SQLITE_OK;
            sqlite3_finalize(probe);
            if (read) LoadAll();
        }
    }
    CloseDb();
    return read;
}

bool SettingsStore::Open(const std::string& path) {
    Close();
    path_ = path;
    movedAside_.clear();
    movedAsideWhy_.clear();
    pending_.clear();
    cache_.clear();
    converted_.clear();
    status_ = StoreStatus::Ok;
    statusMessage_.clear();
    profileFromFile_ = mergeRefused_ = lastFailBusy_ = false;
    refusedWhenRetried_ = 0;
    retryAfter_ = {};
    open_ = true;
    if (path.empty()) return true;  // memory by choice (tests, tools)

    std::error_code ec;
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty() && !fs::is_directory(parent, ec)) fs::create_directories(parent, ec);
    std::string why;
    OpenResult result = OpenFile(path, why, kOpenWaitMs);
    // Another instance may be creating or checkpointing the file: wait for it (up to ~5 s).
    for (int attempt = 0; result == OpenResult::Busy && attempt < 25; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        result = OpenFile(path, why, kOpenWaitMs);
    }
    if (result == OpenResult::Damaged) {
        movedAside_ = MoveAside();
        if (movedAside_.empty()) {
            SetStatus(
                StoreStatus::MemoryOnly,
                fmt::format("'{}' is damaged ({}) and could not be moved aside; settings live in memory "
                            "this run",
                            path, why));
            return true;
        }
        movedAsideWhy_ = "damaged";
        Log::Warn("Settings store '{}' is damaged ({}); moved it to '{}' and started a fresh store", path,
                  why, movedAside_);
        result = OpenFile(path, why, kOpenWaitMs);
    }
    if (result == OpenResult::Ok) {
        profileFromFile_ = true;
        LoadAll();
        return true;
    }
    // Not damage: the file stays where it is. Read what it holds if it can be read at all, and
    // keep this run's writes in memory until the file takes them.
    profileFromFile_ = gFault != StoreFault::Busy && ReadOnlyLoad(path);
    if (profileFromFile_)
        SetStatus(StoreStatus::NotSaving,
                  fmt::format("{}; the saved profile was read, but changes are not being saved (kept and "
                              "retried)",
                              why));
    else SetStatus(StoreStatus::MemoryOnly, fmt::format("{}; settings live in memory this run", why));
    return true;
}

void SettingsStore::LoadAll() {
    cache_.clear();
    if (!db_) return;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM settings", -1, &st, nullptr) != SQLITE_OK)
        return;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const unsigned char* k = sqlite3_column_text(st, 0);
        if (!k) {
            Say("Settings store: a row without a key; ignored");
            continue;
        }
        std::string key(reinterpret_cast<const char*>(k), static_cast<size_t>(sqlite3_column_bytes(st, 0)));
        if (auto v = ReadRow(key, st)) cache_[key] = std::move(*v);
    }
    sqlite3_finalize(st);
}

void SettingsStore::Reload() {
    if (!db_) return;
    LoadAll();
    // Writes still waiting stay this run's truth.
    for (const Pending& p : pending_) ApplyToView(p);
}

StoreTransaction::Look SettingsStore::LookInView(const std::string& key) const {
    StoreTransaction::Look l;
    auto it = cache_.find(key);
    if (it == cache_.end()) return l;
    l.present = true;
    l.number = IntOfValue(it->second);
    return l;
}

bool SettingsStore::ApplyTxnToView(const StoreTransaction& t, std::string* why) {
    if (const auto* c = t.FirstFailing([this](const std::string& k) { return LookInView(k); })) {
        if (why) *why = c->key;
        return false;
    }
    for (const auto& op : t.ops()) {
        if (op.kind == StoreTransaction::Op::Add)
            cache_[op.key] = Saturate(static_cast<long long>(GetInt(op.key)) + std::get<int32_t>(op.value));
        else cache_[op.key] = op.value;
    }
    return true;
}

void SettingsStore::ApplyToView(const Pending& p) {
    switch (p.kind) {
        case Pending::Set: cache_[p.key] = p.value; break;
        case Pending::Delete: cache_.erase(p.key); break;
        case Pending::DeleteAll: cache_.clear(); break;
        case Pending::Add:
            cache_[p.key] = Saturate(static_cast<long long>(GetInt(p.key)) + std::get<int32_t>(p.value));
            break;
        case Pending::Txn: ApplyTxnToView(*p.txn, nullptr); break;
    }
}

std::optional<int32_t> SettingsStore::StoredInt(const std::string& key, bool& present, int& rc) {
    present = false;
    sqlite3_stmt* st = nullptr;
    std::optional<int32_t> out;
    rc = sqlite3_prepare_v2(db_, "SELECT type, value FROM settings WHERE key = ?1", -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_bind_text(st, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW && sqlite3_column_type(st, 1) != SQLITE_NULL) {
            present = true;
            bool exact = false;
            out = IntOfColumn(key, st, 1, exact);
        }
        rc = rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_OK : rc;
    }
    sqlite3_finalize(st);
    return out;
}

int SettingsStore::WriteValue(const std::string& key, const SettingValue& v) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO settings (key, type, value) VALUES (?1, ?2, ?3)",
                                -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_bind_text(st, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (auto* i = std::get_if<int32_t>(&v)) {
            sqlite3_bind_int(st, 2, kInt);
            sqlite3_bind_int(st, 3, *i);
        } else if (auto* f = std::get_if<float>(&v)) {
            sqlite3_bind_int(st, 2, kFloat);
            sqlite3_bind_double(st, 3, *f);
        } else {
            const auto& s = std::get<std::string>(v);
            sqlite3_bind_int(st, 2, kString);
            sqlite3_bind_text(st, 3, s.c_str(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        }
        rc = sqlite3_step(st);
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    sqlite3_finalize(st);
    return rc;
}

int SettingsStore::Step(const Pending& p, Outcome& o) {
    auto run = [&](const char* sql) {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db_, sql, -1, &st, nullptr);
        if (rc == SQLITE_OK) {
            if (!p.key.empty())
                sqlite3_bind_text(st, 1, p.key.c_str(), static_cast<int>(p.key.size()), SQLITE_TRANSIENT);
            rc = sqlite3_step(st);
            if (rc == SQLITE_DONE) rc = SQLITE_OK;
        }
        sqlite3_finalize(st);
        return rc;
    };
    // A read-modify-write of one integer, under the batch's write lock: another instance's
    // credit in between is part of what it adds to.
    auto add = [&](const std::string& key, int32_t delta, int32_t& next) {
        bool present = false;
        int rc = SQLITE_OK;
        const auto current = StoredInt(key, present, rc);
        if (rc != SQLITE_OK) return rc;
        if (present && !current)
            Say("Settings store: '{}' holds no number; the change of {} starts from 0", key, delta);
        next = Saturate(static_cast<long long>(current.value_or(0)) + delta);
        return WriteValue(key, next);
    };
    switch (p.kind) {
        case Pending::DeleteAll: return run("DELETE FROM settings");
        case Pending::Delete: return run("DELETE FROM settings WHERE key = ?1");
        case Pending::Set: return WriteValue(p.key, p.value);
        case Pending::Add: return add(p.key, std::get<int32_t>(p.value), o.added);
        case Pending::Txn: {
            int rc = SQLITE_OK;
            const auto* failing = p.txn->FirstFailing([&](const std::string& key) {
                StoreTransaction::Look l;
                int r = SQLITE_OK;
                l.number = StoredInt(key, l.present, r);
                if (r != SQLITE_OK) rc = r;
                return l;
            });
            if (rc != SQLITE_OK) return rc;
            if (failing) {
                o.refused = true;
                o.why = failing->key;
                return SQLITE_OK;
            }
            for (const auto& op : p.txn->ops()) {
                if (op.kind == StoreTransaction::Op::Add) {
                    int32_t next = 0;
                    rc = add(op.key, std::get<int32_t>(op.value), next);
                    o.written.emplace_back(op.key, next);
                } else {
                    rc = WriteValue(op.key, op.value);
                    o.written.emplace_back(op.key, op.value);
                }
                if (rc != SQLITE_OK) return rc;
            }
            return SQLITE_OK;
        }
    }
    return SQLITE_MISUSE;
}

int SettingsStore::WriteBatch(const std::vector<Pending>& batch, std::vector<Outcome>& out) {
    out.assign(batch.size(), Outcome{});
    if (int f = FaultCode(); f != SQLITE_OK) return f;
    int rc = SQLITE_OK;
    if (!Exec("BEGIN IMMEDIATE", &rc)) return rc;
    rc = Stamp();
    for (size_t i = 0; rc == SQLITE_OK && i < batch.size(); ++i) rc = Step(batch[i], out[i]);
    if (rc == SQLITE_OK) Exec("COMMIT", &rc);
    if (rc != SQLITE_OK) {
        Rollback();
        out.assign(batch.size(), Outcome{});
    }
    return rc;
}

void SettingsStore::Failed(int rc) {
    lastFailBusy_ = IsBusy(rc);
    retryAfter_ = Clock::now() + (lastFailBusy_ ? kBusyRetry : kFailRetry);
    SetStatus(StoreStatus::NotSaving,
              fmt::format("writing to '{}' failed: {}; changes are not being saved (kept and retried)", path_,
                          sqlite3_errstr(rc)));
}

bool SettingsStore::RetryPending(std::vector<Outcome>* outs) {
    if (pending_.empty()) return true;
    if (mergeRefused_) return false;
    std::string why;
    if (!db_) {
        if (OpenFile(path_, why, kWriteWaitMs) != OpenResult::Ok) {
            lastFailBusy_ = false;
            retryAfter_ = Clock::now() + kFailRetry;
            SetStatus(status_ == StoreStatus::Ok ? StoreStatus::NotSaving : status_,
                      why + "; changes are not being saved (kept and retried)");
            return false;
        }
        if (!profileFromFile_) {
            // This run never read the save: its fresh profile may start a file that holds
            // nothing yet, but never overwrite a player's progress.
            sqlite3_stmt* st = nullptr;
            bool holds = true;
            if (sqlite3_prepare_v2(db_, "SELECT 1 FROM settings LIMIT 1", -1, &st, nullptr) == SQLITE_OK)
                holds = sqlite3_step(st) == SQLITE_ROW;
            sqlite3_finalize(st);
            if (holds) {
                CloseDb();
                mergeRefused_ = true;
                SetStatus(
                    StoreStatus::MemoryOnly,
                    fmt::format("'{}' could not be read at start; this run's changes stay in memory and "
                                "are not merged into it",
                                path_));
                return false;
            }
        }
    }
    std::vector<Outcome> local;
    std::vector<Outcome>& out = outs ? *outs : local;
    if (int rc = WriteBatch(pending_, out); rc != SQLITE_OK) {
        Failed(rc);
        return false;
    }
    for (size_t i = 0; i < pending_.size(); ++i)
        if (out[i].refused && ++refusedWhenRetried_)
            Say("Settings store: a kept change was refused when saved ({} no longer holds): {}", out[i].why,
                pending_[i].txn->Describe());
    pending_.clear();
    profileFromFile_ = true;
    lastFailBusy_ = false;
    LoadAll();  // the file now holds this run's changes and whatever others wrote
    SetStatus(StoreStatus::Ok, "");
    return true;
}

void SettingsStore::Keep(Pending p) {
    // Bounded: a later set or delete of a key replaces what waits for it; changes of one
    // counter fold into one. A transaction is a wall: what waits before it is what its
    // conditions will be checked against.
    size_t wall = 0;
    for (size_t i = 0; i < pending_.size(); ++i)
        if (pending_[i].kind == Pending::Txn) wall = i + 1;
    if (p.kind == Pending::DeleteAll) {
        pending_.clear();
    } else if (p.kind == Pending::Add) {
        for (size_t i = pending_.size(); i > wall; --i) {
            Pending& q = pending_[i - 1];
            if (q.kind == Pending::DeleteAll) break;
            if (q.key != p.key) continue;
            if (q.kind == Pending::Add ||
                (q.kind == Pending::Set && std::holds_alternative<int32_t>(q.value))) {
                q.value =
                    Saturate(static_cast<long long>(std::get<int32_t>(q.value)) + std::get<int32_t>(p.value));
                return;
            }
            break;
        }
    } else if (p.kind != Pending::Txn) {
        pending_.erase(
            std::remove_if(pending_.begin() + static_cast<long>(wall), pending_.end(),
                           [&](const Pending& q) { return q.key == p.key && q.kind != Pending::DeleteAll; }),
            pending_.end());
    }
    pending_.push_back(std::move(p));
}

bool SettingsStore::Commit(Pending p, Outcome* out, bool* direct) {
    if (direct) *direct = false;
    if (path_.empty()) return true;
    if (!pending_.empty() || !db_) {
        Keep(std::move(p));
        // After a lock, the next tries wait for their time (RetryDue), so that a stream of
        // writes does not wait on the lock once each.
        if (lastFailBusy_ && Clock::now() < retryAfter_) return false;
        std::vector<Outcome> outs;
        const bool saved = RetryPending(&outs);
        if (saved && out && !outs.empty()) *out = outs.back();
        return saved;
    }
    std::vector<Outcome> outs;
    if (int rc = WriteBatch({p}, outs); rc != SQLITE_OK) {
        Keep(std::move(p));
        Failed(rc);
        return false;
    }
    if (direct) *direct = true;
    if (out) *out = outs.front();
    return true;
}

bool SettingsStore::Flush() {
    if (path_.empty() || pending_.empty()) return true;
    if (db_) sqlite3_busy_timeout(db_, kExitWaitMs);
    const bool saved = RetryPending();
    if (db_) sqlite3_busy_timeout(db_, kWriteWaitMs);
    return saved;
}

bool SettingsStore::RetryDue() {
    if (path_.empty() || pending_.empty()) return true;
    if (Clock::now() < retryAfter_) return false;
    return RetryPending();
}

int32_t SettingsStore::GetInt(const std::string& key, int32_t def) const {
    auto it = cache_.find(key);
    if (it == cache_.end()) return def;
    if (auto* v = std::get_if<int32_t>(&it->second)) return *v;
    const auto n = IntOfValue(it->second);
    if (converted_.insert(key).second) {
        if (n)
            Say("Settings store: '{}' holds {} for an integer; read as {}", key, ValueText(it->second), *n);
        else Say("Settings store: '{}' holds {} for an integer; ignored", key, ValueText(it->second));
    }
    return n ? *n : def;
}
float SettingsStore::GetFloat(const std::string& key, float def) const {
    auto it = cache_.find(key);
    if (it == cache_.end()) return def;
    auto* v = std::get_if<float>(&it->second);
    return v ? *v : def;
}
std::string SettingsStore::GetString(const std::string& key, const std::string& def) const {
    auto it = cache_.find(key);
    if (it == cache_.end()) return def;
    auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : def;
}
void SettingsStore::SetInt(const std::string& key, int32_t v) {
    cache_[key] = v;
    Commit({Pending::Set, key, v, nullptr});
}
void SettingsStore::SetFloat(const std::string& key, float v) {
    cache_[key] = v;
    Commit({Pending::Set, key, v, nullptr});
}
void SettingsStore::SetString(const std::string& key, const std::string& v) {
    cache_[key] = v;
    Commit({Pending::Set, key, v, nullptr});
}

int32_t SettingsStore::AddInt(const std::string& key, int32_t delta) {
    const int32_t local = Saturate(static_cast<long long>(GetInt(key)) + delta);
    Outcome o;
    bool direct = false;
    const bool saved = Commit({Pending::Add, key, delta, nullptr}, &o, &direct);
    if (saved && !direct && !path_.empty()) return GetInt(key, local);  // the retry reloaded the file's sum
    const int32_t next = saved && direct ? o.added : local;
    cache_[key] = next;
    return next;
}

StoreResult SettingsStore::Apply(const StoreTransaction& t) {
    if (!open_ || !t.Valid()) {
        Say("Settings store: a change that cannot be made ({}): {}",
            open_ ? "empty or unnamed" : "store not open", t.Describe());
        return StoreResult::Failed;
    }
    auto p = Pending{Pending::Txn, "", 0, std::make_shared<const StoreTransaction>(t)};
    std::string why;
    if (path_.empty()) return ApplyTxnToView(t, &why) ? StoreResult::Applied : StoreResult::Refused;
    if (pending_.empty() && db_) {
        std::vector<Outcome> outs;
        if (int rc = WriteBatch({p}, outs); rc == SQLITE_OK) {
            const Outcome& o = outs.front();
            if (o.refused) {
                Note("Settings store: refused ({} does not hold): {}", o.why, t.Describe());
                // Another instance may have spent or bought meanwhile: the view follows the file.
                LoadAll();
                return StoreResult::Refused;
            }
            for (const auto& [k, v] : o.written) cache_[k] = v;
            return StoreResult::Applied;
        } else {
            Failed(rc);
        }
    }
    // Kept: the run's view shows it applied if it holds there, and the file checks it again.
    if (!ApplyTxnToView(t, &why)) {
        Note("Settings store: refused ({} does not hold): {}", why, t.Describe());
        return StoreResult::Refused;
    }
    const bool justFailed = pending_.empty() && db_;
    Keep(std::move(p));
    if (!justFailed && !(lastFailBusy_ && Clock::now() < retryAfter_)) {
        std::vector<Outcome> outs;
        if (RetryPending(&outs)) return outs.back().refused ? StoreResult::Refused : StoreResult::Applied;
    }
    return StoreResult::Queued;
}

bool SettingsStore::HasKey(const std::string& key) const { return cache_.count(key) > 0; }

void SettingsStore::DeleteKey(const std::string& key) {
    cache_.erase(key);
    Commit({Pending::Delete, key, 0, nullptr});
}

void SettingsStore::DeleteAll() {
    cache_.clear();
    Commit({Pending::DeleteAll, "", 0, nullptr});
}

}  // namespace rv
