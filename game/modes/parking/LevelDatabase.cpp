// Reading and checking the level database. Every field is checked for its type before it
// is read, so a hand-edited or damaged file never throws out of the loader.
#include "game/modes/parking/LevelDatabase.h"

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/modes/parking/Placement.h"

namespace game {

namespace {

using nlohmann::json;

// Turns JSON text or a file into an ordered list of checked levels. LoadFile and FromText parse
// the text and hand it to FromJson, which reads each entry through ReadLevel and keeps those that
// pass Check. The readers and Check return an error text, or nothing when all is well, and
// FromJson turns that text into a log line and drops the level. One shared database is loaded by
// the first argument-less Get() and kept until ResetForTests.
bool IntPair(const json& j, glm::ivec2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number_integer() || !j[1].is_number_integer())
        return false;
    // Read as long long so that an oversized number such as 4294967297 fails the range test below,
    // where an int could have wrapped it to 1.
    const auto a = j[0].get<long long>(), b = j[1].get<long long>();
    if (a < -1000 || a > 1000 || b < -1000 || b > 1000) return false;
    out = {static_cast<int>(a), static_cast<int>(b)};
    return true;
}

// {"at": [c, r], "angle": a, "size": [w, l], "shop": k}
std::optional<std::string> ReadElement(const json& j, ParkingElement& e, glm::ivec2& at, int& angle) {
    if (!j.is_object()) return "an element is not an object";
    // contains() comes before [] because nlohmann's const operator[] needs the key to exist.
    if (!j.contains("at") || !IntPair(j["at"], at)) return "\"at\" must be [column, row]";
    if (!j.contains("size") || !IntPair(j["size"], e.fieldElement.size))
        return "\"size\" must be [width, length]";
    std::string why;
    angle = 0;
    // Only a first filter: 45 passes here and is refused later, when Check asks
    // Placement::ValidAngle.
    if (!rv::JsonFile::ReadInt(j, "angle", -270, 270, angle, why))
        return "\"angle\" must be a whole number in -270..270";
    e.shopIndex = 0;
    if (!rv::JsonFile::ReadInt(j, "shop", 0, 99, e.shopIndex, why)) return "\"shop\" must be 0..99";
    return std::nullopt;
}

std::optional<std::string> ReadLevel(const json& j, Level& level) {
    if (!j.is_object()) return "not an object";
    if (!j.contains("size") || !IntPair(j["size"], level.size)) return "\"size\" must be [width, height]";
    // Both lists may be missing here. A level without "cars" is refused by Check, one without
    // "obstacles" is fine.
    for (const char* key : {"cars", "obstacles"}) {
        if (!j.contains(key)) continue;
        if (!j[key].is_array()) return std::string("\"") + key + "\" must be an array";
        for (const auto& e : j[key]) {
            ParkingElement el;
            glm::ivec2 at;
            int angle = 0;
            // One bad element refuses the whole level, and the key is put in front of the reason,
            // as in: cars: "shop" must be 0..99.
            if (auto err = ReadElement(e, el, at, angle)) return std::string(key) + ": " + *err;
            if (key[0] == 'c') level.movableObjects.push_back({el, at, angle});
            else level.obstacles.push_back({el, at, angle});
        }
    }
    return LevelDatabase::Check(level);
}

// A null pointer means not loaded yet, which keeps that state apart from a database that loaded
// empty.
std::unique_ptr<LevelDatabase>& Shared() {
    static std::unique_ptr<LevelDatabase> db;
    return db;
}

}  // namespace

