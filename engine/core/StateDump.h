// The JSON picture of a run that the scenario runner writes: scene, settings, objects by
// hierarchy path, time scale, the event log, and sections added by other layers ("game").
#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace rv {

class StateDump {
public:
    using Section = std::function<nlohmann::json()>;
    // A top-level key filled when a dump is made (replaces one of the same name). A key
    // "parent.child" fills one member of the top-level object "parent" (made if absent).
    static void SetSection(const std::string& key, Section section);
    static void RemoveSection(const std::string& key);
    static nlohmann::json Make();
    static bool WriteFile(const std::string& path);  // false and a log line on failure
    // Make() as text, bad UTF-8 replaced; empty (and a log line) if it cannot be made.
    static std::string Text();
    static nlohmann::json Objects();
    static nlohmann::json SettingsJson();
};

}  // namespace rv
