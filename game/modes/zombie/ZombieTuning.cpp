// Loading and caching of the zombie tuning; a file is checked whole before use, so a bad
// value never mixes with good ones.
#include "game/modes/zombie/ZombieTuning.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/JsonFile.h"
#include "engine/platform/Application.h"

namespace {
// The one slot behind Get, Set and ResetCached. A null pointer means nothing is loaded yet, and
// the next Get reads the file.
std::unique_ptr<ZombieTuning>& Cached() {
    static std::unique_ptr<ZombieTuning> c;
    return c;
}

// Held as a double so that a parsed number can be compared with the float limits before it is
// narrowed.
constexpr double kFloatMax = std::numeric_limits<float>::max();

// A missing key counts as success and leaves `out` as it was, which in Parse means the built-in
// list. The values are gathered in a local vector first, so a bad entry halfway through leaves
// `out` untouched.
bool ReadList(const nlohmann::json& j, const char* key, std::vector<float>& out, std::string& error) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_array() || it->empty()) {
        error = std::string(key) + " is not a list of numbers";
        return false;
    }
    std::vector<float> v;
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
bool IntervalOk(float v, float lo, bool zeroAllowed) { return (zeroAllowed && v == 0.0f) || (v >= lo && v <= 120.0f); }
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
    t.speedBounds = {35.0f, 60.0f, 100.0f, 150.0f, 200.0f};
    t.triggerDistances = {30.0f, 50.0f, 60.0f, 70.0f, 80.0f};
    return t;
}

// Works on a copy of the defaults and writes `out` only at the very end, so on failure the
// caller's value is unchanged and `error` says why.
bool ZombieTuning::Parse(const std::string& jsonText, ZombieTuning& out, std::string& error) {
    const std::optional<nlohmann::json> parsed = rv::JsonFile::ParseObject(jsonText, error);
    if (!parsed) return false;
    const nlohmann::json& j = *parsed;
    ZombieTuning t = Defaults();
    if (j.contains("stages")) {
        if (!j["stages"].is_array() || j["stages"].empty()) {
            error = "stages is not a list of stages";
            return false;
        }
        // A stages list in the file replaces the built-in one as a whole; the two are never
        // merged.
        t.stages.clear();
        for (const auto& s : j["stages"]) {
            if (!s.is_object()) {
                error = "a stage is not an object";
                return false;
            }
            Stage st;
            if (!rv::JsonFile::ReadNumber(s, "fromMetres", 0.0f, 1e7f, st.fromMetres, error) ||
                !rv::JsonFile::ReadNumber(s, "zombieEvery", 0.2f, 60.0f, st.zombieEvery, error) ||
                !rv::JsonFile::ReadNumber(s, "carEvery", 0.0f, 120.0f, st.carEvery, error) ||
                !rv::JsonFile::ReadNumber(s, "explosionEvery", 0.0f, 120.0f, st.explosionEvery, error))
                return false;
            // The range 0..120 above has to let 0 through because it means none, so the gap
            // between 0 and 0.5 is refused here: 0 and 0.5 pass, 0.3 does not.
            if (!IntervalOk(st.carEvery, 0.5f, true) || !IntervalOk(st.explosionEvery, 0.5f, true)) {
                error = "a stage's carEvery or explosionEvery is below 0.5 s";
                return false;
            }
            // Two stages at the same distance are refused as well. StageAt keeps the last match as
            // it walks the list, so it needs this order.
            if (!t.stages.empty() && st.fromMetres <= t.stages.back().fromMetres) {
                error = "stages do not rise in fromMetres";
                return false;
            }
            t.stages.push_back(st);
        }
        // Guarantees that a run has a stage from its first metre.
        if (t.stages.front().fromMetres != 0.0f) {
            error = "the first stage does not start at 0 m";
            return false;
        }
    }
    if (!rv::JsonFile::ReadNumber(j, "ringStartDelay", 0.0f, 60.0f, t.ringStartDelay, error) ||
        !rv::JsonFile::ReadNumber(j, "roadsideStartDistance", 0.0f, 500.0f, t.roadsideStartDistance, error) ||
        !rv::JsonFile::ReadNumber(j, "walkSpeed", 0.0f, 10.0f, t.walkSpeed, error) ||
        !rv::JsonFile::ReadNumber(j, "runSpeed", 0.0f, 20.0f, t.runSpeed, error) ||
        !rv::JsonFile::ReadNumber(j, "deadBodyForce", 0.0f, 2000.0f, t.deadBodyForce, error) ||
        !ReadList(j, "speedBounds", t.speedBounds, error) || !ReadList(j, "triggerDistances", t.triggerDistances, error))
        return false;
    // TriggerDistance uses one index for both lists. A file that gives only one of them is
    // compared with the built-in five entries of the other, so changing the count means giving
    // both.
    if (t.speedBounds.size() != t.triggerDistances.size()) {
        error = "speedBounds and triggerDistances differ in length";
        return false;
    }
    for (size_t i = 0; i < t.speedBounds.size(); ++i) {
        if (i > 0 && t.speedBounds[i] <= t.speedBounds[i - 1]) {
            error = "speedBounds do not rise";
            return false;
        }
        // Written as a negated range test so that a NaN, which fails every comparison, would be
        // refused too.
        if (!(t.triggerDistances[i] > 0.0f && t.triggerDistances[i] <= 500.0f)) {
            error = "a trigger distance is outside 0..500 m";
            return false;
        }
    }
    out = std::move(t);
    return true;
}

ZombieTuning ZombieTuning::LoadFile(const std::string& path) {
    return rv::JsonFile::Load(path, "ZombieTuning", &ZombieTuning::Parse, Defaults(), "the built-in values");
}

// The reference points into the cached object, so it is dead after the next Set or ResetCached;
// copy the tuning to keep it longer.
const ZombieTuning& ZombieTuning::Get() {
    auto& c = Cached();
    if (!c) c = std::make_unique<ZombieTuning>(LoadFile(rv::Application::dataPath() + "/zombie/ZombieTuning.json"));
    return *c;
}

// Stores a copy without running Parse's checks, so the caller must keep the stages and bounds
// rising and the two lists equal in length.
void ZombieTuning::Set(const ZombieTuning& t) { Cached() = std::make_unique<ZombieTuning>(t); }
void ZombieTuning::ResetCached() { Cached().reset(); }

// With the built-in stages, 1500 m passes 0, 500 and 1200 and stops short of 2000, so the 1200 m
// stage applies, with a zombie every 1.5 s. A distance below the first stage still gets the first
// one.
const ZombieTuning::Stage& ZombieTuning::StageAt(float metres) const {
    // Static because the method returns a reference, which must outlive the call even when there
    // are no stages.
    static const Stage kFallback;
    if (stages.empty()) return kFallback;
    const Stage* s = &stages.front();
    for (const Stage& st : stages)
        if (st.fromMetres <= metres) s = &st;
    return *s;
}

// With the built-in lists, 45 km/h is above 35 and below 60, so it gives 50 m. Both comparisons
// are strict, so exactly 60 km/h matches no band and returns `current`, as does anything from 200
// km/h up.
float ZombieTuning::TriggerDistance(float speedKmh, float current) const {
    for (size_t i = 0; i < speedBounds.size(); ++i) {
        // The first band has no lower bound, so a standing car falls into it.
        const bool above = i == 0 || speedKmh > speedBounds[i - 1];
        if (above && speedKmh < speedBounds[i]) return triggerDistances[i];
    }
    return current;
}
