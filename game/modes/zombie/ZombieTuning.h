// Zombie mode tuning a designer edits in <assets>/zombie/ZombieTuning.json: the spawning
// rhythm (stages by distance driven, each faster than the last), the roadside zombies'
// trigger distances by speed, walking and running speeds and the dead body's throw. A
// missing or bad file gives one log line and the built-in values below.
//
// File shape: { "stages": [ {"fromMetres": 0, "zombieEvery": 2.5, "carEvery": 9,
//                            "explosionEvery": 14}, ... ],
//               "ringStartDelay": 1.0, "roadsideStartDistance": 60,
//               "speedBounds": [35, 60, 100, 150, 200], "triggerDistances": [30, 50, 60, 70, 80],
//               "walkSpeed": 1.1, "runSpeed": 6.0, "deadBodyForce": 120 }
#pragma once
#include <string>
#include <vector>

namespace rv {
template <class T>
class TuningFile;
}

namespace game {

struct ZombieTuning {
    // From `fromMetres` driven on, one ZombieCreating every `zombieEvery` s, one CreateCars
    // every `carEvery` s and one explosion every `explosionEvery` s (0: none).
    struct Stage {
        float fromMetres = 0.0f;       // metres from the spawn point, >= 0, rising
        float zombieEvery = 2.5f;      // seconds, 0.2..60
        float carEvery = 9.0f;         // seconds, 0 (none) or 0.5..120
        float explosionEvery = 14.0f;  // seconds, 0 (none) or 0.5..120
    };
    std::vector<Stage> stages;
    float ringStartDelay = 1.0f;          // s after the controller knows the player, before CreateLeft
    float roadsideStartDistance = 60.0f;  // m: a roadside zombie's playerDistance before any speed
    // Speed s (dashboard km/h): s < speedBounds[0] gives triggerDistances[0]; strictly between
    // speedBounds[i-1] and speedBounds[i] gives triggerDistances[i]; any other speed keeps the
    // distance chosen last.
    std::vector<float> speedBounds;
    std::vector<float> triggerDistances;  // metres, > 0
    float walkSpeed = 1.1f;               // walking zombie, m/s, 0..10
    float runSpeed = 6.0f;                // roadside zombie lunging at the car, m/s, 0..20
    float deadBodyForce = 120.0f;         // DeadZombie.Force, impulse N s, 0..2000

    static ZombieTuning Defaults();
    static bool Parse(const std::string& jsonText, ZombieTuning& out, std::string& error);
    static ZombieTuning LoadFile(const std::string& path);
    static const ZombieTuning& Get();  // <assets>/zombie/ZombieTuning.json, read on first use
    static void Set(const ZombieTuning& t);
    static void ResetCached();
    static const rv::TuningFile<ZombieTuning>& Table();  // the file's keys, ranges and descriptions

    // The stage in force after `metres` driven (the last whose fromMetres <= metres).
    const Stage& StageAt(float metres) const;
    // The trigger distance for `speedKmh`, or `current` when the speed picks none.
    float TriggerDistance(float speedKmh, float current) const;
};

}  // namespace game
