// The game's access to the persistent settings store (one per process).
#pragma once
#include <string>

#include "engine/core/SettingsStore.h"

namespace rv {

class Settings {
public:
    static SettingsStore& Store();
    static int GetInt(const std::string& key, int def = 0) { return Store().GetInt(key, def); }
    static float GetFloat(const std::string& key, float def = 0.0f) { return Store().GetFloat(key, def); }
    static std::string GetString(const std::string& key, const std::string& def = "") {
        return Store().GetString(key, def);
    }
    static void SetInt(const std::string& key, int v) { Store().SetInt(key, v); }
    static void SetFloat(const std::string& key, float v) { Store().SetFloat(key, v); }
    static void SetString(const std::string& key, const std::string& v) { Store().SetString(key, v); }
    // Read-modify-write inside the store (see SettingsStore::AddInt); returns the new value.
    static int AddInt(const std::string& key, int delta) { return Store().AddInt(key, delta); }
    // Several keys at once, on conditions checked against the stored values (see
    // StoreTransaction): a purchase, a payout, a one-time bonus.
    static StoreResult Apply(const StoreTransaction& t) { return Store().Apply(t); }
    static bool HasKey(const std::string& key) { return Store().HasKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    // The desktop's folder: $XDG_DATA_HOME/roadvane, else ~/.local/share/roadvane (a phone's
    // is chosen by UserFolders, which hands it to the engine).
    static std::string DefaultDataDir();
    // The same rule from the two variables' values ("" unset), else ./roadvane-data.
    static std::string DesktopDataDir(const std::string& xdgDataHome, const std::string& home);
};

}  // namespace rv
