// Loading and caching of the traffic tuning; checked whole before use.
#include "game/traffic/TrafficTuning.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"

using content::TrafficBody;

namespace {
// Turns the traffic JSON into a tuning value and keeps one copy of it for the whole program. Get
// fills that copy from the file on first use, Set replaces it, and ResetCached empties it so the
// next Get reads the file again. Parse fills a local value that starts as Defaults and hands it
// over only after every check has passed, so a rejected text leaves the caller's value as it was.
std::optional<TrafficTuning>& Cached() {
    static std::optional<TrafficTuning> cached;
    return cached;
}

// The position of a name is the number of its TrafficBody value: ReadEntries casts the index to
// the enum and BodyName does the reverse. Keep the order in step with the enum.
constexpr std::array<const char*, 6> kBodyNames = {"Sedan", "Hatch", "Van", "Truck", "Bus", "Taxi"};

// A missing key succeeds and leaves `out` alone, so the default list stays; an empty array
// replaces it with no cars at all. Entries gather in a local list, so one bad entry rejects the
// whole list.
bool ReadEntries(const nlohmann::json& j, const char* key, std::vector<TrafficTuning::Entry>& out,
                 std::string& error) {
    if (!j.contains(key)) return true;
    if (!j[key].is_array()) {
        error = std::string(key) + " is not an array";
        return false;
    }
    std::vector<TrafficTuning::Entry> list;
    for (const auto& e : j[key]) {
        TrafficTuning::Entry entry;
        if (!e.is_object() || !e.contains("body") || !e["body"].is_string()) {
            error = std::string(key) + ": an entry has no body name";
            return false;
        }
        const std::string body = e["body"].get<std::string>();
        bool known = false;
        // The comma puts both assignments under the `if`; a semicolon there would mark every body
        // as known.
        for (size_t i = 0; i < kBodyNames.size(); ++i)
            if (body == kBodyNames[i]) entry.body = static_cast<TrafficBody>(i), known = true;
        if (!known) {
            error = std::string(key) + ": unknown body '" + body + "'";
            return false;
        }
        if (!rv::JsonFile::ReadInt(e, "count", 1, 40, entry.count, error) ||
            !rv::JsonFile::ReadNumber(e, "speed", 0.0, 60.0, entry.speed, error)) {
            // Prefixes the reader's message with the list's key, since all three lists share the
            // same field names.
            error = std::string(key) + ": " + error;
            return false;
        }
        list.push_back(entry);
    }
    out = std::move(list);
    return true;
}

bool ReadInt(const nlohmann::json& j, const char* key, int lo, int hi, int& out, std::string& error) {
    return rv::JsonFile::ReadInt(j, key, lo, hi, out, error);
}
}  // namespace

const char* TrafficTuning::BodyName(TrafficBody b) {
    const auto i = static_cast<size_t>(b);
    // A negative enum value turns into a huge size_t, so this one test catches both ends of the
    // range.
    return i < kBodyNames.size() ? kBodyNames[i] : "Sedan";
}

TrafficTuning TrafficTuning::Defaults() {
    TrafficTuning t;
    t.oneWay = {{TrafficBody::Sedan, 3, 13.0f}, {TrafficBody::Hatch, 2, 12.0f}, {TrafficBody::Taxi, 2, 13.0f},
                {TrafficBody::Van, 1, 11.0f},   {TrafficBody::Truck, 1, 9.0f},  {TrafficBody::Bus, 1, 9.0f}};
    t.twoWayOncoming = {{TrafficBody::Sedan, 2, 13.0f}, {TrafficBody::Hatch, 2, 12.0f},
                        {TrafficBody::Van, 1, 11.0f},   {TrafficBody::Truck, 1, 9.0f}};
    t.twoWaySameWay = {{TrafficBody::Sedan, 2, 13.0f}, {TrafficBody::Taxi, 2, 12.0f}, {TrafficBody::Bus, 1, 9.0f}};
    return t;
}

bool TrafficTuning::Parse(const std::string& jsonText, TrafficTuning& out, std::string& error) {
    std::optional<nlohmann::json> parsed = rv::JsonFile::Parse(jsonText, error);
    if (!parsed) return false;
    const nlohmann::json& j = *parsed;
    if (!j.is_object()) {
        error = "not a JSON object";
        return false;
    }
    TrafficTuning t = Defaults();
    if (!ReadEntries(j, "oneWay", t.oneWay, error) || !ReadEntries(j, "twoWayOncoming", t.twoWayOncoming, error) ||
        !ReadEntries(j, "twoWaySameWay", t.twoWaySameWay, error))
        return false;
    if (!ReadInt(j, "roadPieces", 3, 40, t.roadPieces, error) ||
        !ReadInt(j, "coinsPerPiece", 0, 20, t.coinsPerPiece, error) ||
        !ReadInt(j, "magnetEvery", 0, 100, t.magnetEvery, error) ||
        !ReadInt(j, "obstacleEvery", 0, 100, t.obstacleEvery, error) ||
        !ReadInt(j, "tunnelEvery", 0, 100, t.tunnelEvery, error))
        return false;
    if (j.contains("paints")) {
        if (!j["paints"].is_array()) {
            error = "paints is not an array";
            return false;
        }
        std::vector<glm::vec4> paints;
        for (const auto& p : j["paints"]) {
            if (!p.is_array() || p.size() != 3) {
                error = "a paint is not [r, g, b]";
                return false;
            }
            glm::vec4 c(1.0f);
            for (int i = 0; i < 3; ++i) {
                const auto& ch = p[static_cast<size_t>(i)];
                if (!ch.is_number() || !rv::JsonFile::InRange(ch.get<double>(), 0.0, 1.0)) {
                    error = "a paint channel is not 0..1";
                    return false;
                }
                // The range was tested on the double; the clamp holds the separately read float to
                // the same limits. Alpha keeps the 1 that `c` started with.
                c[i] = std::clamp(ch.get<float>(), 0.0f, 1.0f);
            }
            paints.push_back(c);
        }
        t.paints = std::move(paints);
    }
    out = std::move(t);
    return true;
}

TrafficTuning TrafficTuning::LoadFile(const std::string& path) {
    return rv::JsonFile::Load(path, "TrafficTuning", &TrafficTuning::Parse, Defaults(), "the built-in values");
}

const TrafficTuning& TrafficTuning::Get() {
    auto& c = Cached();
    // Whatever LoadFile returns is kept, so later edits to the file show only after ResetCached.
    // That call also destroys the value, so don't hold the returned reference across it.
    if (!c) c = LoadFile(rv::Application::dataPath() + "/highway/TrafficTuning.json");
    return *c;
}

// Called before the first Get, this keeps the file from being read at all.
void TrafficTuning::Set(const TrafficTuning& t) { Cached() = t; }
void TrafficTuning::ResetCached() { Cached().reset(); }
