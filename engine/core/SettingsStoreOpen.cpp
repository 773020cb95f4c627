// Opening the settings store: the check for a log that is not this save's, the integrity
// check and identity stamp, moving a damaged file aside, and reading a save that cannot be
// written (read-only folder, full disk) as SQLite would replay it.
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
#include "engine/core/SettingsStore.h"
#include "engine/core/SettingsStoreDetail.h"
#include "engine/core/WalFile.h"
namespace rv {
namespace fs = std::filesystem;
using namespace store_detail;

namespace {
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

}  // namespace rv
