// The mission catalogue as a tuning file with one list key.
#include "game/progress/MissionCatalog.h"

#include <fmt/format.h>

#include "engine/core/TuningFile.h"
#include "engine/platform/Application.h"

namespace game {

namespace {
// Turns the JSON list under the key "missions" into mission definitions and supplies a built-in
// list as the table's defaults. One table object, made on first use, carries the list's parser and
// its describing texts; Parse, Get, Set and ResetCached all forward to it. The pairs of kind and
// spelling below serve both directions: the parser looks a kind up by its text, and
// MissionKindName finds the text for a kind.
struct KindName {
    MissionKind kind;
    const char* name;
} const kKinds[] = {{MissionKind::DistanceTwoWay, "distanceTwoWay"},
                    {MissionKind::NearMissesInRun, "nearMissesInRun"},
                    {MissionKind::ZombiesHit, "zombiesHit"},
                    {MissionKind::ParkingNoSkip, "parkingNoSkip"}};

bool ReadInt(const nlohmann::json& m, const char* key, int lo, int hi, int& out, const std::string& at,
             std::string& error) {
    auto it = m.find(key);
    // The range test reads 64 bits, so 4294967297 is refused as above hi; the 32-bit read below
    // would have cut it to 1.
    if (it == m.end() || !it->is_number_integer() || it->get<int64_t>() < lo || it->get<int64_t>() > hi)
        return error = fmt::format("{}.{} is not a whole number in {}..{}", at, key, lo, hi), false;
    out = it->get<int>();
    return true;
}
bool ReadText(const nlohmann::json& m, const char* key, std::string& out, const std::string& at,
              std::string& error) {
    auto it = m.find(key);
    if (it == m.end() || !it->is_string() || it->get<std::string>().empty())
        return error = fmt::format("{}.{} is not a non-empty text", at, key), false;
    out = it->get<std::string>();
    return true;
}
}  // namespace

const char* MissionKindName(MissionKind k) {
    for (const auto& kn : kKinds)
        if (kn.kind == k) return kn.name;
    // Reached only by a value outside the enum, since each of its four kinds has a row in the
    // table.
    return "?";
}

MissionCatalog MissionCatalog::Defaults() {
    // Values follow the field order of MissionDef: id, kind, goal, reward, text. Goal and reward
    // are both ints, so swapping them would still compile.
    return {{{"twoway_5km", MissionKind::DistanceTwoWay, 5000, 300, "Missions/DriveTwoWay"},
             {"nearmiss_20", MissionKind::NearMissesInRun, 20, 400, "Missions/NearMisses"},
             {"zombies_30", MissionKind::ZombiesHit, 30, 300, "Missions/HitZombies"},
             {"parking_3", MissionKind::ParkingNoSkip, 3, 250, "Missions/ParkNoSkip"}}};
}

const rv::TuningFile<MissionCatalog>& MissionCatalog::Table() {
    // The lambda runs once, on the first call; later calls share the same object.
    static const rv::TuningFile<MissionCatalog> table = [] {
        rv::TuningFile<MissionCatalog> t("MissionCatalog", "progress/missions.json",
                                         &MissionCatalog::Defaults);
        t.strict = true;
        t.AddCustom(
            "missions",
            [](const nlohmann::json& list, MissionCatalog& c, std::string& error) {
                // Missions starts its three slots on indices 0, 1 and 2 and takes indices modulo
                // the list's size, so an empty list would mean a division by zero there.
                if (!list.is_array() || list.size() < 3)
                    return error = "missions is not a list of 3 or more", false;
                // Entries are gathered here and moved into the catalogue only after the last one
                // passes, so a fault in missions[2] leaves c.missions as it was.
                std::vector<MissionDef> out;
                for (size_t i = 0; i < list.size(); ++i) {
                    const std::string at = fmt::format("missions[{}]", i);
                    const nlohmann::json& m = list[i];
                    if (!m.is_object()) return error = at + " is not an object", false;
                    MissionDef d;
                    std::string kind;
                    // The chain stops at the first failure, so the error names the first bad
                    // field, such as "missions[1].goal is not a whole number in 1..1000000".
                    if (!ReadText(m, "id", d.id, at, error) || !ReadText(m, "kind", kind, at, error) ||
                        !ReadText(m, "text", d.text, at, error) ||
                        !ReadInt(m, "goal", 1, 1000000, d.goal, at, error) ||
                        !ReadInt(m, "reward", 0, 100000, d.reward, at, error))
                        return false;
                    // d.kind already holds DistanceTwoWay by default, so an unmatched text can
                    // only be told apart by this flag. The match is exact, case included.
                    bool known = false;
                    for (const auto& kn : kKinds)
                        if (kind == kn.name) d.kind = kn.kind, known = true;
                    if (!known)
                        return error = fmt::format("{}.kind '{}' is not a mission kind", at, kind), false;
                    out.push_back(std::move(d));
                }
                c.missions = std::move(out);
                return true;
            },
            [](const MissionCatalog& c) { return fmt::format("{} missions", c.missions.size()); },
            "a list of 3 or more {id, kind, goal, reward, text}",
            "the missions handed out in order; kinds distanceTwoWay (m), nearMissesInRun, zombiesHit, "
            "parkingNoSkip");
        return t;
    }();
    return table;
}

bool MissionCatalog::Parse(const std::string& jsonText, MissionCatalog& out, std::string& error) {
    return Table().Parse(jsonText, out, error);
}
const MissionCatalog& MissionCatalog::Get() { return Table().Get(rv::Application::dataPath()); }
void MissionCatalog::Set(const MissionCatalog& c) { Table().Set(c); }
void MissionCatalog::ResetCached() { Table().ResetCached(); }

}  // namespace game
