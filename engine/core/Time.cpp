/*
 * Keeps the game clock and the real clock in one global state, which BeginFrame advances once per
 * call. The getters only read that state, and EnterFixedStep switches what DeltaTime reports while
 * physics code runs.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace rv {
namespace {
struct TimeState {
    float timeScale = 1.0f;
    float maxDelta = 1.0f / 3.0f;
    float delta = 0, unscaledDelta = 0, smooth = 1.0f / 60.0f;
    double game = 0, unscaled = 0, levelLoadAt = 0;
    int64_t frames = 0;
    bool inFixed = false;
};
TimeState gTime;
constexpr float kFixedStep = 0.02f;
}  // namespace

float Time::DeltaTime() { return gTime.inFixed ? kFixedStep : gTime.delta; }
float Time::UnscaledDeltaTime() { return gTime.unscaledDelta; }
float Time::SmoothDeltaTime() { return gTime.smooth; }
float Time::FixedDeltaTime() { return kFixedStep; }
float Time::TimeScale() { return gTime.timeScale; }
void Time::SetTimeScale(float scale) { gTime.timeScale = std::max(0.0f, scale); }
double Time::GameTime() { return gTime.game; }
double Time::UnscaledTime() { return gTime.unscaled; }
double Time::RealtimeSinceStartup() { return gTime.unscaled; }
double Time::TimeSinceLevelLoad() { return gTime.game - gTime.levelLoadAt; }
float Time::MaximumDeltaTime() { return gTime.maxDelta; }
// The floor keeps a zero or negative cap from stopping game time.
void Time::SetMaximumDeltaTime(float s) { gTime.maxDelta = std::max(0.001f, s); }
int64_t Time::FrameCount() { return gTime.frames; }
bool Time::InFixedStep() { return gTime.inFixed; }

void Time::BeginFrame(double realDelta) {
    realDelta = std::max(0.0, realDelta);
    gTime.unscaledDelta = static_cast<float>(realDelta);
    gTime.unscaled += realDelta;
    // The cap applies to game time only: a long hitch must not launch the physics.
    float scaled = std::min(static_cast<float>(realDelta), gTime.maxDelta) * gTime.timeScale;
    gTime.delta = scaled;
    gTime.game += scaled;
    // Moves a fifth of the way to the new delta: from 0.02, a 0.07 s frame gives 0.03.
    gTime.smooth += (scaled - gTime.smooth) * 0.2f;
    ++gTime.frames;
}
void Time::EnterFixedStep(bool inside) { gTime.inFixed = inside; }
void Time::MarkLevelLoaded() { gTime.levelLoadAt = gTime.game; }
void Time::Reset() { gTime = TimeState{}; }

}  // namespace rv
