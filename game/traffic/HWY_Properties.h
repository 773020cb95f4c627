// The highway's shared settings ("HWY_Properties"): the run's time scale, the near-miss
// speed threshold, the effect clips and the traffic car layer. Read from
// <assets>/highway/HWY_Properties.json on first use and cached; a missing or bad file is
// logged and gives the built-in values below, so a run always has working settings.
//
// File shape: { "timeScale": 1.0, "minimumSpeedForOverSpeed": 60,
//               "nearMissAudioClip": "NearMiss", "earnedCoin": "Coin", "CrashSound": "Crash",
//               "deathSound": "Death", "trafficCarsLayer": "TrafficCar",
//               "layers": { "TrafficCar": 8, "TrafficCarVolume": 9 } }
// Every field is optional; a value of the wrong type or out of range rejects the whole file.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "game/core/GameTags.h"

namespace rv {
template <class T>
class TuningFile;
class AudioClip;
}  // namespace rv

namespace game {

struct HWY_Properties {
    float timeScale = 1.0f;                  // game time scale for a traffic run, 0.05..4
    float minimumSpeedForOverSpeed = 60.0f;  // km/h: near misses count strictly above this, 0..400
    std::string trafficCarsLayer = GameLayers::TrafficCar;  // layer name of the traffic cars
    // Clip names (GameSounds names) and the clips they resolve to when loaded through Get().
    std::string nearMissAudioClipName = "NearMiss";
    std::string earnedCoinName = "Coin";
    std::string CrashSoundName = "Crash";
    std::string deathSoundName = "Death";
    std::shared_ptr<rv::AudioClip> nearMissAudioClip, earnedCoin, CrashSound, deathSound;
    // Layer indices (0..31) the traffic layers are defined at when the game has not named them.
    std::map<std::string, int> layers{{GameLayers::TrafficCar, 8}, {GameLayers::TrafficCarVolume, 9}};

    // Parses a file's text; false with a reason on bad data (`out` is then untouched).
    static bool Parse(const std::string& jsonText, HWY_Properties& out, std::string& error);
    // Reads a file; a missing or bad file gives the defaults and a log line.
    static HWY_Properties LoadFile(const std::string& path);
    // The game's properties: loaded on first use (clips resolved, layers defined), cached.
    static const HWY_Properties& Get();
    static void Set(const HWY_Properties& p);              // tests, tools (clips resolved, layers defined)
    static void ResetCached();                             // read the file again next time
    static const rv::TuningFile<HWY_Properties>& Table();  // the file's keys, ranges and descriptions
    // Names the traffic layers (layers already named keep their index) and resolves the clips.
    void Prepare();
    // The layer of the traffic cars (defined on demand), -1 only if no index is free.
    int TrafficLayer() const;
    int TrafficVolumeLayer() const;
};

}  // namespace game
