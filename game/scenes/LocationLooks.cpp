// The built-in looks and their file. Colours are linear RGB 0..1, distances metres.
#include "game/scenes/LocationLooks.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/JsonFile.h"
#include "engine/platform/Application.h"
#include "game/content/meshes/SceneryMeshes.h"

using content::Location;
using content::SceneryMeshes;

namespace {
// Lays the values of a JSON text over hard-coded defaults and keeps the resulting four looks for
// the whole process. Get fills the cache on first use through LoadFile, which hands Parse and the
// built-in table to the JSON helper. Parse checks the location names, then gives each location's
// object to ParseLook. The order of these names must follow content::Location's values, because
// the same index picks the name, the look and the enum value.
const char* const kNames[] = {"City", "Snow", "Desert", "Forest"};

// An empty optional means nothing is loaded yet, which is how Get knows when to read the file.
std::optional<LocationLooks::Looks>& Cached() {
    static std::optional<LocationLooks::Looks> c;
    return c;
}

bool ParseLook(const nlohmann::json& j, const std::string& name, LocationLook& k, std::string& error) {
    if (!j.is_object()) {
        error = name + ": not an object";
        return false;
    }
    using F = rv::JsonFile;
    // Fields are read into a copy, so a failure halfway through leaves k as it was. The location
    // field is not read from the JSON and keeps k's value.
    LocationLook l = k;
    std::string e;
    // The && chain stops at the first field that fails, so later ones are not read and the error
    // is about that field.
    const bool ok =
        F::ReadVec3(j, "skyTop", 0, 1, l.skyTop, e) && F::ReadVec3(j, "skyHorizon", 0, 1, l.skyHorizon, e) &&
        F::ReadVec3(j, "skyBottom", 0, 1, l.skyBottom, e) &&
        F::ReadVec3(j, "fogColor", 0, 1, l.fogColor, e) &&
        F::ReadNumber(j, "fogStart", 0, 10000, l.fogStart, e) &&
        F::ReadNumber(j, "fogEnd", 0, 10000, l.fogEnd, e) && F::ReadVec3(j, "ambient", 0, 1, l.ambient, e) &&
        F::ReadVec3(j, "sunColor", 0, 1, l.sunColor, e) &&
        F::ReadNumber(j, "sunIntensity", 0, 8, l.sunIntensity, e) &&
        F::ReadVec3(j, "sunEuler", -360, 360, l.sunEuler, e) && F::ReadNumber(j, "sunSize", 0, 0.2, l.sunSize, e) &&
        F::ReadVec3(j, "cloudColor", 0, 1, l.cloudColor, e) && F::ReadNumber(j, "cloudCover", 0, 1, l.cloudCover, e) &&
        F::ReadNumber(j, "cloudSeed", 0, 1000, l.cloudSeed, e) &&
        F::ReadBool(j, "tunnels", l.tunnels, e);
    // Each distance passes its own 0..10000 range, so only the pair can show this; equal values,
    // such as 380 and 380, are refused too.
    if (ok && l.fogEnd <= l.fogStart) e = "fogEnd is not beyond fogStart";
    // The fog check reports through e alone while ok stays true, so both are tested.
    if (!ok || !e.empty()) {
        error = name + "." + e;
        return false;
    }
    k = l;
    return true;
}
}  // namespace

