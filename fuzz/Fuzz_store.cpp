// Fuzzes the settings store's load path: the input is the database file. Any file must open
// (as it is, as damaged and moved aside, or on memory), read and take a write.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SettingsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fs = std::filesystem;
    rv::Log::SetQuiet(true);
    static const fs::path dir = fs::temp_directory_path() / ("rv-fuzz-store-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "settings.db").string();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        rv::SettingsStore s;
        if (!s.Open(path)) __builtin_trap();
        for (const auto& [key, value] : s.All())
            (void)s.GetString(key), (void)s.GetInt(key), (void)s.GetFloat(key);
        s.AddInt("TotalCurrency", 5);
        s.SetString("Name", "x");
    }
    fs::remove_all(dir);
    return 0;
}
