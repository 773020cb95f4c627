/*
 * Turns the text of a scenario into a list of ScenarioStep ordered by time. Load reads the file
 * and hands its text to Parse, which requires a JSON array and passes each element to ParseStep.
 * The first bad step stops the work, and its message travels back through the error string,
 * gaining the step index and then the path on the way. The caller's list is replaced only once
 * every step has passed.
 */
#include "main/ScenarioScript.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/JsonFile.h"

namespace app {
using nlohmann::json;

namespace {
// The order here decides which action a step with two of them reports first. An action added here
// also needs its own branch in ParseStep, because whatever no branch takes is read as a gamepads
// array.
const char* const kActions[] = {"click", "press", "release",    "key",      "keydown", "keyup",
                                "touch", "axis",  "tilt",       "gamepads", "call",    "dump",
                                "quit",  "focus", "background", "plug",     "unplug",  "resize"};

// Fills s, which must arrive freshly constructed, since optional fields that the step leaves out
// keep their defaults. On failure s may be half filled, so the caller has to drop it.
bool ParseStep(const json& j, size_t index, ScenarioStep& s, std::string& error) {
    // Returns false so that each check can report and leave in one statement. The index counts
    // from zero, so the first step of a script is "step 0".
    auto fail = [&](const std::string& msg) {
        error = "step " + std::to_string(index) + ": " + msg;
        return false;
    };
    if (!j.is_object()) return fail("must be an object");
    if (!j.contains("at") || !j["at"].is_number()) return fail("field 'at' must be a number of seconds");
    s.at = j["at"].get<double>();
    if (s.at < 0) return fail("field 'at' must not be negative");
    std::string action;
    // The search goes on after a match in order to catch a second action: a step with both "key"
    // and "click" fails with "has both 'click' and 'key'", whatever their order in the script.
    // Keys outside the table are not looked at here.
    for (const char* a : kActions)
        if (j.contains(a)) {
            if (!action.empty())
                return fail("has both '" + action + "' and '" + a + "'; one action per step");
            action = a;
        }
    if (action.empty())
        return fail(
            "has no action (click, press, release, key, keydown, keyup, touch, axis, tilt, gamepads, call, "
            "dump, quit, focus, background, plug, unplug, resize)");
    // The lookup is on a const object, where a missing key is undefined behaviour; the search
    // above has proved that this one exists.
    const json& v = j[action];
    auto needString = [&](ScenarioStep::Kind k) {
        if (!v.is_string() || v.get<std::string>().empty())
            return fail("field '" + action + "' must be a non-empty string");
        s.kind = k;
        s.text = v.get<std::string>();
        return true;
    };
    using K = ScenarioStep::Kind;
    if (action == "click") return needString(K::Click);
    if (action == "press") return needString(K::Press);
    if (action == "release") return needString(K::Release);
    if (action == "key") return needString(K::Key);
    if (action == "keydown") return needString(K::KeyDown);
    if (action == "keyup") return needString(K::KeyUp);
    if (action == "dump") return needString(K::Dump);
    if (action == "call") {
        if (!needString(K::Call)) return false;
        // Splitting at the last dot lets the object name hold dots itself: "A.B.Run" passes, while
        // "Run", ".Run" and "Door." are refused. The text is stored whole, dot included.
        auto dot = s.text.rfind('.');
        if (dot == std::string::npos || dot == 0 || dot + 1 == s.text.size())
            return fail("field 'call' must be \"ObjectName.Method\"");
        return true;
    }
    if (action == "quit" || action == "focus" || action == "background") {
        if (!v.is_boolean()) return fail("field '" + action + "' must be true or false");
        s.kind = action == "quit" ? K::Quit : action == "focus" ? K::Focus : K::Background;
        s.value = v.get<bool>() ? 1.0f : 0.0f;
        return true;
    }
    if (action == "plug") return needString(K::Plug);
    if (action == "unplug") return needString(K::Unplug);
    if (action == "resize") {
        // The order matters: shape and type are settled before any element is read as a number.
        // The range is compared in 64 bits, so a huge value is refused rather than wrapped into
        // range. A fractional literal such as 1280.0 is not an integer here and fails.
        if (!v.is_array() || v.size() != 2 || !v[0].is_number_integer() || !v[1].is_number_integer() ||
            v[0].get<long long>() < 1 || v[1].get<long long>() < 1 || v[0].get<long long>() > 16384 ||
            v[1].get<long long>() > 16384)
            return fail("field 'resize' must be [width, height] in pixels, 1..16384");
        s.kind = K::Resize;
        s.vec = {v[0].get<float>(), v[1].get<float>(), 0};
        return true;
    }
    if (action == "touch") {
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
            return fail("field 'touch' must be [x, y] in screen pixels");
        s.kind = K::Touch;
        s.vec = {v[0].get<float>(), v[1].get<float>(), 0};
        // A touch without a phase is a press, and one without a finger stays on finger 0.
        s.phase = "down";
        if (j.contains("phase")) {
            if (!j["phase"].is_string()) return fail("field 'phase' must be \"down\", \"move\" or \"up\"");
            s.phase = j["phase"].get<std::string>();
        }
        if (s.phase != "down" && s.phase != "move" && s.phase != "up")
            return fail("field 'phase' must be \"down\", \"move\" or \"up\"");
        if (j.contains("finger")) {
            if (!j["finger"].is_number_integer()) return fail("field 'finger' must be an integer");
            s.finger = j["finger"].get<int>();
        }
        return true;
    }
    if (action == "axis") {
        if (!needString(K::Axis)) return false;
        if (!j.contains("value") || !j["value"].is_number())
            return fail("field 'value' must be a number from -1 to 1");
        s.value = j["value"].get<float>();
        return true;
    }
    if (action == "tilt") {
        if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
            return fail("field 'tilt' must be [x, y, z]");
        s.kind = K::Tilt;
        s.vec = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
        return true;
    }
    // gamepads
    if (!v.is_array()) return fail("field 'gamepads' must be an array of names");
    // An empty array is accepted and gives a step with no names.
    for (auto& n : v) {
        if (!n.is_string()) return fail("field 'gamepads' must hold only strings");
        s.names.push_back(n.get<std::string>());
    }
    s.kind = K::Gamepads;
    return true;
}
}  // namespace

bool ScenarioScript::Parse(const std::string& text, std::vector<ScenarioStep>& out, std::string& error) {
    std::optional<json> parsed = rv::JsonFile::Parse(text, error);
    if (!parsed) return false;
    const json& j = *parsed;
    if (!j.is_array()) {
        error = "must be a JSON array of steps";
        return false;
    }
    // Steps gather in a local list, so a failure halfway leaves the caller's out as it was.
    std::vector<ScenarioStep> steps;
    // Every field is type-checked before it is read; the catch is the last guard, so that no
    // script can end the game with an exception.
    try {
        for (size_t i = 0; i < j.size(); ++i) {
            ScenarioStep s;
            if (!ParseStep(j[i], i, s, error)) return false;
            steps.push_back(std::move(s));
        }
    } catch (const std::exception& e) {
        error = std::string("cannot be read: ") + e.what();
        return false;
    }
    out = std::move(steps);
    // Steps may be written in any order. The stable sort keeps those with equal times in script
    // order: times 2, 1, 1 become the two 1s as written, then 2. Sorting comes after parsing, so
    // step numbers in errors match positions in the script.
    std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.at < b.at; });
    return true;
}

// Adds the path to whatever went wrong, giving for example "run.json: step 2: field 'at' must not
// be negative".
bool ScenarioScript::Load(const std::string& path, std::vector<ScenarioStep>& out, std::string& error) {
    std::string text;
    if (!rv::JsonFile::ReadText(path, text, error)) {
        error = "cannot read '" + path + "' (" + error + ")";
        return false;
    }
    if (!Parse(text, out, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

}  // namespace app
