// Loading and caching of the heading assist's tuning; a file is checked whole before use.
#include "game/traffic/HeadingAssist.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/JsonFile.h"
#include "engine/platform/Application.h"

namespace {
std::optional<HeadingAssist>& Cached() {
    static std::optional<HeadingAssist> cached;
    return cached;
}

// The file's own wording of a fault ("<key> is not a number in lo..hi"), kept for its readers.
bool ReadFloat(const nlohmann::json& j, const char* key, float lo, float hi, float& out, std::string& error) {
    std::string why;
    if (rv::JsonFile::ReadNumber(j, key, lo, hi, out, why)) return true;
    error = fmt::format("{} is not a number in {}..{}", key, lo, hi);
    return false;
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
    const std::optional<nlohmann::json> parsed = rv::JsonFile::ParseObject(jsonText, error);
    if (!parsed) return false;
    const nlohmann::json& j = *parsed;
    HeadingAssist a = Defaults();
    if (!rv::JsonFile::ReadBool(j, "enabled", a.enabled, error) ||
        !ReadFloat(j, "settleSeconds", 0.1f, 2.0f, a.settleSeconds, error) ||
        !ReadFloat(j, "releaseDeadZone", 0.0f, 0.5f, a.releaseDeadZone, error) ||
        !ReadFloat(j, "maxTurnRateDeg", 10.0f, 720.0f, a.maxTurnRateDeg, error) ||
        !ReadFloat(j, "minSpeedKmh", 0.0f, 200.0f, a.minSpeedKmh, error))
        return false;
    out = a;
    return true;
}

HeadingAssist HeadingAssist::LoadFile(const std::string& path) {
    return rv::JsonFile::Load(path, "HeadingAssist", &HeadingAssist::Parse, Defaults(), "the built-in values");
}

const HeadingAssist& HeadingAssist::Get() {
    auto& c = Cached();
    if (!c) c = LoadFile(rv::Application::dataPath() + "/highway/HeadingAssist.json");
    return *c;
}

void HeadingAssist::Set(const HeadingAssist& a) { Cached() = a; }
void HeadingAssist::ResetCached() { Cached().reset(); }
