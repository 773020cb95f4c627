// The persistent settings store: int, float and string values under case-sensitive keys,
// in an SQLite database in WAL mode. Every write is committed at once, so a value written
// survives the process being killed right after. A damaged or unreadable file is moved aside
// with a warning and a fresh store begins: the game always starts.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace rv {

using SettingValue = std::variant<int32_t, float, std::string>;

class SettingsStore {
public:
    SettingsStore() = default;
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Opens (or creates) the database file; an empty path keeps everything in memory.
    bool Open(const std::string& path);
    void Close();
    bool IsOpen() const { return db_ != nullptr; }
    const std::string& path() const { return path_; }
    // Where a damaged file was moved on open, if it was.
    const std::string& movedAsidePath() const { return movedAside_; }

    int32_t GetInt(const std::string& key, int32_t def = 0) const;
    float GetFloat(const std::string& key, float def = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& def = "") const;
    void SetInt(const std::string& key, int32_t v);
    void SetFloat(const std::string& key, float v);
    void SetString(const std::string& key, const std::string& v);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Re-read every value from the file (another instance may have written).
    void Reload();

    const std::map<std::string, SettingValue>& All() const { return cache_; }

private:
    enum class OpenResult { Ok, Busy, Damaged };
    OpenResult OpenFile(const std::string& path);
    bool Exec(const char* sql, bool* busy = nullptr);
    void Write(const std::string& key, const SettingValue& v);
    void LoadAll();

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    std::string path_, movedAside_;
    std::map<std::string, SettingValue> cache_;  // mirrors the table; reads never touch the disk
};

}  // namespace rv
