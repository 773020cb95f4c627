// Loading and caching of the heading assist's tuning; a file is checked whole before use.
#include "game/traffic/HeadingAssist.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace {
std::optional<HeadingAssist>& Cached() {
    static std::optional<HeadingAssist> cached;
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

// e^-5 < 1%: five time constants fit in the settle time.
constexpr float kTimeConstantsToSettle = 5.0f;
}  // namespace

float HeadingAssist::TurnBackRate(float yawRad) const {
    const float tau = settleSeconds / kTimeConstantsToSettle;
    const float maxRate = glm::radians(maxTurnRateDeg);
    return std::clamp(-yawRad / tau, -maxRate, maxRate);
}

bool HeadingAssist::Parse(const std::string& jsonText, HeadingAssist& out, std::string& error) {
    nlohmann::json j = nlohmann::json::parse(jsonText, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
        return false;
    }
    HeadingAssist a = Defaults();
    if (j.contains("enabled")) {
        if (!j["enabled"].is_boolean()) {
            error = "enabled is not true or false";
            return false;
        }
        a.enabled = j["enabled"].get<bool>();
    }
    if (!ReadFloat(j, "settleSeconds", 0.1f, 2.0f, a.settleSeconds, error) ||
        !ReadFloat(j, "releaseDeadZone", 0.0f, 0.5f, a.releaseDeadZone, error) ||
        !ReadFloat(j, "maxTurnRateDeg", 10.0f, 720.0f, a.maxTurnRateDeg, error) ||
        !ReadFloat(j, "minSpeedKmh", 0.0f, 200.0f, a.minSpeedKmh, error))
        return false;
    out = a;
    return true;
}

HeadingAssist HeadingAssist::LoadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        rv::Log::Warn("HeadingAssist: cannot read {}; using the built-in values", path);
        return Defaults();
    }
    std::stringstream ss;
    ss << in.rdbuf();
    HeadingAssist a;
    std::string error;
    if (!Parse(ss.str(), a, error)) {
        rv::Log::Error("HeadingAssist: {} is bad ({}); using the built-in values", path, error);
        return Defaults();
    }
    return a;
}

const HeadingAssist& HeadingAssist::Get() {
    auto& c = Cached();
    if (!c) c = LoadFile(rv::Application::dataPath() + "/highway/HeadingAssist.json");
    return *c;
}

void HeadingAssist::Set(const HeadingAssist& a) { Cached() = a; }
void HeadingAssist::ResetCached() { Cached().reset(); }
