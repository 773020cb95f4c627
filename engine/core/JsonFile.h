// The one way the game reads its JSON data files: read the file, parse without throwing,
// check each value against its documented range, and on any fault log one line naming the
// file and the field and fall back to the built-in values. A loader writes only its own
// field list and checks; the read/reject/fall-back skeleton lives here.
#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace rv {

class JsonFile {
public:
    // The whole file as text; false (with the reason in `error`) if it cannot be read.
    static bool ReadText(const std::string& path, std::string& text, std::string& error);
    // Parses without throwing; nullopt (with the parser's reason in `error`) on bad JSON.
    static std::optional<nlohmann::json> Parse(std::string_view text, std::string& error);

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

    // Reads `path` and hands its text to `parse(text, out, error)`; on a missing file, a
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
        T out;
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
