// Loading and caching of the run's tuning; a file is checked whole before use (read, check
// each range, reject whole through rv::JsonFile).
#include "game/core/RunTuning.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/JsonFile.h"
#include "engine/platform/Application.h"

namespace {
// The cache is a function-local static, built on the first call, so static initialisers elsewhere
// can reach it in any order. An empty optional means nothing is loaded or set yet.
std::optional<RunTuning>& Cached() {
    static std::optional<RunTuning> cached;
    return cached;
}

// The file's own wording of a fault ("<key> is not a (whole) number in lo..hi"), kept for its
// readers.
bool ReadFloat(const nlohmann::json& j, const char* key, float lo, float hi, float& out, std::string& error) {
    std::string why;
    // The helper's own message lands in why and is dropped; error is written only on failure.
    if (rv::JsonFile::ReadNumber(j, key, lo, hi, out, why)) return true;
    error = fmt::format("{} is not a number in {}..{}", key, lo, hi);
    return false;
}

bool ReadInt(const nlohmann::json& j, const char* key, int lo, int hi, int& out, std::string& error) {
    std::string why;
    if (rv::JsonFile::ReadInt(j, key, lo, hi, out, why)) return true;
    error = fmt::format("{} is not a whole number in {}..{}", key, lo, hi);
    return false;
}
}  // namespace

bool RunTuning::Parse(const std::string& jsonText, RunTuning& out, std::string& error) {
    const std::optional<nlohmann::json> parsed = rv::JsonFile::ParseObject(jsonText, error);
    if (!parsed) return false;
    const nlohmann::json& j = *parsed;
    // Values are read into a local copy that starts from the built-in ones, so out stays untouched
    // when a later key fails.
    RunTuning t = Defaults();
    // The chain stops at the first key that fails, and error names that one. With "coinValue":
    // 2000 it reads "coinValue is not a whole number in 0..1000", and no further key is looked at.
    if (!ReadInt(j, "coinValue", 0, 1000, t.coinValue, error) ||
        !ReadInt(j, "nearMissValue", 0, 10000, t.nearMissValue, error) ||
        !ReadInt(j, "reviveChances", 0, 10, t.reviveChances, error) ||
        !ReadFloat(j, "reviveOfferDelay", 0.0f, 10.0f, t.reviveOfferDelay, error) ||
        !ReadFloat(j, "reviveOfferSeconds", 0.5f, 30.0f, t.reviveOfferSeconds, error) ||
        !ReadFloat(j, "reviveFillStepSeconds", 0.01f, 1.0f, t.reviveFillStepSeconds, error) ||
        !ReadFloat(j, "reviveFillStep", 0.001f, 1.0f, t.reviveFillStep, error) ||
        !ReadFloat(j, "errorDialogSeconds", 0.0f, 10.0f, t.errorDialogSeconds, error) ||
        !ReadFloat(j, "runEndDelay", 0.0f, 10.0f, t.runEndDelay, error) ||
        !ReadFloat(j, "vrRetryDelay", 0.0f, 10.0f, t.vrRetryDelay, error) ||
        !ReadInt(j, "rateUsCadence", 1, 100, t.rateUsCadence, error) ||
        !ReadFloat(j, "magnetSeconds", 0.0f, 60.0f, t.magnetSeconds, error) ||
        !ReadFloat(j, "enableControllerDelay", 0.0f, 10.0f, t.enableControllerDelay, error) ||
        !ReadFloat(j, "trafficStartKmh", 0.0f, 300.0f, t.trafficStartKmh, error) ||
        !ReadFloat(j, "straightenKmh", 0.0f, 300.0f, t.straightenKmh, error) ||
        !ReadFloat(j, "autoRunKmh", 0.0f, 300.0f, t.autoRunKmh, error) ||
        !ReadFloat(j, "autoRunSpeed", 0.0f, 50.0f, t.autoRunSpeed, error))
        return false;
    out = t;
    return true;
}

RunTuning RunTuning::LoadFile(const std::string& path) {
    return rv::JsonFile::Load(path, "RunTuning", &RunTuning::Parse, Defaults(), "the built-in values");
}

const RunTuning& RunTuning::Get() {
    auto& c = Cached();
    // Whatever LoadFile() returns is cached, the built-in values after a rejected file included,
    // so a bad file is not read again on every call.
    if (!c) c = LoadFile(rv::Application::dataPath() + "/highway/RunTuning.json");
    return *c;
}

// Takes the values as given, without Parse()'s range checks. Called before the first Get(), it
// keeps the file from being read.
void RunTuning::Set(const RunTuning& t) { Cached() = t; }
// Destroys the cached object, so a reference obtained from Get() earlier must not be used
// afterwards; the next Get() loads the file again.
void RunTuning::ResetCached() { Cached().reset(); }
