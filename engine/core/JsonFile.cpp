// Shared reading and range checks of the game's JSON data files.
#include "engine/core/JsonFile.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>
#include <limits>

#include "engine/core/AssetFiles.h"

namespace rv {

// Shipped data files may sit inside a package (the APK on Android): the asset layer opens them.
bool JsonFile::ReadText(const std::string& path, std::string& text, std::string& error) {
    return AssetFiles::ReadText(path, text, error);
}

std::optional<nlohmann::json> JsonFile::Parse(std::string_view text, std::string& error) {
    // Only the JSON library's own exceptions become an error text; others pass through to the
    // caller.
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        error = std::string("not valid JSON: ") + e.what();
        return std::nullopt;
    }
}

std::optional<nlohmann::json> JsonFile::ParseObject(std::string_view text, std::string& error) {
    std::string why;
    std::optional<nlohmann::json> j = Parse(text, why);
    if (j && j->is_object()) return j;
    // The optional is empty only when parsing failed, so the parser's reason is added just then.
    // The text "[1]" parses but is no object and gets the short message, as does a bare null.
    error = j ? "not a JSON object" : "not a JSON object (" + why + ")";
    return std::nullopt;
}

bool JsonFile::InRange(double x, double lo, double hi) {
    if (!std::isfinite(x)) return false;
    // The slack grows with the limit but never falls below 1e-6, so a limit of 0 has some too. A
    // limit of 1000 gets 0.001, which lets 1000.0005 pass.
    const double slackLo = 1e-6 * std::max(1.0, std::fabs(lo)), slackHi = 1e-6 * std::max(1.0, std::fabs(hi));
    return x >= lo - slackLo && x <= hi + slackHi;
}

bool JsonFile::ReadNumber(const nlohmann::json& obj, const char* key, double lo, double hi, float& out,
                          std::string& error) {
    auto it = obj.find(key);
    // Absent differs from null: a key present with the value null goes on to the type check and
    // fails.
    if (it == obj.end()) return true;
    if (!it->is_number()) {
        error = std::string(key) + " is not a number";
        return false;
    }
    const double x = it->get<double>();
    // Range is checked on the double, before narrowing to float. On failure out is not written, so
    // the caller's earlier value stays.
    if (!InRange(x, lo, hi)) {
        error = fmt::format("{} = {} is outside {}..{}", key, x, lo, hi);
        return false;
    }
    // Within the slack but past the limit: take the limit itself.
    out = static_cast<float>(std::clamp(x, lo, hi));
    return true;
}

bool JsonFile::ReadInt(const nlohmann::json& obj, const char* key, long long lo, long long hi, int& out,
                       std::string& error) {
    auto it = obj.find(key);
    if (it == obj.end()) return true;
    // Compared as a 64-bit value: a huge number must not wrap into the range.
    bool ok = it->is_number_integer();
    long long v = 0;
    // The parser stores non-negative integers as unsigned, so 7 comes through here and -7 through
    // the branch below. A literal such as 3.0 is stored as a float and has already failed the
    // integer test.
    if (ok && it->is_number_unsigned()) {
        const unsigned long long u = it->get<unsigned long long>();
        // A value of 2^63 or more would turn negative in the signed cast and could then fall
        // inside lo..hi, so it is refused first.
        ok = u <= static_cast<unsigned long long>(std::numeric_limits<long long>::max());
        v = ok ? static_cast<long long>(u) : 0;
    } else if (ok) {
        v = it->get<long long>();
    }
    if (!ok || v < lo || v > hi) {
        error = fmt::format("{} is not an integer in {}..{}", key, lo, hi);
        return false;
    }
    // Nothing checks the value against the limits of int here, so lo and hi must themselves fit in
    // an int.
    out = static_cast<int>(v);
    return true;
}

bool JsonFile::ReadBool(const nlohmann::json& obj, const char* key, bool& out, std::string& error) {
    auto it = obj.find(key);
    if (it == obj.end()) return true;
    // No conversion is made: 0, 1 and "true" are all refused.
    if (!it->is_boolean()) {
        error = std::string(key) + " is not true or false";
        return false;
    }
    out = it->get<bool>();
    return true;
}

bool JsonFile::ReadString(const nlohmann::json& obj, const char* key, std::string& out, std::string& error) {
    auto it = obj.find(key);
    if (it == obj.end()) return true;
    if (!it->is_string()) {
        error = std::string(key) + " is not a string";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

namespace {
// `v` as `n` numbers each in lo..hi (a limit passed within the slack gives the limit).
bool Numbers(const nlohmann::json& v, size_t n, double lo, double hi, float* out) {
    if (!v.is_array() || v.size() != n) return false;
    // Every element is checked before the first write, so a bad last element does not leave out
    // half filled.
    for (size_t i = 0; i < n; ++i)
        if (!v[i].is_number() || !JsonFile::InRange(v[i].get<double>(), lo, hi)) return false;
    // Clamping removes the slack again: with limits 0..1, an accepted 1.0000005 is stored as 1.
    for (size_t i = 0; i < n; ++i) out[i] = static_cast<float>(std::clamp(v[i].get<double>(), lo, hi));
    return true;
}
}  // namespace

bool JsonFile::ReadVec2(const nlohmann::json& obj, const char* key, double lo, double hi, glm::vec2& out,
                        std::string& error) {
    auto it = obj.find(key);
    if (it == obj.end()) return true;
    glm::vec2 v{0};
    // value_ptr gives the vector's components as consecutive floats, so Numbers fills x and then
    // y.
    if (!Numbers(*it, 2, lo, hi, glm::value_ptr(v))) {
        error = fmt::format("{} is not [x, y] with each in {}..{}", key, lo, hi);
        return false;
    }
    out = v;
    return true;
}

bool JsonFile::ReadVec3(const nlohmann::json& obj, const char* key, double lo, double hi, glm::vec3& out,
                        std::string& error) {
    auto it = obj.find(key);
    if (it == obj.end()) return true;
    glm::vec3 v{0};
    if (!Numbers(*it, 3, lo, hi, glm::value_ptr(v))) {
        error = fmt::format("{} is not [x, y, z] with each in {}..{}", key, lo, hi);
        return false;
    }
    out = v;
    return true;
}

bool JsonFile::ReadColor(const nlohmann::json& obj, const char* key, glm::vec4& out, std::string& error) {
    auto it = obj.find(key);
    if (it == obj.end()) return true;
    // All four channels start at 1, so a three-number colour keeps alpha 1: [0.2, 0.4, 0.6]
    // becomes (0.2, 0.4, 0.6, 1).
    glm::vec4 c{1};
    // Anything but an array counts as length 0 and is refused by the test below. That test also
    // caps n at 4, the number of floats c has room for.
    const size_t n = it->is_array() ? it->size() : 0;
    if ((n != 3 && n != 4) || !Numbers(*it, n, 0.0, 1.0, glm::value_ptr(c))) {
        error = std::string(key) + " is not [r, g, b] or [r, g, b, a] with channels 0..1";
        return false;
    }
    out = c;
    return true;
}

}  // namespace rv
