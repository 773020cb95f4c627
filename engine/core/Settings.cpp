/*
 * Hands out the process's one settings store, created on first use, and derives the desktop data
 * folder from the environment.
 */
#include "engine/core/Settings.h"

#include <cstdlib>

namespace rv {

SettingsStore& Settings::Store() {
    static SettingsStore store;
    if (!store.IsOpen()) store.Open("");  // until the engine opens the file: memory only
    return store;
}

std::string Settings::DefaultDataDir() {
    const char* x = std::getenv("XDG_DATA_HOME");
    const char* h = std::getenv("HOME");
    // getenv gives null for an unset variable, which std::string cannot take.
    return DesktopDataDir(x ? x : "", h ? h : "");
}

std::string Settings::DesktopDataDir(const std::string& xdgDataHome, const std::string& home) {
    if (!xdgDataHome.empty()) return xdgDataHome + "/roadvane";
    if (!home.empty()) return home + "/.local/share/roadvane";
    return "./roadvane-data";
}

}  // namespace rv
