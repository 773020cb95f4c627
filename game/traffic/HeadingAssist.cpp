// The heading assist's tuning file as one table of keys (checked whole before use), and the
// turn back.
#include "game/traffic/HeadingAssist.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

#include "engine/core/TuningFile.h"
#include "engine/platform/Application.h"

namespace game {

namespace {
// e^-5 < 1%: five time constants fit in the settle time.
constexpr float kTimeConstantsToSettle = 5.0f;
}  // namespace

float HeadingAssist::TurnBackRate(float yawRad) const {
    const float tau = settleSeconds / kTimeConstantsToSettle;
    const float maxRate = glm::radians(maxTurnRateDeg);
    return std::clamp(-yawRad / tau, -maxRate, maxRate);
}

const rv::TuningFile<HeadingAssist>& HeadingAssist::Table() {
    static const rv::TuningFile<HeadingAssist> table = [] {
        rv::TuningFile<HeadingAssist> t("HeadingAssist", "highway/HeadingAssist.json",
                                        &HeadingAssist::Defaults);
        // The file's own wording of a fault ("<key> is not a number in lo..hi"), kept for its readers.
        t.wording = rv::TuningWording::Range;
        t.Add("enabled", &HeadingAssist::enabled,
              "turn the let-go car back parallel to the road (phone play)")
            .Add("settleSeconds", &HeadingAssist::settleSeconds, 0.1f, 2.0f,
                 "s from let-go to parallel with the road")
            .Add("releaseDeadZone", &HeadingAssist::releaseDeadZone, 0.0f, 0.5f,
                 "|steering| (0..1) at or under this counts as let go")
            .Add("maxTurnRateDeg", &HeadingAssist::maxTurnRateDeg, 10.0f, 720.0f,
                 "fastest turn back, degrees per second")
            .Add("minSpeedKmh", &HeadingAssist::minSpeedKmh, 0.0f, 200.0f, "km/h: no assist below this");
        return t;
    }();
    return table;
}

bool HeadingAssist::Parse(const std::string& jsonText, HeadingAssist& out, std::string& error) {
    return Table().Parse(jsonText, out, error);
}
HeadingAssist HeadingAssist::LoadFile(const std::string& path) { return Table().LoadFile(path); }
const HeadingAssist& HeadingAssist::Get() { return Table().Get(rv::Application::dataPath()); }
void HeadingAssist::Set(const HeadingAssist& a) { Table().Set(a); }
void HeadingAssist::ResetCached() { Table().ResetCached(); }

}  // namespace game
