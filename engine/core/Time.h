// Game time and real time. Frame time is scaled by the time scale and capped; physics runs in
// fixed steps of 0.02 s of game time, so at time scale 0 no step runs and at 1e-5 almost none.
#pragma once
#include <cstdint>

namespace rv {

class Time {
public:
    static float DeltaTime();          // scaled, capped (s); inside a fixed step: the fixed step
    static float UnscaledDeltaTime();  // real frame time (s)
    static float SmoothDeltaTime();    // scaled frame time averaged over recent frames (s)
    static float FixedDeltaTime();     // 0.02 s of game time
    static float TimeScale();
    static void SetTimeScale(float scale);  // negative values are clamped to 0
    static double GameTime();               // scaled seconds since start
    static double UnscaledTime();           // real seconds since start
    static double RealtimeSinceStartup();
    static double TimeSinceLevelLoad();  // scaled seconds since the active scene loaded
    static float MaximumDeltaTime();     // cap of one frame's scaled time (s)
    static void SetMaximumDeltaTime(float s);
    static int64_t FrameCount();
    static bool InFixedStep();

    // Engine side: advance by one frame of real time; returns the scaled delta.
    static void BeginFrame(double realDelta);
    static void EnterFixedStep(bool inside);
    static void MarkLevelLoaded();
    static void Reset();
};

}  // namespace rv
