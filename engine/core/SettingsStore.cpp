// The settings store over SQLite: open and damage handling, typed reads of rows written by
// any version (or by hand), and writes that are kept and retried while the disk refuses them.
#include "engine/core/SettingsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <thread>

#include "engine/core/Log.h"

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

// Whole-text numbers only: "5000", " 12.5" are numbers, "12abc" and "" are not.
std::optional<double> NumberFromText(const std::string& s) {
    if (s.empty()) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const double d = std::strtod(s.c_str(), &end);
    if (end == s.c_str() || *end != '\0' || !std::isfinite(d)) return std::nullopt;
    return d;
}

std::optional<int32_t> IntFromDouble(const std::string& key, double d, const char* from) {
    if (!std::isfinite(d)) return std::nullopt;
    const long long r = std::llround(std::clamp(d, -9.0e18, 9.0e18));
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
        RetryPending();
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

SettingsStore::OpenResult SettingsStore::OpenFile(const std::string& path, std::string& why) {
    CloseDb();
    fileOnDisk_ = false;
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
    // Two instances of the game may share the file: wait for the other's write lock.
    sqlite3_busy_timeout(db_, 3000);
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
    // WAL keeps every committed write through a crash of the process; NORMAL sync is enough for
    // that (only a power cut can lose the last commits) and keeps a write well under a millisecond.
    if (!Exec("PRAGMA journal_mode=WAL", &rc) || !Exec("PRAGMA synchronous=NORMAL", &rc) ||
        !Exec("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
              "value) WITHOUT ROWID",
              &rc))
        return fail(rc);
    fileOnDisk_ = true;
    return OpenResult::Ok;
}

std::string SettingsStore::MoveAside() {
    // Keep the damaged file (and its journal) for inspection; never delete a player's data,
    // and never write over an earlier damaged copy.
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const std::string base = path_ + ".damaged-" + std::to_string(stamp);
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

bool SettingsStore::Open(const std::string& path) {
    Close();
    path_ = path;
    movedAside_.clear();
    pending_.clear();
    cache_.clear();
    status_ = StoreStatus::Ok;
    statusMessage_.clear();
    open_ = true;
    if (path.empty()) return true;  // memory by choice (tests, tools)

    std::error_code ec;
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty() && !fs::is_directory(parent, ec)) fs::create_directories(parent, ec);
    std::string why;
    OpenResult result = OpenFile(path, why);
    // Another instance may be creating or checkpointing the file: wait for it (up to ~5 s).
    for (int attempt = 0; result == OpenResult::Busy && attempt < 50; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        result = OpenFile(path, why);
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
        Log::Warn("Settings store '{}' is damaged ({}); moved it to '{}' and started a fresh store", path,
                  why, movedAside_);
        result = OpenFile(path, why);
    }
    if (result == OpenResult::Ok) {
        LoadAll();
        return true;
    }
    // Not damage: the file stays where it is. Read what it holds if it can be read at all, and
    // keep this run's writes in memory until the file takes them.
    bool read = false;
    if (gFault != StoreFault::Busy &&
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db_, 500);
        sqlite3_stmt* probe = nullptr;
        read = sqlite3_prepare_v2(db_, "SELECT 1 FROM settings LIMIT 1", -1, &probe, nullptr) == SQLITE_OK;
        sqlite3_finalize(probe);
        if (read) LoadAll();
    }
    CloseDb();
    if (read)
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
    for (const Pending& p : pending_) {
        if (p.kind == Pending::Set) cache_[p.key] = p.value;
        if (p.kind == Pending::Delete) cache_.erase(p.key);
        if (p.kind == Pending::DeleteAll) cache_.clear();
        if (p.kind == Pending::Add)
            cache_[p.key] = Saturate(static_cast<long long>(GetInt(p.key)) + std::get<int32_t>(p.value));
    }
}

