// Loading and caching of the run's tuning; a file is checked whole before use. The parse
// is a small local one (read, check each range, reject whole) so it can move onto a shared
// JSON loading helper without changing what a file means.
#include "game/core/RunTuning.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace {
std::optional<RunTuning>& Cached() {
    static std::optional<RunTuning> cached;
    return cached;
}

bool ReadFloat(const nlohmann::json& j, const char* key, float lo, float hi, float& out, std::string& error) {
    if (!j.contains(key)) return true;
    const float v = j[key].is_number() ? j[key].get<float>() : std::nanf("");
    if (!(v >= lo && v <= hi)) {
        error = fmt::format("{} is not a number in {}..{}", key, lo, hi);
        return false;
    }
    out = v;
    return true;
}

bool ReadInt(const nlohmann::json& j, const char* key, int lo, int hi, int& out, std::string& error) {
    if (!j.contains(key)) return true;
    const nlohmann::json& v = j[key];
    if (!v.is_number_integer() || v.get<long long>() < lo || v.get<long long>() > hi) {
        error = fmt::format("{} is not a whole number in {}..{}", key, lo, hi);
        return false;
    }
    out = v.get<int>();
    return true;
}
}  // namespace

bool RunTuning::Parse(const std::string& jsonText, RunTuning& out, std::string& error) {
    nlohmann::json j = nlohmann::json::parse(jsonText, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
        return false;
    }
    RunTuning t = Defaults();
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
    std::ifstream in(path);
    if (!in) {
        rv::Log::Warn("RunTuning: cannot read {}; using the built-in values", path);
        return Defaults();
    }
    std::stringstream ss;
    ss << in.rdbuf();
    RunTuning t;
    std::string error;
    if (!Parse(ss.str(), t, error)) {
        rv::Log::Error("RunTuning: {} is bad ({}); using the built-in values", path, error);
        return Defaults();
    }
    return t;
}

const RunTuning& RunTuning::Get() {
    auto& c = Cached();
    if (!c) c = LoadFile(rv::Application::dataPath() + "/highway/RunTuning.json");
    return *c;
}

void RunTuning::Set(const RunTuning& t) { Cached() = t; }
void RunTuning::ResetCached() { Cached().reset(); }
