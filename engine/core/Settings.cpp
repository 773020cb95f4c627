#include "engine/core/Settings.h"

#include <cstdlib>

namespace rv {

SettingsStore& Settings::Store() {
    static SettingsStore store;
    if (!store.IsOpen()) store.Open("");  // until the engine opens the file: memory only
    return store;
}

std::string Settings::DefaultDataDir() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/roadvane";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/roadvane";
    return "./roadvane-data";
}

}  // namespace rv
