// Checked reads of the scenes' data files.
#include "game/scenes/SceneDataFile.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace {
// Checks JSON values before they reach the caller. The key readers return true for a good value
// and also for an absent key, so false means a value that is present but bad, with the error set.
// Values go through a local first, which is why a failed read leaves the caller's variable alone.
bool InRange(const nlohmann::json& v, float lo, float hi, float& out) {
    if (!v.is_number()) return false;
    // Compared as a double before narrowing, so a value like 1e300 is rejected here instead of
    // being converted to float.
    const double d = v.get<double>();
    if (!(d >= lo && d <= hi)) return false;  // NaN fails too
    out = static_cast<float>(d);
    return true;
}
}  // namespace

bool SceneDataFile::ReadText(const std::string& path, std::string& out) {
    std::ifstream in(path);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

bool SceneDataFile::ParseObject(const std::string& text, nlohmann::json& out, std::string& error) {
    // With exceptions off, broken text yields a discarded value. That is not an object either, so
    // a syntax error and valid JSON such as [1, 2] end in the same error.
    out = nlohmann::json::parse(text, nullptr, false);
    if (out.is_object()) return true;
    error = "not a JSON object";
    return false;
}

bool SceneDataFile::ReadFloat(const nlohmann::json& j, const std::string& key, float lo, float hi, float& out,
                              std::string& error) {
    if (!j.contains(key)) return true;
    float v = 0;
    if (!InRange(j[key], lo, hi, v)) {
        error = key + ": not a number in " + std::to_string(lo) + ".." + std::to_string(hi);
        return false;
    }
    out = v;
    return true;
}

bool SceneDataFile::ReadVec3(const nlohmann::json& j, const std::string& key, float lo, float hi,
                             glm::vec3& out, std::string& error) {
    if (!j.contains(key)) return true;
    const nlohmann::json& a = j[key];
    glm::vec3 v{0};
    bool ok = a.is_array() && a.size() == 3;
    // The size check comes first, so the index stays in bounds, and the loop stops at the first
    // bad element. With a range of 0..100, [1, 2, 900] fails on the third and out keeps all its
    // old components.
    for (int i = 0; ok && i < 3; ++i) ok = InRange(a[static_cast<size_t>(i)], lo, hi, v[i]);
    if (!ok) {
        error = key + ": not three numbers in " + std::to_string(lo) + ".." + std::to_string(hi);
        return false;
    }
    out = v;
    return true;
}

bool SceneDataFile::ReadBool(const nlohmann::json& j, const std::string& key, bool& out, std::string& error) {
    if (!j.contains(key)) return true;
    if (!j[key].is_boolean()) {
        error = key + ": not true or false";
        return false;
    }
    out = j[key].get<bool>();
    return true;
}

void SceneDataFile::LogFallback(const char* what, const std::string& path, const std::string& why) {
    rv::Log::Warn("{}: {} {}; using the built-in values", what, path, why);
}
