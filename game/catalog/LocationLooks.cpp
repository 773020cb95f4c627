// The built-in looks and the catalogue's land and look blocks. Colours are linear RGB 0..1
// (the land's sRGB hex), distances metres.
#include "game/catalog/LocationLooks.h"

#include <fmt/format.h>

#include <cctype>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/MeshBuilder.h"

namespace game {

using content::LocationStyle;

namespace {
std::optional<LocationLooks::Looks>& Cached() {
    static std::optional<LocationLooks::Looks> c;
    return c;
}

// "#rrggbb" (the leading '#' optional).
bool ReadHex(const nlohmann::json& j, const char* key, uint32_t& out, std::string& error) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    std::string s = it->is_string() ? it->get<std::string>() : std::string();
    if (!s.empty() && s[0] == '#') s.erase(0, 1);
    bool ok = s.size() == 6;
    for (char c : s) ok = ok && std::isxdigit(static_cast<unsigned char>(c));
    if (!ok) {
        error = fmt::format("{} is not a colour \"#rrggbb\"", key);
        return false;
    }
    out = static_cast<uint32_t>(std::stoul(s, nullptr, 16));
    return true;
}

bool ParseLand(const nlohmann::json& j, LocationStyle& s, std::string& e) {
    if (!j.is_object()) {
        e = "land is not an object";
        return false;
    }
    if (auto it = j.find("scenery"); it != j.end()) {
        if (!it->is_string() || !LocationStyle::ScenerySetNamed(it->get<std::string>(), s.scenery)) {
            e = "land.scenery is not \"city\", \"snow\", \"desert\" or \"forest\"";
            return false;
        }
    }
    using F = rv::JsonFile;
    const bool ok = ReadHex(j, "ground", s.ground, e) && ReadHex(j, "verge", s.verge, e) &&
                    ReadHex(j, "asphalt", s.asphalt, e) &&
                    ReadHex(j, "tunnelConcrete", s.tunnelConcrete, e) &&
                    ReadHex(j, "skyHorizon", s.skyHorizon, e) && ReadHex(j, "skyZenith", s.skyZenith, e) &&
                    F::ReadNumber(j, "tunnelWarmth", 1, 1.5, s.tunnelWarmth, e);
    if (!ok) e = "land." + e;
    return ok;
}

bool ParseLook(const nlohmann::json& j, LocationLook& l, std::string& e) {
    if (!j.is_object()) {
        e = "look is not an object";
        return false;
    }
    using F = rv::JsonFile;
    const bool ok =
        F::ReadVec3(j, "skyTop", 0, 1, l.skyTop, e) && F::ReadVec3(j, "skyHorizon", 0, 1, l.skyHorizon, e) &&
        F::ReadVec3(j, "skyBottom", 0, 1, l.skyBottom, e) &&
        F::ReadVec3(j, "fogColor", 0, 1, l.fogColor, e) &&
        F::ReadNumber(j, "fogStart", 0, 10000, l.fogStart, e) &&
        F::ReadNumber(j, "fogEnd", 0, 10000, l.fogEnd, e) && F::ReadVec3(j, "ambient", 0, 1, l.ambient, e) &&
        F::ReadVec3(j, "sunColor", 0, 1, l.sunColor, e) &&
        F::ReadNumber(j, "sunIntensity", 0, 8, l.sunIntensity, e) &&
        F::ReadVec3(j, "sunEuler", -360, 360, l.sunEuler, e) &&
        F::ReadNumber(j, "sunSize", 0, 0.2, l.sunSize, e) &&
        F::ReadVec3(j, "cloudColor", 0, 1, l.cloudColor, e) &&
        F::ReadNumber(j, "cloudCover", 0, 1, l.cloudCover, e) &&
        F::ReadNumber(j, "cloudSeed", 0, 1000, l.cloudSeed, e) && F::ReadBool(j, "tunnels", l.tunnels, e) &&
        F::ReadInt(j, "tunnelEvery", 1, 100, l.tunnelEvery, e);
    if (ok && l.fogEnd <= l.fogStart) e = "fogEnd is not beyond fogStart";
    if (!ok || !e.empty()) {
        e = "look." + e;
        return false;
    }
    return true;
}

// The sky and fog colours a look takes from its land unless it names its own.
void SkyFromLand(LocationLook& k) {
    k.skyTop = glm::vec3(rv::MeshBuilder::Hex(k.style.skyZenith));
    k.skyHorizon = glm::vec3(rv::MeshBuilder::Hex(k.style.skyHorizon));
    k.fogColor = k.skyHorizon;
}

// One entry over the built-in look of its index; false with the field in `e`.
bool ParseEntry(const nlohmann::json& j, int index, LocationLook& out, std::string& e) {
    if (!j.is_object()) {
        e = "is not an object";
        return false;
    }
    LocationLook l = LocationLooks::BuiltIn(index);
    if (auto it = j.find("land"); it != j.end()) {
        if (!ParseLand(*it, l.style, e)) return false;
        SkyFromLand(l);
    }
    if (auto it = j.find("look"); it != j.end() && !ParseLook(*it, l, e)) return false;
    if (auto it = j.find("weather"); it != j.end()) {
        if (!it->is_string() || !LocationLook::WeatherNamed(it->get<std::string>(), l.weather)) {
            e = "weather is not \"rain\", \"snow\" or \"none\"";
            return false;
        }
    }
    out = l;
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

bool LocationLooks::Parse(const std::string& jsonText, Looks& out, std::string& error,
                          std::vector<std::string>& problems) {
    const std::optional<nlohmann::json> parsed = rv::JsonFile::ParseObject(jsonText, error);
    if (!parsed) return false;
    auto list = parsed->find("locations");
    if (list == parsed->end() || !list->is_array()) {
        error = "locations is not a list";
        return false;
    }
    if (list->empty() || list->size() > static_cast<size_t>(kMaxLocations)) {
        error = fmt::format("locations holds {} entries, not 1..{}", list->size(), kMaxLocations);
        return false;
    }
    Looks looks;
    for (size_t i = 0; i < list->size(); ++i) {
        const int index = static_cast<int>(i);
        LocationLook look = BuiltIn(index);
        std::string e;
        if (!ParseEntry((*list)[i], index, look, e))
            problems.push_back(fmt::format("locations[{}].{}", i, e));
        looks.push_back(look);
    }
    out = std::move(looks);
    return true;
}

LocationLooks::Looks LocationLooks::LoadFile(const std::string& path) {
    std::vector<std::string> problems;
    Looks looks = rv::JsonFile::Load(
        path, "Location catalogue",
        [&problems](const std::string& text, Looks& out, std::string& error) {
            return Parse(text, out, error, problems);
        },
        BuiltIns(), "the built-in values");
    for (const std::string& p : problems)
        rv::Log::Error("Location catalogue: '{}' {}; that location keeps its built-in values", path, p);
    return looks;
}

const LocationLooks::Looks& LocationLooks::Get() {
    auto& c = Cached();
    if (!c) c = LoadFile(rv::Application::dataPath() + "/locations/catalog.json");
    return *c;
}

int LocationLooks::Count() { return static_cast<int>(Get().size()); }

void LocationLooks::Set(const Looks& looks) { Cached() = looks.empty() ? BuiltIns() : looks; }
void LocationLooks::ResetCached() { Cached().reset(); }

}  // namespace game
