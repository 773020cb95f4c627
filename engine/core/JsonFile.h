// The one way the game reads its JSON data files: read the file, parse without throwing,
// check each value against its documented range, and on any fault log one line naming the
// file and the field and fall back to the built-in values. A loader writes only its own
// field list and checks; the read/reject/fall-back skeleton lives here.
#pragma once
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace rv {

class JsonFile {
public:
    // The whole file as text; false (with the reason in `error`) if it cannot be read. Read
    // through AssetFiles, so a shipped file inside a package (the APK) reads like any other.
    static bool ReadText(const std::string& path, std::string& text, std::string& error);
    // Parses without throwing; nullopt (with the parser's reason in `error`) on bad JSON.
    static std::optional<nlohmann::json> Parse(std::string_view text, std::string& error);
    // As Parse, and the document must be an object; otherwise nullopt with `error` starting
    // "not a JSON object" (followed by the parser's reason when the text is not JSON at all).
    static std::optional<nlohmann::json> ParseObject(std::string_view text, std::string& error);

    // Whether `x` lies in lo..hi. Limits are written as the documented decimals; a float
    // limit (0.1f is 0.100000001...) must not reject the document's own boundary value 0.1,
    // so the comparison allows one part in 10^6 of slack.
    static bool InRange(double x, double lo, double hi);

    // Optional fields of an object: absent leaves `out` alone and passes; present must be a
    // number in range (for ReadInt a whole number). On a fault `error` names the field.
    static bool ReadNumber(const nlohmann::json& obj, const char* key, double lo, double hi, float& out,
                           std::string& error);
    static bool ReadInt(const nlohmann::json& obj, const char* key, long long lo, long long hi, int& out,
                        std::string& error);
    // Present must be true or false.
    static bool ReadBool(const nlohmann::json& obj, const char* key, bool& out, std::string& error);
    // Present must be a string (any text, empty included).
    static bool ReadString(const nlohmann::json& obj, const char* key, std::string& out, std::string& error);
    // Present must be an array of exactly 2 (3) numbers, each in lo..hi.
    static bool ReadVec2(const nlohmann::json& obj, const char* key, double lo, double hi, glm::vec2& out,
                         std::string& error);
    static bool ReadVec3(const nlohmann::json& obj, const char* key, double lo, double hi, glm::vec3& out,
                         std::string& error);
    // Present must be [r, g, b] (opaque: alpha 1) or [r, g, b, a], each channel 0..1.
    static bool ReadColor(const nlohmann::json& obj, const char* key, glm::vec4& out, std::string& error);

    // Reads `path` and hands its text to `parse(text, out, error)`, with `out` starting as a
    // copy of `fallback` (so a parser may fill in only what the file names); on a missing file, a
    // parse fault or an exception, logs one line ("<what>: '<path>' ...; using <fallbackName>")
    // and returns `fallback`.
    template <class T, class ParseFn>
    static T Load(const std::string& path, std::string_view what, ParseFn parse, T fallback,
                  std::string_view fallbackName) {
        std::string text, error;
        if (!ReadText(path, text, error)) {
            Log::Warn("{}: cannot read '{}' ({}); using {}", what, path, error, fallbackName);
            return fallback;
        }
        T out = fallback;
        bool ok = false;
        try {
            ok = parse(text, out, error);
        } catch (const std::exception& e) {
            error = e.what();
        }
        if (!ok) {
            Log::Error("{}: '{}' is bad, rejected ({}); using {}", what, path, error, fallbackName);
            return fallback;
        }
        return out;
    }
};

}  // namespace rv
