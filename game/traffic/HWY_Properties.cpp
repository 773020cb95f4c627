// The highway properties' file as one table of keys. The file is checked whole before any
// value is taken, so a half-valid file never mixes with the defaults.
#include "game/traffic/HWY_Properties.h"

#include <nlohmann/json.hpp>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/TuningFile.h"
#include "engine/platform/Application.h"
#include "game/content/sound/GameSounds.h"
#include "game/core/GameTags.h"

namespace game {

namespace {
// Merges the file's entries into the map it is given, so a name the file leaves out keeps the
// index it already had. Entries ahead of a bad one have been written by the time this returns
// false, so the map is only usable after a true result.
bool ReadLayers(const nlohmann::json& l, std::map<std::string, int>& layers, std::string& error) {
    if (!l.is_object()) {
        error = "layers is not an object";
        return false;
    }
    for (auto it = l.begin(); it != l.end(); ++it) {
        int index = 0;
        // Indices below 8 are refused here, in step with DefineLayer, whose own search for a free
        // layer also starts at 8.
        if (!rv::JsonFile::ReadInt(l, it.key().c_str(), 8, 31, index, error)) {
            error = "layer " + it.key() + " is not an index in 8..31";
            return false;
        }
        layers[it.key()] = index;
    }
    return true;
}

// Gives the index of a named layer, defining it if needed. Repeated calls settle on one index,
// because the first call names the layer and later ones find it by that name. If two names both
// wish for 8, the first one defined gets it and the second takes the lowest unnamed index from 8
// up.
int DefineLayer(const std::string& name, const std::map<std::string, int>& wanted) {
    // An existing definition wins over the wished index, so objects already placed on that layer
    // still match.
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
    // Nothing was defined, so the next call for this name searches again and logs again.
    rv::Log::Error("No free layer for '{}'", name);
    return -1;
}
}  // namespace

const rv::TuningFile<HWY_Properties>& HWY_Properties::Table() {
    // Built once, on the first call, and shared by all the static functions below.
    static const rv::TuningFile<HWY_Properties> table = [] {
        rv::TuningFile<HWY_Properties> t("HWY_Properties", "highway/HWY_Properties.json",
                                         [] { return HWY_Properties{}; });
        t.prepare = [](HWY_Properties& p) { p.Prepare(); };
        t.Add("timeScale", &HWY_Properties::timeScale, 0.05, 4.0, "game time scale during a traffic run")
            .Add("minimumSpeedForOverSpeed", &HWY_Properties::minimumSpeedForOverSpeed, 0.0, 400.0,
                 "km/h: near misses count only strictly above this speed")
            .AddName("trafficCarsLayer", &HWY_Properties::trafficCarsLayer, "layer name of the traffic cars")
            .AddName("nearMissAudioClip", &HWY_Properties::nearMissAudioClipName,
                     "sound name played on a near miss")
            .AddName("earnedCoin", &HWY_Properties::earnedCoinName, "sound name played on a coin pickup")
            .AddName("CrashSound", &HWY_Properties::CrashSoundName, "sound name played on a crash")
            .AddName("deathSound", &HWY_Properties::deathSoundName, "sound name played on a fatal crash");
        t.AddCustom(
            "layers",
            [](const nlohmann::json& v, HWY_Properties& p, std::string& e) {
                return ReadLayers(v, p.layers, e);
            },
            [](const HWY_Properties& d) {
                std::string s;
                // The separator is empty only for the first entry. The built-in map gives
                // {"TrafficCar": 8, "TrafficCarVolume": 9}, in name order because std::map is
                // sorted.
                for (const auto& [name, index] : d.layers)
                    s += fmt::format("{}\"{}\": {}", s.empty() ? "" : ", ", name, index);
                return "{" + s + "}";
            },
            "{\"name\": 8..31, ...}",
            "layer indices the traffic layers are defined at when the game has not named them");
        return t;
    }();
    return table;
}

bool HWY_Properties::Parse(const std::string& jsonText, HWY_Properties& out, std::string& error) {
    return Table().Parse(jsonText, out, error);
}

HWY_Properties HWY_Properties::LoadFile(const std::string& path) { return Table().LoadFile(path); }

void HWY_Properties::Prepare() {
    // The car layer goes first, so it has first claim if both names wish for the same index.
    DefineLayer(trafficCarsLayer, layers);
    DefineLayer(GameLayers::TrafficCarVolume, layers);
    auto clip = [](const std::string& name) {
        auto c = game::GameSounds::Get(name);
        // A missing sound is only a warning: the clip pointer stays null and loading carries on.
        if (!c) rv::Log::Warn("HWY_Properties: no sound named '{}'", name);
        return c;
    };
    nearMissAudioClip = clip(nearMissAudioClipName);
    earnedCoin = clip(earnedCoinName);
    CrashSound = clip(CrashSoundName);
    deathSound = clip(deathSoundName);
}

const HWY_Properties& HWY_Properties::Get() { return Table().Get(rv::Application::dataPath()); }
void HWY_Properties::Set(const HWY_Properties& p) { Table().Set(p); }
void HWY_Properties::ResetCached() { Table().ResetCached(); }

// Looked up by name on each call instead of storing the index, so it follows the engine's current
// layer table.
int HWY_Properties::TrafficLayer() const { return DefineLayer(trafficCarsLayer, layers); }
int HWY_Properties::TrafficVolumeLayer() const { return DefineLayer(GameLayers::TrafficCarVolume, layers); }

}  // namespace game
