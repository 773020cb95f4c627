// The built-in looks and the catalogue as two tables: the file's "locations" list, and the
// keys of one entry (its land and look blocks and weather), each entry read on its own so a
// bad one costs only itself. Colours are linear RGB 0..1 (the land's sRGB hex), distances metres.
#include "game/catalog/LocationLooks.h"

#include <fmt/format.h>

#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/TuningFile.h"
#include "engine/platform/Application.h"
#include "engine/render/MeshBuilder.h"

namespace game {

using content::LocationStyle;

namespace {
using Catalogue = LocationLooks::Catalogue;
using Entry = rv::TuningFile<LocationLook>;

std::string HexText(uint32_t c) { return fmt::format("\"#{:06x}\"", c); }

// "#rrggbb" (the leading '#' optional).
bool ReadHex(const nlohmann::json& v, const std::string& path, uint32_t& out, std::string& error) {
    std::string s = v.is_string() ? v.get<std::string>() : std::string();
    if (!s.empty() && s[0] == '#') s.erase(0, 1);
    bool ok = s.size() == 6;
    for (char c : s) ok = ok && std::isxdigit(static_cast<unsigned char>(c));
    if (!ok) {
        error = fmt::format("{} is not a colour \"#rrggbb\"", path);
        return false;
    }
    out = static_cast<uint32_t>(std::stoul(s, nullptr, 16));
    return true;
}

// The sky and fog colours a look takes from its land unless it names its own.
void SkyFromLand(LocationLook& k) {
    k.skyTop = glm::vec3(rv::MeshBuilder::Hex(k.style.skyZenith));
    k.skyHorizon = glm::vec3(rv::MeshBuilder::Hex(k.style.skyHorizon));
    k.fogColor = k.skyHorizon;
}

bool FogOk(const LocationLook& l, std::string& error) {
    if (l.fogEnd > l.fogStart) return true;
    error = "look.fogEnd is not beyond fogStart";
    return false;
}

const char* ScenerySetName(content::ScenerySet s) {
    switch (s) {
        case content::ScenerySet::Snow: return "snow";
        case content::ScenerySet::Desert: return "desert";
        case content::ScenerySet::Forest: return "forest";
        case content::ScenerySet::City: break;
    }
    return "city";
}

const char* WeatherName(LocationWeather w) {
    switch (w) {
        case LocationWeather::Rain: return "rain";
        case LocationWeather::Snow: return "snow";
        case LocationWeather::None: break;
    }
    return "none";
}

// A group of the entry ("land", "look") that must be an object when present; listed first so
// that is what a file hears before any of the group's fields.
void AddGroup(Entry& t, const char* group, const char* description) {
    t.AddCustom(
        group,
        [group](const nlohmann::json& v, LocationLook&, std::string& e) {
            if (v.is_object()) return true;
            e = std::string(group) + " is not an object";
            return false;
        },
        [](const LocationLook&) { return std::string("{...}"); }, "object", description);
}

void AddHex(Entry& t, const std::string& key, uint32_t LocationStyle::*m, const std::string& description) {
    const std::string path = "land." + key;
    t.AddCustom(
        path,
        [path, m](const nlohmann::json& v, LocationLook& l, std::string& e) {
            return ReadHex(v, path, l.style.*m, e);
        },
        [m](const LocationLook& l) { return HexText(l.style.*m); }, "\"#rrggbb\"", description);
}

// One entry's fields over the built-in look of its index, in the order a fault is named.
const Entry& EntryTable() {
    static const Entry table = [] {
        Entry t("Location catalogue entry", "locations/catalog.json",
                [] { return LocationLooks::BuiltIn(0); });
        t.fromOut = true;  // an entry starts from its own location's built-in look
        t.validate = FogOk;
        using L = LocationLook;
        using S = LocationStyle;
        AddGroup(t, "land",
                 "the land; naming it repaints the sky and fog from its colours where the look names none");
        t.AddCustom(
            "land.scenery",
            [](const nlohmann::json& v, L& l, std::string& e) {
                if (v.is_string() && LocationStyle::ScenerySetNamed(v.get<std::string>(), l.style.scenery))
                    return true;
                e = "land.scenery is not \"city\", \"snow\", \"desert\" or \"forest\"";
                return false;
            },
            [](const L& l) { return fmt::format("\"{}\"", ScenerySetName(l.style.scenery)); },
            "city|snow|desert|forest", "the roadside shapes beside the road");
        AddHex(t, "ground", &S::ground, "land beyond the verge, sRGB");
        AddHex(t, "verge", &S::verge, "the 6 m strip beside the barrier, sRGB");
        AddHex(t, "asphalt", &S::asphalt, "road surface, sRGB");
        AddHex(t, "tunnelConcrete", &S::tunnelConcrete, "tunnel shell, portals and headwalls, sRGB");
        AddHex(t, "skyHorizon", &S::skyHorizon, "sky at the horizon and the fog's colour, sRGB");
        AddHex(t, "skyZenith", &S::skyZenith, "sky straight up, sRGB");
        t.Add("land.tunnelWarmth", rv::At(&L::style, &S::tunnelWarmth), 1, 1.5,
              "red gain of the tunnel's lamplight");
        AddGroup(t, "look", "light, fog, sky and tunnels");
        t.Add("look.skyTop", &L::skyTop, 0, 1, "linear RGB straight up (default: the land's skyZenith)")
            .Add("look.skyHorizon", &L::skyHorizon, 0, 1,
                 "linear RGB at the horizon (default: the land's skyHorizon)")
            .Add("look.skyBottom", &L::skyBottom, 0, 1, "linear RGB straight down")
            .Add("look.fogColor", &L::fogColor, 0, 1, "linear RGB (default: the land's skyHorizon)")
            .Add("look.fogStart", &L::fogStart, 0, 10000, "m from the camera")
            .Add("look.fogEnd", &L::fogEnd, 0, 10000, "m, fully fogged beyond (beyond fogStart)")
            .Add("look.ambient", &L::ambient, 0, 1, "ambient light, linear RGB")
            .Add("look.sunColor", &L::sunColor, 0, 1, "linear RGB")
            .Add("look.sunIntensity", &L::sunIntensity, 0, 8, "sun light's strength")
            .Add("look.sunEuler", &L::sunEuler, -360, 360, "the sun's rotation, degrees")
            .Add("look.sunSize", &L::sunSize, 0, 0.2, "sun disc radius in the sky, radians")
            .Add("look.cloudColor", &L::cloudColor, 0, 1, "the clouds' lit tops, linear RGB")
            .Add("look.cloudCover", &L::cloudCover, 0, 1, "0 clear .. 1 the most clouds the sky draws")
            .Add("look.cloudSeed", &L::cloudSeed, 0, 1000, "another value, other places for the clouds")
            .Add("look.tunnels", &L::tunnels, "some road pieces run through a tunnel")
            .Add("look.tunnelEvery", &L::tunnelEvery, 1, 100,
                 "where tunnels: one roadside strip (60 m) in n");
        t.AddCustom(
            "weather",
            [](const nlohmann::json& v, L& l, std::string& e) {
                // The look is read before the weather, so its fog is the fault named first.
                if (!FogOk(l, e)) return false;
                if (v.is_string() && LocationLook::WeatherNamed(v.get<std::string>(), l.weather)) return true;
                e = "weather is not \"rain\", \"snow\" or \"none\"";
                return false;
            },
            [](const L& l) { return fmt::format("\"{}\"", WeatherName(l.weather)); }, "rain|snow|none",
            "what falls from the sky on a highway run there");
        return t;
    }();
    return table;
}

// One entry over the built-in look of its index; false with the field in `e`.
bool ParseEntry(const nlohmann::json& j, int index, LocationLook& out, std::string& e) {
    if (!j.is_object()) {
        e = "is not an object";
        return false;
    }
    LocationLook l = LocationLooks::BuiltIn(index);
    if (!EntryTable().ParseValue(j, l, e)) return false;
    if (j.contains("land")) {
        const LocationLook own = l;
        SkyFromLand(l);
        const auto look = j.find("look");
        const auto named = [&](const char* key) { return look != j.end() && look->contains(key); };
        if (named("skyTop")) l.skyTop = own.skyTop;
        if (named("skyHorizon")) l.skyHorizon = own.skyHorizon;
        if (named("fogColor")) l.fogColor = own.fogColor;
    }
    out = l;
    return true;
}

bool ReadLocations(const nlohmann::json& v, Catalogue& c, std::string& error) {
    if (!v.is_array()) {
        error = "locations is not a list";
        return false;
    }
    if (v.empty() || v.size() > static_cast<size_t>(LocationLooks::kMaxLocations)) {
        error = fmt::format("locations holds {} entries, not 1..{}", v.size(), LocationLooks::kMaxLocations);
        return false;
    }
    Catalogue read;
    for (size_t i = 0; i < v.size(); ++i) {
        const int index = static_cast<int>(i);
        LocationLook look = LocationLooks::BuiltIn(index);
        std::string e;
        if (!ParseEntry(v[i], index, look, e)) read.problems.push_back(fmt::format("locations[{}].{}", i, e));
        read.looks.push_back(look);
    }
    c = std::move(read);
    return true;
}
}  // namespace

LocationLook LocationLooks::BuiltIn(int index) {
    const bool shipped = index >= 0 && index < kBuiltInCount;
    if (!shipped) index = 0;
    LocationLook k;
    k.style = LocationStyle::BuiltIn(index);
    SkyFromLand(k);
    switch (index) {
        case 0:
            // A bright afternoon; tunnels under the city's hills.
            k.skyBottom = {0.30f, 0.34f, 0.30f};
            k.fogStart = 80.0f, k.fogEnd = 380.0f;
            k.ambient = {0.44f, 0.48f, 0.55f};
            k.sunColor = {1.0f, 0.95f, 0.86f}, k.sunIntensity = 1.05f;
            k.sunEuler = {48.0f, -35.0f, 0.0f};
            k.cloudCover = 0.45f, k.cloudSeed = 1.0f;
            k.tunnels = true;
            k.weather = LocationWeather::Rain;  // now and then a shower
            break;
        case 1:
            // Overcast: low, cold sun and thick fog that swallows the pines.
            k.skyBottom = {0.78f, 0.82f, 0.86f};
            k.fogStart = 40.0f, k.fogEnd = 240.0f;
            k.ambient = {0.58f, 0.62f, 0.70f};
            k.sunColor = {0.86f, 0.90f, 1.0f}, k.sunIntensity = 0.8f;
            k.sunEuler = {18.0f, -152.0f, 0.0f};  // low ahead on the right, through the overcast
            k.sunSize = 0.05f;                    // a pale disc through the haze
            k.cloudColor = {0.80f, 0.83f, 0.88f}, k.cloudCover = 0.9f, k.cloudSeed = 2.0f;
            k.weather = LocationWeather::Snow;
            break;
        case 2:
            // High, hot sun and a long, warm haze.
            k.skyBottom = {0.70f, 0.58f, 0.40f};
            k.fogStart = 120.0f, k.fogEnd = 460.0f;
            k.ambient = {0.52f, 0.46f, 0.38f};
            k.sunColor = {1.0f, 0.90f, 0.72f}, k.sunIntensity = 1.25f;
            k.sunEuler = {62.0f, -60.0f, 0.0f};
            k.cloudColor = {1.0f, 0.97f, 0.92f}, k.cloudCover = 0.15f, k.cloudSeed = 3.0f;
            break;
        default:
            // Late, golden light through green haze; a tunnel through the hills.
            k.skyBottom = {0.24f, 0.34f, 0.22f};
            k.fogStart = 60.0f, k.fogEnd = 300.0f;
            k.ambient = {0.44f, 0.50f, 0.44f};
            k.sunColor = {1.0f, 0.86f, 0.64f}, k.sunIntensity = 1.0f;
            k.sunEuler = {16.0f, 145.0f, 0.0f};  // low ahead on the left: the road runs into the sunset
            k.sunSize = 0.045f;
            k.cloudColor = {1.0f, 0.92f, 0.82f}, k.cloudCover = 0.55f, k.cloudSeed = 4.0f;
            k.tunnels = true;
            break;
    }
    if (!shipped) k.weather = LocationWeather::None;  // the city's look, but rain only where an entry asks
    return k;
}

LocationLooks::Looks LocationLooks::BuiltIns() {
    Looks looks;
    for (int i = 0; i < kBuiltInCount; ++i) looks.push_back(BuiltIn(i));
    return looks;
}

const rv::TuningFile<LocationLooks::Catalogue>& LocationLooks::Table() {
    static const rv::TuningFile<Catalogue> table = [] {
        rv::TuningFile<Catalogue> t("Location catalogue", "locations/catalog.json", [] {
            return Catalogue{BuiltIns(), {}};
        });
        t.AddCustom(
             "locations", ReadLocations,
             [](const Catalogue& c) { return fmt::format("{} entries", c.looks.size()); },
             fmt::format("1..{} entries, required", kMaxLocations),
             "one per location in the saves' order (scene \"Level\" + (i + 1)); what an entry leaves "
             "out, or all of a bad entry, is its built-in location's (shown: the city's; beyond the "
             "shipped four the city's, dry)")
            .Required()
            .Entries(EntryTable());
        // A bad entry keeps its built-in look: one line each, naming the file and the field.
        t.loaded = [](Catalogue& c, const std::string& path) {
            for (const std::string& p : c.problems)
                rv::Log::Error("Location catalogue: '{}' {}; that location keeps its built-in values", path,
                               p);
            c.problems.clear();
        };
        t.prepare = [](Catalogue& c) {
            if (c.looks.empty()) c.looks = BuiltIns();
        };
        return t;
    }();
    return table;
}

bool LocationLooks::Parse(const std::string& jsonText, Looks& out, std::string& error,
                          std::vector<std::string>& problems) {
    Catalogue c;
    if (!Table().Parse(jsonText, c, error)) return false;
    out = std::move(c.looks);
    problems.insert(problems.end(), c.problems.begin(), c.problems.end());
    return true;
}

LocationLooks::Looks LocationLooks::LoadFile(const std::string& path) { return Table().LoadFile(path).looks; }

const LocationLooks::Looks& LocationLooks::Get() { return Table().Get(rv::Application::dataPath()).looks; }

int LocationLooks::Count() { return static_cast<int>(Get().size()); }

void LocationLooks::Set(const Looks& looks) { Table().Set({looks, {}}); }
void LocationLooks::ResetCached() { Table().ResetCached(); }

}  // namespace game
