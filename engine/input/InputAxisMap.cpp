// Reading the axis table. A table is taken whole or not at all: one bad entry rejects the
// file, so a typo never leaves the game with half its controls.
#include "engine/input/InputAxisMap.h"

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"

namespace rv {
namespace {

// Indexed by the ControllerAxis value and searched by Parse to turn a name back into one, so the
// order must follow the enum.
constexpr const char* kAxisNames[] = {"None",        "LeftStickX",  "LeftStickY",  "RightStickX",
                                      "RightStickY", "LeftTrigger", "RightTrigger"};
// The same rule holds for ControllerButton; these are also the keys accepted under "buttons" in
// the file.
constexpr const char* kButtonNames[] = {"A",
                                        "B",
                                        "X",
                                        "Y",
                                        "Back",
                                        "Guide",
                                        "Start",
                                        "LeftStick",
                                        "RightStick",
                                        "LeftShoulder",
                                        "RightShoulder",
                                        "DpadUp",
                                        "DpadDown",
                                        "DpadLeft",
                                        "DpadRight"};
// These catch an enumerator added without its name, but not two names in the wrong order.
static_assert(std::size(kAxisNames) == static_cast<size_t>(ControllerAxis::Count));
static_assert(std::size(kButtonNames) == static_cast<size_t>(ControllerButton::Count));

// Fields not passed in, such as gravity, sensitivity and snap, keep the defaults of
// AxisDefinition.
AxisDefinition Keyed(std::string name, std::vector<std::string> pos, std::vector<std::string> neg,
                     ControllerAxis stick, float dead) {
    AxisDefinition d;
    d.name = std::move(name);
    d.positiveKeys = std::move(pos);
    d.negativeKeys = std::move(neg);
    d.stick = stick;
    d.deadZone = dead;
    return d;
}

// A missing field is a valid empty list, which lets an axis have keys on one side only. On failure
// out may be partly filled, so the caller has to drop it.
bool ReadKeys(const nlohmann::json& e, const char* field, std::vector<std::string>& out, std::string& error) {
    out.clear();
    if (!e.contains(field)) return true;
    const auto& arr = e[field];
    // The comma expression sets the message and returns false in one statement; the same form is
    // used throughout the parsing code.
    if (!arr.is_array()) return error = std::string("'") + field + "' is not a list", false;
    for (const auto& k : arr) {
        if (!k.is_string() || k.get<std::string>().empty())
            return error = std::string("'") + field + "' holds a non-name", false;
        out.push_back(k.get<std::string>());
    }
    return true;
}

bool ReadNumber(const nlohmann::json& e, const char* field, double lo, double hi, bool loOpen, float& out,
                std::string& error) {
    // Works on a copy, so out changes only when every check has passed.
    float v = out;
    if (!JsonFile::ReadNumber(e, field, lo, hi, v, error)) return false;
    // loOpen shuts out the lower limit itself, and only for a value the file really gives. A
    // sensitivity of 0 is refused because its keys could never move the axis, while a gravity of 0
    // is allowed.
    if (loOpen && e.contains(field) && v <= lo)
        return error = fmt::format("'{}' = {} must be above {}", field, v, lo), false;
    out = v;
    return true;
}

}  // namespace

InputAxisMap InputAxisMap::Defaults() {
    InputAxisMap m;
    // W and Up feed both Vertical and Race, and S and Down both Vertical and Brake, so one key
    // moves two axes. Race and Brake have no negative keys and use triggers, so they stay within
    // 0..1.
    m.axes_ = {Keyed("Horizontal", {"Right", "D"}, {"Left", "A"}, ControllerAxis::LeftStickX, 0.19f),
               Keyed("Vertical", {"Up", "W"}, {"Down", "S"}, ControllerAxis::LeftStickY, 0.19f),
               Keyed("Race", {"W", "Up"}, {}, ControllerAxis::RightTrigger, 0.05f),
               Keyed("Brake", {"S", "Down"}, {}, ControllerAxis::LeftTrigger, 0.05f)};
    // Button numbers run from 0 to 14 without 6, since Back sends "Escape" instead.
    auto set = [&](ControllerButton b, std::string key) {
        m.buttons_[static_cast<size_t>(b)] = std::move(key);
    };
    set(ControllerButton::A, "joystick button 0");
    set(ControllerButton::B, "joystick button 1");
    set(ControllerButton::X, "joystick button 2");
    set(ControllerButton::Y, "joystick button 3");
    set(ControllerButton::LeftShoulder, "joystick button 4");
    set(ControllerButton::RightShoulder, "joystick button 5");
    set(ControllerButton::Back, "Escape");  // the phone's back key, as on Android pads
    set(ControllerButton::Start, "joystick button 7");
    set(ControllerButton::LeftStick, "joystick button 8");
    set(ControllerButton::RightStick, "joystick button 9");
    set(ControllerButton::Guide, "joystick button 10");
    set(ControllerButton::DpadUp, "joystick button 11");
    set(ControllerButton::DpadDown, "joystick button 12");
    set(ControllerButton::DpadLeft, "joystick button 13");
    set(ControllerButton::DpadRight, "joystick button 14");
    return m;
}

// Builds the table in a local map and moves it to out only at the end, so a rejected text leaves
// out as it was. It does not start from Defaults(): what the text omits is not filled in from the
// built-in axes.
bool InputAxisMap::Parse(const std::string& text, InputAxisMap& out, std::string& error) {
    std::optional<nlohmann::json> parsed = JsonFile::Parse(text, error);
    if (!parsed) return false;
    const nlohmann::json& j = *parsed;
    if (!j.is_object()) return error = "not a JSON object", false;
    if (!j.contains("axes") || !j["axes"].is_array() || j["axes"].empty())
        return error = "no 'axes' list", false;
    InputAxisMap m;
    // Names are not checked for duplicates; when an axis is read, Input weighs all entries of that
    // name together.
    for (size_t i = 0; i < j["axes"].size(); ++i) {
        const auto& e = j["axes"][i];
        const std::string where = fmt::format("axis {}: ", i);
        if (!e.is_object()) return error = where + "not an object", false;
        AxisDefinition d;
        if (!e.contains("name") || !e["name"].is_string() || e["name"].get<std::string>().empty())
            return error = where + "no name", false;
        d.name = e["name"].get<std::string>();
        std::string why;
        // The chain stops at the first failure, so why describes that one. The 0.95 limit on
        // deadZone keeps the divisor 1 - deadZone used for sticks at 0.05 or more.
        bool ok = ReadKeys(e, "positive", d.positiveKeys, why) &&
                  ReadKeys(e, "negative", d.negativeKeys, why) &&
                  ReadNumber(e, "gravity", 0.0, 1000.0, false, d.gravity, why) &&
                  ReadNumber(e, "sensitivity", 0.0, 1000.0, true, d.sensitivity, why) &&
                  ReadNumber(e, "deadZone", 0.0, 0.95, false, d.deadZone, why) &&
                  ReadNumber(e, "stickSensitivity", 0.0, 100.0, true, d.stickSensitivity, why);
        if (!ok) return error = where + d.name + ": " + why, false;
        if (e.contains("snap")) {
            if (!e["snap"].is_boolean()) return error = where + d.name + ": 'snap' is not true/false", false;
            d.snap = e["snap"].get<bool>();
        }
        if (e.contains("invert")) {
            if (!e["invert"].is_boolean())
                return error = where + d.name + ": 'invert' is not true/false", false;
            d.invert = e["invert"].get<bool>();
        }
        if (e.contains("stick")) {
            if (!e["stick"].is_string()) return error = where + d.name + ": 'stick' is not a name", false;
            const std::string s = e["stick"].get<std::string>();
            bool found = false;
            // "None" is an accepted name, so a player's file can detach the stick from a shipped
            // axis.
            for (int a = 0; a < static_cast<int>(ControllerAxis::Count); ++a)
                if (s == kAxisNames[a]) d.stick = static_cast<ControllerAxis>(a), found = true;
            if (!found) return error = where + d.name + ": unknown stick '" + s + "'", false;
        }
        // Checked after all feeds are read, since any one of the three is enough. An axis with
        // empty key lists and stick "None" could never leave 0.
        if (d.positiveKeys.empty() && d.negativeKeys.empty() && d.stick == ControllerAxis::None)
            return error = where + d.name + ": fed by nothing", false;
        m.axes_.push_back(std::move(d));
    }
    if (j.contains("buttons")) {
        const auto& b = j["buttons"];
        if (!b.is_object()) return error = "'buttons' is not an object", false;
        // Unlike the key lists, a button may be given an empty string here; only the type is
        // checked.
        for (auto it = b.begin(); it != b.end(); ++it) {
            int index = -1;
            for (int k = 0; k < static_cast<int>(ControllerButton::Count); ++k)
                if (it.key() == kButtonNames[k]) index = k;
            if (index < 0) return error = "unknown button '" + it.key() + "'", false;
            if (!it.value().is_string()) return error = "button '" + it.key() + "' has no key name", false;
            m.buttons_[static_cast<size_t>(index)] = it.value().get<std::string>();
        }
    }
    out = std::move(m);
    return true;
}

InputAxisMap InputAxisMap::LoadFile(const std::string& path) {
    return JsonFile::Load(path, "Input: axis table", &InputAxisMap::Parse, Defaults(), "the built-in axes");
}

// Merges the two files as JSON and only then parses the result. The player's text could not be
// parsed alone: {"name": "Race", "sensitivity": 5} is a valid change to a shipped axis, but by
// itself it would be rejected as fed by nothing.
bool InputAxisMap::ParseWithOverride(const std::string& shippedText, const std::string& userText,
                                     InputAxisMap& out, std::string& error) {
    std::optional<nlohmann::json> base = JsonFile::ParseObject(shippedText, error);
    // The prefix shows that the shipped file is at fault, not the player's.
    if (!base) return error = "shipped table: " + error, false;
    std::optional<nlohmann::json> mine = JsonFile::ParseObject(userText, error);
    if (!mine) return false;
    nlohmann::json merged = *base;
    if (mine->contains("axes")) {
        const auto& list = (*mine)["axes"];
        if (!list.is_array()) return error = "'axes' is not a list", false;
        // Gives the loop below a list to search and append to, even when the shipped table has
        // none.
        if (!merged.contains("axes") || !merged["axes"].is_array()) merged["axes"] = nlohmann::json::array();
        for (size_t i = 0; i < list.size(); ++i) {
            const auto& e = list[i];
            if (!e.is_object() || !e.contains("name") || !e["name"].is_string())
                return error = fmt::format("axis {}: not an object with a name", i), false;
            bool found = false;
            // merge_patch replaces just the fields the player gives, but a list is replaced whole:
            // "positive": ["Space"] on Race drops W and Up instead of adding to them, and a null
            // removes the field. There is no break, so every shipped entry with that name is
            // patched.
            for (auto& b : merged["axes"])
                if (b.is_object() && b.value("name", std::string()) == e["name"].get<std::string>())
                    b.merge_patch(e), found = true;
            // A name not found in the table becomes a new axis, so this entry must bring its own
            // keys or stick to pass Parse.
            if (!found) merged["axes"].push_back(e);
        }
    }
    if (mine->contains("buttons")) {
        const auto& b = (*mine)["buttons"];
        if (!b.is_object()) return error = "'buttons' is not an object", false;
        if (!merged.contains("buttons") || !merged["buttons"].is_object())
            merged["buttons"] = nlohmann::json::object();
        // Buttons are replaced one by one; those the player leaves out keep their shipped key.
        for (auto it = b.begin(); it != b.end(); ++it) merged["buttons"][it.key()] = it.value();
    }
    // Going back through Parse puts the merged table under the same checks as a shipped one. Axis
    // numbers in its errors therefore count positions in the merged list, not in the player's
    // file.
    return Parse(merged.dump(), out, error);
}

InputAxisMap InputAxisMap::LoadWithOverride(const std::string& shippedPath, const std::string& userPath) {
    // Loaded first so that every way out below has a complete table to return.
    InputAxisMap shipped = LoadFile(shippedPath);
    // With an error code, exists does not throw; a path that cannot be examined counts as having
    // no player's file.
    std::error_code ec;
    if (userPath.empty() || !std::filesystem::exists(userPath, ec)) return shipped;
    std::string shippedText, userText, error;
    InputAxisMap merged;
    // The shipped file is read a second time because merging needs its text, not the parsed map.
    // The first step to fail stops the chain and leaves its reason in error for the warning.
    if (!JsonFile::ReadText(shippedPath, shippedText, error) ||
        !JsonFile::ReadText(userPath, userText, error) ||
        !ParseWithOverride(shippedText, userText, merged, error)) {
        Log::Warn("Input: player's axis table '{}' not used ({}); the shipped one is", userPath, error);
        return shipped;
    }
    Log::Info("Input: axis table with the player's '{}' over it", userPath);
    return merged;
}

bool InputAxisMap::Has(const std::string& axis) const {
    for (const auto& a : axes_)
        if (a.name == axis) return true;
    return false;
}

const std::string& InputAxisMap::ButtonKey(ControllerButton button) const {
    // The result is a reference, so the out-of-range answer needs an object that outlives the
    // call.
    static const std::string none;
    const auto i = static_cast<size_t>(button);
    return i < buttons_.size() ? buttons_[i] : none;
}

// Gives the spelling that Parse accepts for "stick", so a name written out can be read back.
const char* InputAxisMap::ControllerAxisName(ControllerAxis axis) {
    const auto i = static_cast<size_t>(axis);
    return i < std::size(kAxisNames) ? kAxisNames[i] : "None";
}

const char* InputAxisMap::ControllerButtonName(ControllerButton button) {
    const auto i = static_cast<size_t>(button);
    // Out of range gives an empty name here, because buttons have no "None" entry as the axes do.
    return i < std::size(kButtonNames) ? kButtonNames[i] : "";
}

}  // namespace rv
