#include "engine/core/SettingsStore.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/Log.h"

namespace rv {
namespace fs = std::filesystem;

namespace {
// Type codes stored with each row.
constexpr int kInt = 0, kFloat = 1, kString = 2;
}  // namespace

SettingsStore::~SettingsStore() { Close(); }

void SettingsStore::Close() {
    if (upsert_) sqlite3_finalize(upsert_);
    upsert_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

bool SettingsStore::Exec(const char* sql, bool* busy) {
    char* err = nullptr;
    if (int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &err); rc != SQLITE_OK) {
        if (busy && (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)) {
            *busy = true;
            sqlite3_free(err);
            return false;
        }
        Log::Warn("Settings store: '{}' failed: {}", sql, err ? err : "unknown error");
        sqlite3_free(err);
        return false;
    }
    return true;
}

SettingsStore::OpenResult SettingsStore::OpenFile(const std::string& path) {
    if (sqlite3_open_v2(path.empty() ? ":memory:" : path.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr) != SQLITE_OK) {
        Close();
        return OpenResult::Damaged;
    }
    // Two instances of the game may share the file: wait for the other's write lock.
    sqlite3_busy_timeout(db_, 3000);
    // quick_check reads every page: a damaged file fails here rather than mid-game.
    // Another instance holding a lock is not damage: report it as busy so the caller waits
    // and tries again instead of moving a healthy file aside.
    bool busy = false;
    sqlite3_stmt* check = nullptr;
    bool ok = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK;
    if (ok) {
        int rc = sqlite3_step(check);
        busy = rc == SQLITE_BUSY || rc == SQLITE_LOCKED;
        ok = rc == SQLITE_ROW && std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    } else {
        int rc = sqlite3_errcode(db_);
        busy = rc == SQLITE_BUSY || rc == SQLITE_LOCKED;
    }
    sqlite3_finalize(check);
    // WAL keeps every committed write through a crash of the process; NORMAL sync is enough for
    // that (only a power cut can lose the last commits) and keeps a write well under a millisecond.
    ok = ok && Exec("PRAGMA journal_mode=WAL", &busy) && Exec("PRAGMA synchronous=NORMAL", &busy) &&
         Exec("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
              "value) WITHOUT ROWID",
              &busy);
    ok = ok && sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO settings (key, type, value) VALUES (?1, ?2, ?3)",
                                  -1, &upsert_, nullptr) == SQLITE_OK;
    if (!ok) Close();
    return ok ? OpenResult::Ok : busy ? OpenResult::Busy : OpenResult::Damaged;
}

bool SettingsStore::Open(const std::string& path) {
    Close();
    path_ = path;
    movedAside_.clear();
    if (!path.empty()) {
        std::error_code ec;
        fs::create_directories(fs::path(path).parent_path(), ec);
    }
    OpenResult result = OpenFile(path);
    // Another instance may be creating or checkpointing the file: wait for it (up to ~5 s).
    for (int attempt = 0; result == OpenResult::Busy && attempt < 50; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        result = OpenFile(path);
    }
    if (result == OpenResult::Busy) {
        Log::Error("Settings store '{}' stays locked by another instance; settings live in memory this run", path);
        return OpenFile("") == OpenResult::Ok && (LoadAll(), true);
    }
    if (result == OpenResult::Damaged) {
        if (path.empty()) return false;
        // Keep the damaged file (and its journal) for inspection; never delete a player's data.
        auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
        movedAside_ = path + ".damaged-" + std::to_string(stamp);
        std::error_code ec;
        fs::rename(path, movedAside_, ec);
        for (const char* suffix : {"-wal", "-shm"}) {
            std::error_code ec2;
            if (fs::exists(path + suffix, ec2)) fs::rename(path + suffix, movedAside_ + suffix, ec2);
        }
        Log::Warn("Settings store '{}' is damaged or unreadable; moved it to '{}' and started a fresh store", path,
                  movedAside_);
        if (ec || OpenFile(path) != OpenResult::Ok) {
            Log::Error("Settings store '{}' could not be created; settings live in memory this run", path);
            if (OpenFile("") != OpenResult::Ok) return false;
        }
    }
    LoadAll();
    return true;
}

void SettingsStore::LoadAll() {
    cache_.clear();
    if (!db_) return;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM settings", -1, &st, nullptr) != SQLITE_OK) return;
    while (sqlite3_step(st) == SQLITE_ROW) {
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        switch (sqlite3_column_int(st, 1)) {
            case kInt: cache_[key] = static_cast<int32_t>(sqlite3_column_int(st, 2)); break;
            case kFloat: cache_[key] = static_cast<float>(sqlite3_column_double(st, 2)); break;
            case kString: {
                const unsigned char* t = sqlite3_column_text(st, 2);
                cache_[key] = std::string(t ? reinterpret_cast<const char*>(t) : "");
                break;
            }
            default: Log::Warn("Settings store: key '{}' has an unknown type; ignored", key);
        }
    }
    sqlite3_finalize(st);
}

void SettingsStore::Reload() { LoadAll(); }

void SettingsStore::Write(const std::string& key, const SettingValue& v) {
    cache_[key] = v;
    if (!upsert_) return;
    sqlite3_reset(upsert_);
    sqlite3_bind_text(upsert_, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (auto* i = std::get_if<int32_t>(&v)) {
        sqlite3_bind_int(upsert_, 2, kInt);
        sqlite3_bind_int(upsert_, 3, *i);
    } else if (auto* f = std::get_if<float>(&v)) {
        sqlite3_bind_int(upsert_, 2, kFloat);
        sqlite3_bind_double(upsert_, 3, *f);
    } else {
        const auto& s = std::get<std::string>(v);
        sqlite3_bind_int(upsert_, 2, kString);
        sqlite3_bind_text(upsert_, 3, s.c_str(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
    if (sqlite3_step(upsert_) != SQLITE_DONE)
        Log::Error("Settings store: writing '{}' failed: {}", key, sqlite3_errmsg(db_));
    sqlite3_reset(upsert_);
}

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
void SettingsStore::SetInt(const std::string& key, int32_t v) { Write(key, v); }
void SettingsStore::SetFloat(const std::string& key, float v) { Write(key, v); }
void SettingsStore::SetString(const std::string& key, const std::string& v) { Write(key, v); }
bool SettingsStore::HasKey(const std::string& key) const { return cache_.count(key) > 0; }

void SettingsStore::DeleteKey(const std::string& key) {
    cache_.erase(key);
    if (!db_) return;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "DELETE FROM settings WHERE key = ?1", -1, &st, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(st, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_step(st);
    }
    sqlite3_finalize(st);
}

void SettingsStore::DeleteAll() {
    cache_.clear();
    if (db_) Exec("DELETE FROM settings");
}

}  // namespace rv
