// The zombie tuning file as one table of keys; a file is checked whole before use, so a bad
// value never mixes with good ones.
#include "game/modes/zombie/ZombieTuning.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/TuningFile.h"
#include "engine/platform/Application.h"

namespace game {

namespace {
// Reads, checks and serves the tuning of the zombie mode through one shared table that ties each
// key to its reader, its limits and its help text. Readers check a single key and fill the target
// only on success; Validate then checks the rules that span keys. StageAt and TriggerDistance turn
// the checked lists into values for a distance or a speed, and both count on the order these
// checks enforce.
constexpr double kFloatMax = std::numeric_limits<float>::max();

// Values gather in a local list and move to `out` at the end, so a bad entry leaves the caller's
// list untouched. An empty list is refused. The order of the values is not checked here; Validate
// does that for the speed bounds.
bool ReadList(const nlohmann::json& value, const char* key, std::vector<float>& out, std::string& error) {
    const nlohmann::json* it = &value;
    if (!it->is_array() || it->empty()) {
        error = std::string(key) + " is not a list of numbers";
        return false;
    }
    std::vector<float> v;
    // The type test has to come before get<double>, which throws on a value such as a string.
    for (const auto& e : *it) {
        // A number past the float range would not survive the conversion.
        if (!e.is_number() || !rv::JsonFile::InRange(e.get<double>(), -kFloatMax, kFloatMax)) {
            error = std::string(key) + " holds a value that is not a number";
            return false;
        }
        v.push_back(static_cast<float>(std::clamp(e.get<double>(), -kFloatMax, kFloatMax)));
    }
    out = std::move(v);
    return true;
}

// A spawn interval: 0 means "none" where `zeroAllowed`.
bool IntervalOk(float v, float lo, bool zeroAllowed) {
    return (zeroAllowed && v == 0.0f) || (v >= lo && v <= 120.0f);
}
// Like ReadList, writes `out` only after the whole list has passed, so a fault in the last stage
// does not leave half a list behind.
bool ReadStages(const nlohmann::json& value, std::vector<ZombieTuning::Stage>& out, std::string& error) {
    if (!value.is_array() || value.empty()) {
        error = "stages is not a list of stages";
        return false;
    }
    std::vector<ZombieTuning::Stage> stages;
    for (const auto& s : value) {
        if (!s.is_object()) {
            error = "a stage is not an object";
            return false;
        }
        ZombieTuning::Stage st;
        if (!rv::JsonFile::ReadNumber(s, "fromMetres", 0.0f, 1e7f, st.fromMetres, error) ||
            !rv::JsonFile::ReadNumber(s, "zombieEvery", 0.2f, 60.0f, st.zombieEvery, error) ||
            !rv::JsonFile::ReadNumber(s, "carEvery", 0.0f, 120.0f, st.carEvery, error) ||
            !rv::JsonFile::ReadNumber(s, "explosionEvery", 0.0f, 120.0f, st.explosionEvery, error))
            return false;
        // ReadNumber lets through anything from 0 to 120, so this closes the gap between "none"
        // and the shortest interval: 0 and 0.5 pass, 0.3 is refused.
        if (!IntervalOk(st.carEvery, 0.5f, true) || !IntervalOk(st.explosionEvery, 0.5f, true)) {
            error = "a stage's carEvery or explosionEvery is below 0.5 s";
            return false;
        }
        // Strictly rising, so 0, 500, 500 is refused. StageAt takes the last stage that fits, and
        // two equal starts would hide the first of them.
        if (!stages.empty() && st.fromMetres <= stages.back().fromMetres) {
            error = "stages do not rise in fromMetres";
            return false;
        }
        stages.push_back(st);
    }
    // A start at 0 m guarantees that a stage fits from the first metre driven.
    if (stages.front().fromMetres != 0.0f) {
        error = "the first stage does not start at 0 m";
        return false;
    }
    out = std::move(stages);
    return true;
}

std::string ShowList(const std::vector<float>& v) {
    std::string s;
    for (float x : v) s += fmt::format("{}{}", s.empty() ? "" : ", ", x);
    return "[" + s + "]";
}

// Across keys: the two speed lists pair up, the bounds rise and the distances fit.
bool Validate(const ZombieTuning& t, std::string& error) {
    // TriggerDistance uses one index for both lists, so a shorter distance list would be read past
    // its end.
    if (t.speedBounds.size() != t.triggerDistances.size()) {
        error = "speedBounds and triggerDistances differ in length";
        return false;
    }
    for (size_t i = 0; i < t.speedBounds.size(); ++i) {
        // Equal neighbours would leave a band that no speed can fall into.
        if (i > 0 && t.speedBounds[i] <= t.speedBounds[i - 1]) {
            error = "speedBounds do not rise";
            return false;
        }
        // Written as a negated range so that a NaN, which fails every comparison, is refused as
        // well.
        if (!(t.triggerDistances[i] > 0.0f && t.triggerDistances[i] <= 500.0f)) {
            error = "a trigger distance is outside 0..500 m";
            return false;
        }
    }
    return true;
}
}  // namespace

ZombieTuning ZombieTuning::Defaults() {
    ZombieTuning t;
    // The rhythm rises with distance: a zombie every 2.5 s at the start, every 0.9 s
    // after 3 km; cars and explosions follow the same climb.
    t.stages = {{0.0f, 2.5f, 9.0f, 14.0f},
                {500.0f, 2.0f, 8.0f, 12.0f},
                {1200.0f, 1.5f, 6.5f, 10.0f},
                {2000.0f, 1.2f, 5.5f, 8.0f},
                {3000.0f, 0.9f, 4.5f, 6.0f}};
    // Read in pairs: below 35 km/h a roadside zombie starts at 30 m, between 100 and 150 km/h at
    // 70 m.
    t.speedBounds = {35.0f, 60.0f, 100.0f, 150.0f, 200.0f};
    t.triggerDistances = {30.0f, 50.0f, 60.0f, 70.0f, 80.0f};
    return t;
}

// The table is built on first use and lives until the program ends, so the static functions below
// all work on the same one.
const rv::TuningFile<ZombieTuning>& ZombieTuning::Table() {
    static const rv::TuningFile<ZombieTuning> table = [] {
        rv::TuningFile<ZombieTuning> t("ZombieTuning", "zombie/ZombieTuning.json", &ZombieTuning::Defaults);
        t.validate = &Validate;
        // A custom key takes a reader, a function that prints the default, the accepted form as
        // text and a description. The form is text alone: the limits are enforced in ReadStages,
        // so a change to one has to be made in both.
        t.AddCustom(
            "stages",
            [](const nlohmann::json& v, ZombieTuning& z, std::string& e) {
                return ReadStages(v, z.stages, e);
            },
            [](const ZombieTuning& d) { return fmt::format("{} stages", d.stages.size()); },
            "[{\"fromMetres\": 0..1e7 rising from 0, \"zombieEvery\": 0.2..60, \"carEvery\": 0 or 0.5..120, "
            "\"explosionEvery\": 0 or 0.5..120}, ...]",
            "the spawning rhythm by metres driven: s between zombies, traffic cars and explosions (0: none)");
        // Plain numbers need no reader of their own; the two values after the member are its
        // limits.
        t.Add("ringStartDelay", &ZombieTuning::ringStartDelay, 0.0f, 60.0f,
              "s after the zombie controller knows the player, before the first spawn (CreateLeft) and the "
              "stages' rhythm")
            .Add("roadsideStartDistance", &ZombieTuning::roadsideStartDistance, 0.0f, 500.0f,
                 "m: a roadside zombie's trigger distance before any speed is known")
            .Add("walkSpeed", &ZombieTuning::walkSpeed, 0.0f, 10.0f, "walking zombie, m/s")
            .Add("runSpeed", &ZombieTuning::runSpeed, 0.0f, 20.0f, "roadside zombie lunging at the car, m/s")
            .Add("deadBodyForce", &ZombieTuning::deadBodyForce, 0.0f, 2000.0f,
                 "impulse on a hit zombie's body, N s");
        t.AddCustom(
            "speedBounds",
            [](const nlohmann::json& v, ZombieTuning& z, std::string& e) {
                return ReadList(v, "speedBounds", z.speedBounds, e);
            },
            [](const ZombieTuning& d) { return ShowList(d.speedBounds); },
            "[km/h, ...] rising, as many as triggerDistances",
            "dashboard speeds that pick the roadside trigger distance (below the first: the first distance)");
        t.AddCustom(
            "triggerDistances",
            [](const nlohmann::json& v, ZombieTuning& z, std::string& e) {
                return ReadList(v, "triggerDistances", z.triggerDistances, e);
            },
            [](const ZombieTuning& d) { return ShowList(d.triggerDistances); },
            "[m, ...] each above 0 up to 500",
            "m from the car at which a roadside zombie starts its lunge, one per speed bound");
        return t;
    }();
    return table;
}

bool ZombieTuning::Parse(const std::string& jsonText, ZombieTuning& out, std::string& error) {
    return Table().Parse(jsonText, out, error);
}
ZombieTuning ZombieTuning::LoadFile(const std::string& path) { return Table().LoadFile(path); }
const ZombieTuning& ZombieTuning::Get() { return Table().Get(rv::Application::dataPath()); }
void ZombieTuning::Set(const ZombieTuning& t) { Table().Set(t); }
void ZombieTuning::ResetCached() { Table().ResetCached(); }

// Keeps the last stage whose start has been reached: at 1300 m the defaults give the one from 1200
// m, a zombie every 1.5 s. The result refers into `stages`, so it must not be kept past a change
// to that list. The fallback for an empty list is static, so that reference stays valid too.
const ZombieTuning::Stage& ZombieTuning::StageAt(float metres) const {
    static const Stage kFallback;
    if (stages.empty()) return kFallback;
    const Stage* s = &stages.front();
    for (const Stage& st : stages)
        if (st.fromMetres <= metres) s = &st;
    return *s;
}

// Finds the band the speed lies in: with the defaults, 80 km/h is above 60 and below 100 and gives
// 60 m. Both ends are exclusive, so a speed exactly on a bound, like one at or above the last
// bound, returns `current` unchanged. A caller that passes its previous distance therefore keeps
// it there.
float ZombieTuning::TriggerDistance(float speedKmh, float current) const {
    for (size_t i = 0; i < speedBounds.size(); ++i) {
        const bool above = i == 0 || speedKmh > speedBounds[i - 1];
        if (above && speedKmh < speedBounds[i]) return triggerDistances[i];
    }
    return current;
}

}  // namespace game
