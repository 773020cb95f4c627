// Paces a windowed frame loop: waits until the next frame is due at the target rate (the
// display's, or the game's target frame rate), and slows down while the game is idle
// (paused: time nearly stopped) or hidden (minimised, in the background). Idle frames are
// drawn only for a short hold after something happened (input, a resize, entering idle),
// so a still pause panel costs almost nothing; hidden frames are never drawn.
//
// Software GL under Xvfb ignores vsync, so the loop cannot rely on the swap to block.
// Time and waiting are injected: the game passes the steady clock and an event wait that
// returns early when input arrives; tests pass a fake clock that the wait advances.
// Headless runs do not use a pacer at all (every frame is 1/60 s, no sleeping).
#pragma once
#include <functional>

namespace rv {

struct FramePacerOptions {
    double targetFps = 60;         // active frames per second
    double idleFps = 10;           // paused: logic ticks per second (input wakes the wait)
    double hiddenFps = 4;          // minimised / background
    double drawHoldSeconds = 0.5;  // idle frames keep drawing this long after activity
    double maxDelta = 0.1;         // longest frame time handed to the engine (s)
};

struct FramePacerState {
    bool idle = false;      // the game is paused (time scale near 0)
    bool hidden = false;    // nothing of the window can be seen
    bool activity = false;  // input arrived or the window changed since the last frame
};

struct PacedFrame {
    double delta = 0;  // real seconds since the last frame's start, capped
    bool draw = true;  // render this frame
};

class FramePacer {
public:
    using Clock = std::function<double()>;  // monotonic seconds
    // Waits about `seconds`; with `wakeOnInput` it may return early (true) when input is
    // pending. Returns whether it was woken early.
    using Wait = std::function<bool(double seconds, bool wakeOnInput)>;

    FramePacer(Clock clock, Wait wait, FramePacerOptions options = {});

    // Target frame rate; values below 1 (unknown display rate, no target) mean 60.
    void SetTargetFps(double fps);
    double targetFps() const { return options_.targetFps; }
    const FramePacerOptions& options() const { return options_; }

    // Called before each frame: waits until it is due, then says how long the last one was
    // and whether to draw this one.
    PacedFrame Next(const FramePacerState& state);

private:
    double Interval(const FramePacerState& s) const;

    Clock clock_;
    Wait wait_;
    FramePacerOptions options_;
    bool started_ = false;
    double lastStart_ = 0;  // clock time the last frame began
    double due_ = 0;        // clock time the next frame is due
    double holdUntil_ = 0;  // idle frames are drawn until then
    bool wasIdle_ = false, wasHidden_ = false;
};

}  // namespace rv
