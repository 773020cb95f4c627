// The traffic tuning file as one table of keys (checked whole before use); the pools' lists
// and the paints are read by their own readers.
#include "game/traffic/TrafficTuning.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "engine/core/TuningFile.h"
#include "engine/platform/Application.h"

namespace game {

using content::TrafficBody;

namespace {
// Describes the tuning file as a table of keys, each with its range, its description and, for
// lists, a reader and a printer. Defaults supplies the built-in values, Table builds the
// description once, and the static methods at the end pass their work to it. The list readers fill
// a local list and move it into the result after every element has passed, so a refused list
// leaves the target as it was. The names here stand in the order of TrafficBody, because an index
// into them is cast to that enum and back.
constexpr std::array<const char*, 6> kBodyNames = {"Sedan", "Hatch", "Van", "Truck", "Bus", "Taxi"};

// On failure error names the key and out is untouched. An empty array is accepted and gives a pool
// without cars.
bool ReadEntries(const nlohmann::json& value, const char* key, std::vector<TrafficTuning::Entry>& out,
                 std::string& error) {
    if (!value.is_array()) {
        error = std::string(key) + " is not an array";
        return false;
    }
    std::vector<TrafficTuning::Entry> list;
    for (const auto& e : value) {
        TrafficTuning::Entry entry;
        // The order matters: the entry must be an object before it is searched, and the key must
        // exist before it is read, since reading a missing key of a const JSON object is
        // undefined.
        if (!e.is_object() || !e.contains("body") || !e["body"].is_string()) {
            error = std::string(key) + ": an entry has no body name";
            return false;
        }
        const std::string body = e["body"].get<std::string>();
        bool known = false;
        // The match is exact, so "sedan" is refused as unknown.
        for (size_t i = 0; i < kBodyNames.size(); ++i)
            if (body == kBodyNames[i]) entry.body = static_cast<TrafficBody>(i), known = true;
        if (!known) {
            error = std::string(key) + ": unknown body '" + body + "'";
            return false;
        }
        // A bad count ends the test before speed is read, so error holds the first problem; the
        // key is then put in front of it.
        if (!rv::JsonFile::ReadInt(e, "count", 1, 40, entry.count, error) ||
            !rv::JsonFile::ReadNumber(e, "speed", 0.0, 60.0, entry.speed, error)) {
            error = std::string(key) + ": " + error;
            return false;
        }
        list.push_back(entry);
    }
    out = std::move(list);
    return true;
}

// Two entries come out as "[Sedan x3 at 12.5, Taxi x2 at 12.5]", an empty list as "[]".
std::string ShowEntries(const std::vector<TrafficTuning::Entry>& list) {
    std::string s;
    for (const auto& e : list)
        s += fmt::format("{}{} x{} at {}", s.empty() ? "" : ", ", TrafficTuning::BodyName(e.body), e.count,
                         e.speed);
    return "[" + s + "]";
}

// Follows the same all-or-nothing rule as ReadEntries; one bad paint refuses the whole list.
bool ReadPaints(const nlohmann::json& value, std::vector<glm::vec4>& out, std::string& error) {
    if (!value.is_array()) {
        error = "paints is not an array";
        return false;
    }
    std::vector<glm::vec4> paints;
    for (const auto& p : value) {
        // Exactly three channels are accepted, so [r, g, b, a] is refused; alpha keeps the 1 it is
        // given below.
        if (!p.is_array() || p.size() != 3) {
            error = "a paint is not [r, g, b]";
            return false;
        }
        glm::vec4 c(1.0f);
        for (int i = 0; i < 3; ++i) {
            const auto& ch = p[static_cast<size_t>(i)];
            // The type is tested first because get would throw on a string, and the range is
            // checked as a double before the value is narrowed to float.
            if (!ch.is_number() || !rv::JsonFile::InRange(ch.get<double>(), 0.0, 1.0)) {
                error = "a paint channel is not 0..1";
                return false;
            }
            c[i] = std::clamp(ch.get<float>(), 0.0f, 1.0f);
        }
        paints.push_back(c);
    }
    out = std::move(paints);
    return true;
}

// One pool's list as a key of the table.
void AddPool(rv::TuningFile<TrafficTuning>& t, const char* key,
             std::vector<TrafficTuning::Entry> TrafficTuning::*list, const char* description) {
    // The member pointer lets one pair of callbacks serve all three lists. The key is captured as
    // a bare pointer, so it must outlive the table; the callers pass string literals.
    t.AddCustom(
        key,
        [key, list](const nlohmann::json& v, TrafficTuning& out, std::string& e) {
            return ReadEntries(v, key, out.*list, e);
        },
        [list](const TrafficTuning& d) { return ShowEntries(d.*list); },
        "[{\"body\": Sedan|Hatch|Van|Truck|Bus|Taxi, \"count\": 1..40, \"speed\": 0..60}, ...]", description);
}
}  // namespace

const char* TrafficTuning::BodyName(TrafficBody b) {
    // A negative value becomes a huge size_t, so the one comparison below catches both ends.
    const auto i = static_cast<size_t>(b);
    return i < kBodyNames.size() ? kBodyNames[i] : "Sedan";
}

// Sets the three pool lists; the other values come from the member initializers, and paints stays
// empty.
TrafficTuning TrafficTuning::Defaults() {
    TrafficTuning t;
    // Ten cars: 3 + 2 + 2 + 1 + 1 + 1.
    t.oneWay = {{TrafficBody::Sedan, 3, 13.0f}, {TrafficBody::Hatch, 2, 12.0f}, {TrafficBody::Taxi, 2, 13.0f},
                {TrafficBody::Van, 1, 11.0f},   {TrafficBody::Truck, 1, 9.0f},  {TrafficBody::Bus, 1, 9.0f}};
    // Six oncoming cars, which with the five same-way cars below make eleven in two-way mode.
    t.twoWayOncoming = {{TrafficBody::Sedan, 2, 13.0f},
                        {TrafficBody::Hatch, 2, 12.0f},
                        {TrafficBody::Van, 1, 11.0f},
                        {TrafficBody::Truck, 1, 9.0f}};
    t.twoWaySameWay = {
        {TrafficBody::Sedan, 2, 13.0f}, {TrafficBody::Taxi, 2, 12.0f}, {TrafficBody::Bus, 1, 9.0f}};
    return t;
}

const rv::TuningFile<TrafficTuning>& TrafficTuning::Table() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const rv::TuningFile<TrafficTuning> table = [] {
        rv::TuningFile<TrafficTuning> t("TrafficTuning", "highway/TrafficTuning.json",
                                        &TrafficTuning::Defaults);
        AddPool(t, "oneWay", &TrafficTuning::oneWay,
                "one-way modes' pool: body, copies, base top speed in units/s (each trip 1..1.5 times it)");
        AddPool(t, "twoWayOncoming", &TrafficTuning::twoWayOncoming,
                "two-way mode's pool driving towards the player in the left lanes");
        AddPool(t, "twoWaySameWay", &TrafficTuning::twoWaySameWay,
                "two-way mode's pool driving along +Z in the right lanes");
        // Plain integers need just a member pointer and their limits; a lower limit of 0 lets a
        // designer switch that feature off.
        t.Add("roadPieces", &TrafficTuning::roadPieces, 3, 40, "pieces in the endless road")
            .Add("coinsPerPiece", &TrafficTuning::coinsPerPiece, 0, 20, "coins in a row on each road piece")
            .Add("magnetEvery", &TrafficTuning::magnetEvery, 0, 100,
                 "every n-th piece has a magnet pickup (0: none)")
            .Add("obstacleEvery", &TrafficTuning::obstacleEvery, 0, 100,
                 "every n-th piece has an obstacle on the shoulder (0: none)")
            .Add("tunnelEvery", &TrafficTuning::tunnelEvery, 0, 100,
                 "every n-th piece is a tunnel where the location has tunnels (0: none)");
        // The printed value is a count such as "12 paints", not the colours themselves.
        t.AddCustom(
            "paints",
            [](const nlohmann::json& v, TrafficTuning& out, std::string& e) {
                return ReadPaints(v, out.paints, e);
            },
            [](const TrafficTuning& d) {
                return d.paints.empty() ? std::string("[]") : fmt::format("{} paints", d.paints.size());
            },
            "[[r, g, b], ...] each 0..1", "traffic paints, linear RGB; empty: the content palette");
        return t;
    }();
    return table;
}

// This and the methods below go through the same table object, so they share its state.
bool TrafficTuning::Parse(const std::string& jsonText, TrafficTuning& out, std::string& error) {
    return Table().Parse(jsonText, out, error);
}
TrafficTuning TrafficTuning::LoadFile(const std::string& path) { return Table().LoadFile(path); }
const TrafficTuning& TrafficTuning::Get() { return Table().Get(rv::Application::dataPath()); }
void TrafficTuning::Set(const TrafficTuning& t) { Table().Set(t); }
void TrafficTuning::ResetCached() { Table().ResetCached(); }

}  // namespace game
