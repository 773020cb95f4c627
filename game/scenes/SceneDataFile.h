// The scenes' data files (location looks, camera rigs): read a JSON file, check every value
// against its range, and take the whole file or none of it. A missing or bad file gives the
// built-in values with one log line naming the file and the fault. Every member a file does
// not name keeps its built-in value. Kept apart from the loaders so they can move onto a
// shared JSON loading helper without changing.
#pragma once
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>
#include <string>

class SceneDataFile {
public:
    // The text of `path`; false when it cannot be read.
    static bool ReadText(const std::string& path, std::string& out);
    // Parses `text` as a JSON object into `out`; false (with `error`) otherwise.
    static bool ParseObject(const std::string& text, nlohmann::json& out, std::string& error);

    // Each reads `key` of the object `j` into `out` when present; a value of the wrong type
    // or outside lo..hi sets `error` ("<key>: ...") and gives false, leaving `out` as it was.
    static bool ReadFloat(const nlohmann::json& j, const std::string& key, float lo, float hi, float& out,
                          std::string& error);
    static bool ReadVec3(const nlohmann::json& j, const std::string& key, float lo, float hi, glm::vec3& out,
                         std::string& error);
    static bool ReadBool(const nlohmann::json& j, const std::string& key, bool& out, std::string& error);

    // `what` loaded from `path` with `parse`, else `fallback` and one log line.
    template <class T, class Parse>
    static T LoadOr(const std::string& path, const char* what, const T& fallback, Parse parse) {
        std::string text, error;
        if (!ReadText(path, text)) {
            LogFallback(what, path, "cannot be read");
            return fallback;
        }
        T out = fallback;
        if (!parse(text, out, error)) {
            LogFallback(what, path, error);
            return fallback;
        }
        return out;
    }

private:
    static void LogFallback(const char* what, const std::string& path, const std::string& why);
};