int SettingsStore::Apply(const Pending& p, int32_t* added) {
    if (int f = FaultCode(); f != SQLITE_OK) return f;
    auto bindKey = [&](sqlite3_stmt* st) {
        sqlite3_bind_text(st, 1, p.key.c_str(), static_cast<int>(p.key.size()), SQLITE_TRANSIENT);
    };
    auto run = [&](const char* sql, auto bind) {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db_, sql, -1, &st, nullptr);
        if (rc == SQLITE_OK) {
            bind(st);
            rc = sqlite3_step(st);
            if (rc == SQLITE_DONE || rc == SQLITE_ROW) rc = SQLITE_OK;
        }
        sqlite3_finalize(st);
        return rc;
    };
    switch (p.kind) {
        case Pending::DeleteAll: return run("DELETE FROM settings", [](sqlite3_stmt*) {});
        case Pending::Delete: return run("DELETE FROM settings WHERE key = ?1", bindKey);
        case Pending::Set:
            return run("INSERT OR REPLACE INTO settings (key, type, value) VALUES (?1, ?2, ?3)",
                       [&](sqlite3_stmt* st) {
                           bindKey(st);
                           if (auto* i = std::get_if<int32_t>(&p.value)) {
                               sqlite3_bind_int(st, 2, kInt);
                               sqlite3_bind_int(st, 3, *i);
                           } else if (auto* f = std::get_if<float>(&p.value)) {
                               sqlite3_bind_int(st, 2, kFloat);
                               sqlite3_bind_double(st, 3, *f);
                           } else {
                               const auto& s = std::get<std::string>(p.value);
                               sqlite3_bind_int(st, 2, kString);
                               sqlite3_bind_text(st, 3, s.c_str(), static_cast<int>(s.size()),
                                                 SQLITE_TRANSIENT);
                           }
                       });
        case Pending::Add: {
            // Read and write under one write lock: another instance's credit in between is
            // part of what this one adds to.
            int rc = SQLITE_OK;
            if (!Exec("BEGIN IMMEDIATE", &rc)) return rc;
            long long current = 0;
            rc = run("SELECT key, type, value FROM settings WHERE key = ?1", [&](sqlite3_stmt* st) {
                bindKey(st);
                if (sqlite3_step(st) != SQLITE_ROW) return;
                auto v = ReadRow(p.key, st);
                if (auto* i = v ? std::get_if<int32_t>(&*v) : nullptr) current = *i;
                else if (v)
                    Say("Settings store: '{}' holds no number; the change of {} starts from 0", p.key,
                        std::get<int32_t>(p.value));
                sqlite3_reset(st);
            });
            const int32_t next = Saturate(current + std::get<int32_t>(p.value));
            if (rc == SQLITE_OK)
                rc = run("INSERT OR REPLACE INTO settings (key, type, value) VALUES (?1, 0, ?2)",
                         [&](sqlite3_stmt* st) {
                             bindKey(st);
                             sqlite3_bind_int(st, 2, next);
                         });
            if (rc == SQLITE_OK) Exec("COMMIT", &rc);
            if (rc != SQLITE_OK) {
                Rollback();
                return rc;
            }
            if (added) *added = next;
            return SQLITE_OK;
        }
    }
    return SQLITE_MISUSE;
}

bool SettingsStore::RetryPending() {
    if (pending_.empty()) return true;
    std::string why;
    if (!db_ && OpenFile(path_, why) != OpenResult::Ok) {
        SetStatus(status_ == StoreStatus::Ok ? StoreStatus::NotSaving : status_,
                  why + "; changes are not being saved (kept and retried)");
        return false;
    }
    int rc = SQLITE_OK;
    const bool nested = pending_.size() > 1;
    if (nested && !Exec("BEGIN IMMEDIATE", &rc)) {
    } else {
        for (const Pending& p : pending_) {
            // An Add opens its own transaction; inside the batch it runs as a plain step.
            if (nested && p.kind == Pending::Add) {
                Pending set = p;
                set.kind = Pending::Set;
                long long current = 0;
                sqlite3_stmt* st = nullptr;
                if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM settings WHERE key = ?1", -1, &st,
                                       nullptr) == SQLITE_OK) {
                    sqlite3_bind_text(st, 1, p.key.c_str(), static_cast<int>(p.key.size()), SQLITE_TRANSIENT);
                    if (sqlite3_step(st) == SQLITE_ROW)
                        if (auto v = ReadRow(p.key, st); v && std::holds_alternative<int32_t>(*v))
                            current = std::get<int32_t>(*v);
                }
                sqlite3_finalize(st);
                set.value = Saturate(current + std::get<int32_t>(p.value));
                rc = Apply(set);
            } else {
                rc = Apply(p);
            }
            if (rc != SQLITE_OK) break;
        }
        if (nested && rc == SQLITE_OK) Exec("COMMIT", &rc);
        if (nested && rc != SQLITE_OK) Rollback();
    }
    if (rc != SQLITE_OK) {
        SetStatus(StoreStatus::NotSaving,
                  fmt::format("writing to '{}' failed: {}; changes are not being saved (kept and retried)",
                              path_, sqlite3_errstr(rc)));
        return false;
    }
    pending_.clear();
    LoadAll();  // the file now holds this run's changes and whatever others wrote
    SetStatus(StoreStatus::Ok, "");
    return true;
}