// Starts from the struct's defaults, then the content palette, then the case below. What a case
// leaves out keeps its default: the city's sunSize stays 0.035.
LocationLook LocationLooks::BuiltIn(Location location) {
    LocationLook k;
    k.location = location;
    k.skyTop = glm::vec3(SceneryMeshes::SkyZenith(location));
    k.skyHorizon = glm::vec3(SceneryMeshes::SkyHorizon(location));
    k.fogColor = glm::vec3(SceneryMeshes::FogColor(location));
    switch (location) {
        case Location::City:
            // A bright afternoon; tunnels under the city's hills.
            k.skyBottom = {0.30f, 0.34f, 0.30f};
            k.fogStart = 80.0f, k.fogEnd = 380.0f;
            k.ambient = {0.44f, 0.48f, 0.55f};
            k.sunColor = {1.0f, 0.95f, 0.86f}, k.sunIntensity = 1.05f;
            k.sunEuler = {48.0f, -35.0f, 0.0f};
            // Each location has its own seed, 1 to 4, so their clouds sit in different places.
            k.cloudCover = 0.45f, k.cloudSeed = 1.0f;
            k.tunnels = true;
            break;
        case Location::Snow:
            // Overcast: low, cold sun and thick fog that swallows the pines.
            k.skyBottom = {0.78f, 0.82f, 0.86f};
            k.fogStart = 40.0f, k.fogEnd = 240.0f;
            k.ambient = {0.58f, 0.62f, 0.70f};
            k.sunColor = {0.86f, 0.90f, 1.0f}, k.sunIntensity = 0.8f;
            k.sunEuler = {18.0f, -152.0f, 0.0f};  // low ahead on the right, through the overcast
            k.sunSize = 0.05f;  // a pale disc through the haze
            k.cloudColor = {0.80f, 0.83f, 0.88f}, k.cloudCover = 0.9f, k.cloudSeed = 2.0f;
            break;
        case Location::Desert:
            // High, hot sun and a long, warm haze.
            k.skyBottom = {0.70f, 0.58f, 0.40f};
            // The farthest fog end of the four. LocationScene lays 720 m of land from z = -120,
            // reaching 600, so 460 m still ends within it.
            k.fogStart = 120.0f, k.fogEnd = 460.0f;
            k.ambient = {0.52f, 0.46f, 0.38f};
            k.sunColor = {1.0f, 0.90f, 0.72f}, k.sunIntensity = 1.25f;
            k.sunEuler = {62.0f, -60.0f, 0.0f};
            k.cloudColor = {1.0f, 0.97f, 0.92f}, k.cloudCover = 0.15f, k.cloudSeed = 3.0f;
            break;
        case Location::Forest:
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
    return k;
}

LocationLooks::Looks LocationLooks::BuiltIns() {
    Looks looks;
    for (int i = 0; i < 4; ++i) looks[static_cast<size_t>(i)] = BuiltIn(static_cast<Location>(i));
    return looks;
}

// A location the text leaves out keeps what out already held: with only "Snow" present, looks[1]
// changes and the other three stay.
bool LocationLooks::Parse(const std::string& jsonText, Looks& out, std::string& error) {
    const std::optional<nlohmann::json> parsed = rv::JsonFile::ParseObject(jsonText, error);
    if (!parsed) return false;
    const nlohmann::json& j = *parsed;
    // Names are checked before any look is read, and case counts: "city" fails the whole text
    // instead of being skipped.
    for (const auto& [key, value] : j.items()) {
        bool known = false;
        for (const char* n : kNames) known = known || key == n;
        if (!known) {
            error = key + ": not a location";
            return false;
        }
    }
    Looks looks = out;
    for (size_t i = 0; i < looks.size(); ++i) {
        auto it = j.find(kNames[i]);
        if (it != j.end() && !ParseLook(*it, kNames[i], looks[i], error)) return false;
    }
    out = looks;
    return true;
}

LocationLooks::Looks LocationLooks::LoadFile(const std::string& path) {
    return rv::JsonFile::Load(path, "Location looks", &LocationLooks::Parse, BuiltIns(), "the built-in values");
}

// The reference points into the cache, so copy the look if it must outlive a ResetCached, as
// LocationLook::For does. Later edits to the file are not seen until the cache is reset.
const LocationLooks::Looks& LocationLooks::Get() {
    auto& c = Cached();
    if (!c) c = LoadFile(rv::Application::dataPath() + "/locations/looks.json");
    return *c;
}

// Takes the place of the file: Get returns these values without reading it. They are stored as
// given, since the ranges are checked only while parsing.
void LocationLooks::Set(const Looks& looks) {
    Cached() = looks;
}
// The next Get reads the file again; render settings already applied stay as they are.
void LocationLooks::ResetCached() {
    Cached().reset();
}
