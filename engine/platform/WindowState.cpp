#include "engine/platform/WindowState.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace rv {

std::string WindowState::PathIn(const std::string& dataDir) {
    return dataDir + "/window.json";
}

WindowState WindowState::Parse(const std::string& text, std::string& error) {
    WindowState s;
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
        return s;
    }
    auto side = [&](const char* key, int& out) {
        if (!j.contains(key)) return;
        if (!j[key].is_number_integer()) {
            error = std::string("'") + key + "' is not a whole number";
            return;
        }
        const long long v = j[key].get<long long>();
        out = static_cast<int>(std::clamp<long long>(v, kMinSide, kMaxSide));
        if (v != out) error = std::string("'") + key + "' out of range, using " + std::to_string(out);
    };
    side("width", s.width);
    side("height", s.height);
    if (j.contains("fullscreen")) {
        if (j["fullscreen"].is_boolean())
            s.fullscreen = j["fullscreen"].get<bool>();
        else
            error = "'fullscreen' is not true or false";
    }
    return s;
}

WindowState WindowState::Load(const std::string& path) {
    std::ifstream f(path);
    if (!f) return {};
    std::stringstream ss;
    ss << f.rdbuf();
    std::string error;
    WindowState s = Parse(ss.str(), error);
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