// Returns the first broken rule it meets. LevelGenerator also runs its candidates through this, so
// a changed rule changes generated levels too.
std::optional<std::string> LevelDatabase::Check(const Level& level) {
    const glm::ivec2 s = level.size;
    // Must come before the grid is allocated: it keeps s.x * s.y positive and at most 256.
    if (s.x < 2 || s.y < 2 || s.x > kMaxLotSide || s.y > kMaxLotSide)
        return "lot size must be 2..16 cells a side";
    if (level.movableObjects.empty()) return "no cars";
    std::vector<int> cells(static_cast<size_t>(s.x * s.y), 0);
    auto mark = [&](const ParkingElement& e, glm::ivec2 at, int angle) -> std::optional<std::string> {
        const glm::ivec2 f = e.fieldElement.size;
        if (f.x < 1 || f.y < 1 || f.x > kMaxFootprint || f.y > kMaxFootprint)
            return "footprint must be 1..4 cells";
        if (!Placement::ValidAngle(angle)) return "angle must be a multiple of 90";
        const Placement p = Placement::Of(f, at, angle, s.y);
        // Centre and half size give the edges back as whole cells: centre 2.5 with half 0.5 covers
        // x0 = 2 up to, not including, x1 = 3. Rounding keeps a float such as 1.9999 from being
        // cut down to 1.
        const int x0 = static_cast<int>(std::lround(p.position.x - p.half.x));
        const int x1 = static_cast<int>(std::lround(p.position.x + p.half.x));
        const int z0 = static_cast<int>(std::lround(p.position.z - p.half.y));
        const int z1 = static_cast<int>(std::lround(p.position.z + p.half.y));
        // Has to precede the marking, since a cell outside the lot would index another row or
        // leave the vector.
        if (x0 < 0 || z0 < 0 || x1 > s.x || z1 > s.y) return "an element stands outside the lot";
        // The count is tested before it is raised, so the first element on a cell passes and the
        // second is refused.
        for (int x = x0; x < x1; ++x)
            for (int z = z0; z < z1; ++z)
                if (cells[static_cast<size_t>(z * s.x + x)]++) return "two elements overlap";
        return std::nullopt;
    };
    // Cars and obstacles share one grid, so a car on an obstacle is found too, and reported under
    // "car: ".
    for (const auto& o : level.obstacles)
        if (auto err = mark(o.element, o.position, o.angle)) return "obstacle: " + *err;
    for (const auto& c : level.movableObjects)
        if (auto err = mark(c.element, c.position, c.angle)) return "car: " + *err;
    return std::nullopt;
}

const Level* LevelDatabase::Get(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    // Points into the vector, so it holds only while levels is not changed.
    return &levels[static_cast<size_t>(index)];
}

LevelDatabase LevelDatabase::FromJson(const json& j) {
    LevelDatabase db;
    if (!j.is_object() || !j.contains("levels") || !j["levels"].is_array()) {
        rv::Log::Error("Parking level database has no \"levels\" array; no levels loaded");
        return db;
    }
    if (j.contains("configuration")) db.configuration = GameConfigurations::FromJson(j["configuration"]);
    int i = 0;
    for (const auto& lj : j["levels"]) {
        Level level;
        // A level without a usable name is named by its place in the array (a refused name
        // leaves it so).
        std::string name = "#" + std::to_string(i), why;
        if (lj.is_object()) rv::JsonFile::ReadString(lj, "name", name, why);
        level.name = name;
        if (auto err = ReadLevel(lj, level))
            rv::Log::Warn("Parking level {} (entry {}) skipped: {}", name, i, *err);
        else db.levels.push_back(std::move(level));
        // Counts skipped entries too, so the logged number is the place in the file. Get(index)
        // counts kept levels only: if entry 3 is skipped, entry 4 becomes level 3.
        ++i;
    }
    return db;
}

LevelDatabase LevelDatabase::FromText(const std::string& text) {
    std::string error;
    const std::optional<json> j = rv::JsonFile::Parse(text, error);
    if (!j) {
        rv::Log::Error("Parking level database is not valid JSON; no levels loaded");
        return {};
    }
    return FromJson(*j);
}

// The file as a whole is rejected only when it is not JSON or has no level array; a bad
// level inside it is skipped by FromJson with its own line, and the rest is kept.
LevelDatabase LevelDatabase::LoadFile(const std::string& path) {
    auto parse = [](const std::string& text, LevelDatabase& db, std::string& error) {
        const std::optional<json> j = rv::JsonFile::Parse(text, error);
        if (!j) return false;
        // FromJson makes the same test but returns a plain empty database. Testing here lets the
        // callback report a failure with a reason.
        if (!j->is_object() || !j->contains("levels") || !(*j)["levels"].is_array()) {
            error = "no \"levels\" array";
            return false;
        }
        db = FromJson(*j);
        return true;
    };
    return rv::JsonFile::Load(path, "Parking level database", parse, LevelDatabase{},
                              "an empty database (no levels loaded)");
}

const LevelDatabase& LevelDatabase::Get() {
    auto& db = Shared();
    if (!db)
        db = std::make_unique<LevelDatabase>(LoadFile(rv::Application::dataPath() + "/parking/levels.json"));
    return *db;
}

// References handed out by Get() dangle after this; the next Get() reads the file again.
void LevelDatabase::ResetForTests() { Shared().reset(); }

}  // namespace game