void SettingsStore::Keep(Pending p) {
    // Bounded: a later set or delete of a key replaces what waits for it; changes of one
    // counter fold into one.
    if (p.kind == Pending::DeleteAll) {
        pending_.clear();
    } else if (p.kind == Pending::Add && !pending_.empty()) {
        for (auto it = pending_.rbegin(); it != pending_.rend(); ++it) {
            if (it->kind == Pending::DeleteAll) break;
            if (it->key != p.key) continue;
            if (it->kind == Pending::Add ||
                (it->kind == Pending::Set && std::holds_alternative<int32_t>(it->value))) {
                it->value = Saturate(static_cast<long long>(std::get<int32_t>(it->value)) +
                                     std::get<int32_t>(p.value));
                return;
            }
            break;
        }
    } else if (p.kind != Pending::Add) {
        std::erase_if(pending_,
                      [&](const Pending& q) { return q.key == p.key && q.kind != Pending::DeleteAll; });
    }
    pending_.push_back(std::move(p));
}

bool SettingsStore::Commit(Pending p, int32_t* added) {
    if (path_.empty()) return true;
    if (!pending_.empty() || !db_) {
        Keep(std::move(p));
        return RetryPending();
    }
    if (int rc = Apply(p, added); rc != SQLITE_OK) {
        Keep(std::move(p));
        SetStatus(StoreStatus::NotSaving,
                  fmt::format("writing to '{}' failed: {}; changes are not being saved (kept and retried)",
                              path_, sqlite3_errstr(rc)));
        return false;
    }
    return true;
}

bool SettingsStore::Flush() { return path_.empty() || RetryPending(); }

int32_t SettingsStore::GetInt(const std::string& key, int32_t def) const {
    auto it = cache_.find(key);
    if (it == cache_.end()) return def;
    auto* v = std::get_if<int32_t>(&it->second);
    return v ? *v : def;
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
    Commit({Pending::Set, key, v});
}
void SettingsStore::SetFloat(const std::string& key, float v) {
    cache_[key] = v;
    Commit({Pending::Set, key, v});
}
void SettingsStore::SetString(const std::string& key, const std::string& v) {
    cache_[key] = v;
    Commit({Pending::Set, key, v});
}

int32_t SettingsStore::AddInt(const std::string& key, int32_t delta) {
    const int32_t local = Saturate(static_cast<long long>(GetInt(key)) + delta);
    int32_t fromFile = local;
    const bool direct = !path_.empty() && pending_.empty() && db_;
    const bool saved = Commit({Pending::Add, key, delta}, &fromFile);
    if (saved && !direct && !path_.empty()) return GetInt(key, local);  // the retry reloaded the file's sum
    const int32_t next = saved && direct ? fromFile : local;
    cache_[key] = next;
    return next;
}

bool SettingsStore::HasKey(const std::string& key) const { return cache_.count(key) > 0; }

void SettingsStore::DeleteKey(const std::string& key) {
    cache_.erase(key);
    Commit({Pending::Delete, key, 0});
}

void SettingsStore::DeleteAll() {
    cache_.clear();
    Commit({Pending::DeleteAll, "", 0});
}

}  // namespace rv
