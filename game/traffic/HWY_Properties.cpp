// Loading and caching of the highway properties. The file is checked whole before any value
// is taken, so a half-valid file never mixes with the defaults.
#include "game/traffic/HWY_Properties.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/JsonFile.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/content/sound/GameSounds.h"
#include "game/core/GameTags.h"

namespace {
// Holds the one cached set of properties and fills it on demand. The first Get() sends the file
// through LoadFile and Parse, then Prepare defines the layers and looks up the clips. Set() swaps
// in another set by the same last step, and ResetCached() empties the cache. Parse works on a
// fresh object and hands it over only when every check has passed.
std::optional<HWY_Properties>& Cached() {
    static std::optional<HWY_Properties> cached;
    return cached;
}

bool ReadFloat(const nlohmann::json& j, const char* key, double lo, double hi, float& out, std::string& error) {
    return rv::JsonFile::ReadNumber(j, key, lo, hi, out, error);
}

// A missing key is fine and leaves the default in `out`; an empty string is an error.
bool ReadName(const nlohmann::json& j, const char* key, std::string& out, std::string& error) {
    if (!j.contains(key)) return true;
    if (!j[key].is_string() || j[key].get<std::string>().empty()) {
        error = std::string(key) + " is not a non-empty string";
        return false;
    }
    out = j[key].get<std::string>();
    return true;
}

// Tries three things in order: the index the name already has, the wished index if it is unnamed,
// then the first unnamed one from 8 to 31. If 8 is taken, "TrafficCar" wishing for 8 gets 9, and
// "TrafficCarVolume" wishing for 9 then gets 10. Repeated calls return the same index, since the
// name is found at once.
int DefineLayer(const std::string& name, const std::map<std::string, int>& wanted) {
    if (int l = rv::Layers::NameToLayer(name); l >= 0) return l;
    auto it = wanted.find(name);
    if (it != wanted.end() && rv::Layers::LayerToName(it->second).empty()) {
        rv::Layers::Define(it->second, name);
        return it->second;
    }
    // The wished index is taken: the first free user layer serves.
    for (int i = 8; i < 32; ++i)
        if (rv::Layers::LayerToName(i).empty()) {
            rv::Layers::Define(i, name);
            return i;
        }
    rv::Log::Error("No free layer for '{}'", name);
    return -1;
}
}  // namespace

bool HWY_Properties::Parse(const std::string& jsonText, HWY_Properties& out, std::string& error) {
    std::optional<nlohmann::json> parsed = rv::JsonFile::Parse(jsonText, error);
    if (!parsed) return false;
    const nlohmann::json& j = *parsed;
    if (!j.is_object()) {
        error = "not a JSON object";
        return false;
    }
    // Starts from the built-in values, so keys absent from the file keep them.
    HWY_Properties p;
    if (!ReadFloat(j, "timeScale", 0.05, 4.0, p.timeScale, error)) return false;
    if (!ReadFloat(j, "minimumSpeedForOverSpeed", 0.0, 400.0, p.minimumSpeedForOverSpeed, error)) return false;
    if (!ReadName(j, "trafficCarsLayer", p.trafficCarsLayer, error)) return false;
    if (!ReadName(j, "nearMissAudioClip", p.nearMissAudioClipName, error)) return false;
    if (!ReadName(j, "earnedCoin", p.earnedCoinName, error)) return false;
    if (!ReadName(j, "CrashSound", p.CrashSoundName, error)) return false;
    if (!ReadName(j, "deathSound", p.deathSoundName, error)) return false;
    if (j.contains("layers")) {
        const auto& l = j["layers"];
        if (!l.is_object()) {
            error = "layers is not an object";
            return false;
        }
        for (auto it = l.begin(); it != l.end(); ++it) {
            int index = 0;
            if (!rv::JsonFile::ReadInt(l, it.key().c_str(), 8, 31, index, error)) {
                // Replaces the reader's own message with one that names the layer and the range.
                error = "layer " + it.key() + " is not an index in 8..31";
                return false;
            }
            // Entries are merged over the defaults: a file that gives only "TrafficCar" keeps 9
            // for "TrafficCarVolume".
            p.layers[it.key()] = index;
        }
    }
    out = std::move(p);
    return true;
}

HWY_Properties HWY_Properties::LoadFile(const std::string& path) {
    return rv::JsonFile::Load(path, "HWY_Properties", &HWY_Properties::Parse, HWY_Properties{}, "the built-in values");
}

// The traffic car layer is defined first and so has first choice of a free index. A clip that is
// not found is logged and stays null.
void HWY_Properties::Prepare() {
    DefineLayer(trafficCarsLayer, layers);
    DefineLayer(GameLayers::TrafficCarVolume, layers);
    auto clip = [](const std::string& name) {
        auto c = game::GameSounds::Get(name);
        if (!c) rv::Log::Warn("HWY_Properties: no sound named '{}'", name);
        return c;
    };
    nearMissAudioClip = clip(nearMissAudioClipName);
    earnedCoin = clip(earnedCoinName);
    CrashSound = clip(CrashSoundName);
    deathSound = clip(deathSoundName);
}

const HWY_Properties& HWY_Properties::Get() {
    auto& c = Cached();
    if (!c) {
        c = LoadFile(rv::Application::dataPath() + "/highway/HWY_Properties.json");
        // Runs on the cached object itself, so later calls get the resolved clips without
        // repeating the lookup.
        c->Prepare();
    }
    return *c;
}

void HWY_Properties::Set(const HWY_Properties& p) {
    // Prepares the cached copy; the caller's object is left as it was.
    Cached() = p;
    Cached()->Prepare();
}

// Destroys the cached object, so a reference obtained earlier from Get() must not be used after
// this.
void HWY_Properties::ResetCached() { Cached().reset(); }

// Looked up at each call and not stored, so it also works on properties that were never prepared,
// defining the layer if needed.
int HWY_Properties::TrafficLayer() const { return DefineLayer(trafficCarsLayer, layers); }
int HWY_Properties::TrafficVolumeLayer() const { return DefineLayer(GameLayers::TrafficCarVolume, layers); }
