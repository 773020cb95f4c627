#include "engine/platform/WindowState.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"

namespace rv {

std::string WindowState::PathIn(const std::string& dataDir) { return dataDir + "/window.json"; }

// Unlike the game's data files, a bad field here does not reject the file: each field is
// read on its own, a size past the bounds is pulled to the nearest bound, and `error` says
// what was wrong (the last fault found), so one bad value does not reset the whole window.
WindowState WindowState::Parse(const std::string& text, std::string& error) {
    WindowState s;
    const std::optional<nlohmann::json> parsed = JsonFile::ParseObject(text, error);
    if (!parsed) return s;
    const nlohmann::json& j = *parsed;
    auto side = [&](const char* key, int& out) {
        std::string why;
        if (JsonFile::ReadInt(j, key, kMinSide, kMaxSide, out, why)) return;
        // Out of range or not whole: a whole number of any size is pulled into the bounds.
        const nlohmann::json& v = j[key];
        if (!v.is_number_integer()) {
            error = std::string("'") + key + "' is not a whole number";
            return;
        }
        // Positive numbers are read as unsigned; one past the signed range is past kMaxSide too.
        const bool high =
            v.is_number_unsigned() ? v.get<unsigned long long>() > kMaxSide : v.get<long long>() > kMaxSide;
        out = high ? kMaxSide : kMinSide;
        error = std::string("'") + key + "' out of range, using " + std::to_string(out);
    };
    side("width", s.width);
    side("height", s.height);
    std::string why;
    if (!JsonFile::ReadBool(j, "fullscreen", s.fullscreen, why)) error = "'fullscreen' is not true or false";
    return s;
}

// No file is the first start (the defaults, silently); a file that is there but cannot be
// read, or holds a bad value, is logged.
WindowState WindowState::Load(const std::string& path) {
    std::string text, error;
    if (!JsonFile::ReadText(path, text, error)) {
        std::error_code ec;
        if (std::filesystem::exists(path, ec)) Log::Warn("window state {}: cannot read ({})", path, error);
        return {};
    }
    WindowState s = Parse(text, error);
    if (!error.empty()) Log::Warn("window state {}: {}", path, error);
    return s;
}

bool WindowState::Save(const std::string& path) const {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    const std::string tmp = path + ".tmp";
    {
        std::ofstream f(tmp, std::ios::trunc);
        f << nlohmann::json{{"width", width}, {"height", height}, {"fullscreen", fullscreen}}.dump(2) << "\n";
        if (!f) {
            Log::Warn("window state: cannot write {}", tmp);
            return false;
        }
    }
    fs::rename(tmp, path, ec);
    if (ec) {
        Log::Warn("window state: cannot replace {} ({})", path, ec.message());
        return false;
    }
    return true;
}

}  // namespace rv
