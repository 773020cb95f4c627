/*
 * Builds a JSON snapshot of the running game and hands it out as an object, as text or as a file.
 * Values are gathered afresh for each snapshot. Other code adds its own parts by registering
 * callbacks in one process-wide map; they run during each snapshot, so what they capture must live
 * until they are removed. The file is written from the text and the text from the snapshot; an
 * exception on the way is logged and gives empty text, which the file writer takes as failure.
 */
#include "engine/core/StateDump.h"

#include <fmt/format.h>

#include <fstream>
#include <map>

#include "engine/core/EventLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"

namespace rv {
namespace {
// Created on first use, so code that registers a section during static initialization finds the
// map ready.
std::map<std::string, StateDump::Section>& Sections() {
    static std::map<std::string, StateDump::Section> s;
    return s;
}
nlohmann::json Vec(const glm::vec3& v) { return nlohmann::json::array({v.x, v.y, v.z}); }
}  // namespace

// A second registration under the same key replaces the first.
void StateDump::SetSection(const std::string& key, Section s) { Sections()[key] = std::move(s); }
void StateDump::RemoveSection(const std::string& key) { Sections().erase(key); }

nlohmann::json StateDump::SettingsJson() {
    nlohmann::json out = nlohmann::json::object();
    for (auto& [k, v] : Settings::Store().All()) {
        // The type is written beside the value because JSON alone does not keep an integer setting
        // apart from a float one.
        if (auto* i = std::get_if<int32_t>(&v)) out[k] = {{"type", "int"}, {"value", *i}};
        else if (auto* f = std::get_if<float>(&v)) out[k] = {{"type", "float"}, {"value", *f}};
        else out[k] = {{"type", "string"}, {"value", std::get<std::string>(v)}};
    }
    return out;
}

nlohmann::json StateDump::Objects() {
    nlohmann::json out = nlohmann::json::object();
    std::map<std::string, int> seen;
    GameObject::ForEachObject([&](GameObject* g) {
        std::string path = g->Path();
        // Objects may share a path, and a JSON key can hold only one: the first keeps the plain
        // path, the second gets "#2", the third "#3".
        int n = ++seen[path];
        if (n > 1) path += fmt::format("#{}", n);
        nlohmann::json o = {{"active", g->activeInHierarchy()},
                            {"position", Vec(g->transform()->position())}};
        for (auto& c : g->components()) c->Describe(o);
        out[path] = std::move(o);
    });
    return out;
}

nlohmann::json StateDump::Make() {
    nlohmann::json d;
    d["scene"] = SceneManager::GetActiveScene().name;
    d["settings"] = SettingsJson();
    d["objects"] = Objects();
    d["timeScale"] = Time::TimeScale();
    d["masterVolume"] = 1.0;
    d["frame"] = Time::FrameCount();
    d["realTime"] = Time::RealtimeSinceStartup();
    d["gameTime"] = Time::GameTime();
    nlohmann::json events = nlohmann::json::array();
    for (auto& e : EventLog::All()) events.push_back({{"t", e.t}, {"kind", e.kind}, {"text", e.text}});
    d["events"] = std::move(events);
    const SettingsStore& store = Settings::Store();
    d["store"] = {{"status", StoreStatusName(store.status())},
                  {"message", store.statusMessage()},
                  {"pendingWrites", store.pendingWrites()},
                  {"movedAside", store.movedAsidePath()}};
    // Plain keys first, then "parent.child" keys into their parent's object, so a layer can
    // add a sub-section ("game.menus") whoever installs the parent, and in either order.
    for (auto& [k, fn] : Sections())
        if (k.find('.') == std::string::npos) d[k] = fn();
    for (auto& [k, fn] : Sections()) {
        // Only the first dot splits: "game.menus" puts "menus" into "game", while "a.b.c" puts
        // "b.c" into "a".
        const auto dot = k.find('.');
        if (dot == std::string::npos) continue;
        nlohmann::json& parent = d[k.substr(0, dot)];
        // A parent no one installed starts as null, and one that is a plain value cannot take
        // keys; both become an empty object.
        if (!parent.is_object()) parent = nlohmann::json::object();
        parent[k.substr(dot + 1)] = fn();
    }
    return d;
}

std::string StateDump::Text() {
    // Settings, log lines and object names may hold any bytes (a hand-edited store, --set):
    // text that is not UTF-8 is written with U+FFFD in place of the bad bytes.
    try {
        return Make().dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    } catch (const std::exception& e) {
        Log::Error("The dump could not be made: {}", e.what());
        return {};
    }
}

bool StateDump::WriteFile(const std::string& path) {
    // Made before the file is opened, because opening truncates it: a failed dump leaves an
    // earlier file intact.
    const std::string text = Text();
    if (text.empty()) return false;
    std::ofstream f(path);
    if (!f) {
        Log::Error("Could not write the dump to '{}'", path);
        return false;
    }
    f << text << "\n";
    return static_cast<bool>(f);
}

}  // namespace rv
