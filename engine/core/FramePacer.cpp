// Frame pacing. Due times advance by whole intervals from the last due time, so small
// oversleeps do not pile up into a slower rate; a frame that ran more than an interval
// late starts a fresh cadence instead of being followed by a burst of catch-up frames.
#include "engine/core/FramePacer.h"

#include <algorithm>

namespace rv {

FramePacer::FramePacer(Clock clock, Wait wait, FramePacerOptions options)
    : clock_(std::move(clock)), wait_(std::move(wait)), options_(options) {
    SetTargetFps(options_.targetFps);
}

void FramePacer::SetTargetFps(double fps) { options_.targetFps = fps >= 1 ? fps : 60; }

double FramePacer::Interval(const FramePacerState& s) const {
    if (s.hidden) return 1.0 / options_.hiddenFps;
    if (s.idle) return 1.0 / options_.idleFps;
    return 1.0 / options_.targetFps;
}

PacedFrame FramePacer::Next(const FramePacerState& s) {
    const double active = 1.0 / options_.targetFps;
    const double interval = Interval(s);
    PacedFrame f;
    if (!started_) {
        started_ = true;
        const double now = clock_();
        lastStart_ = now;
        due_ = now + interval;
        holdUntil_ = now + options_.drawHoldSeconds;
        wasIdle_ = s.idle, wasHidden_ = s.hidden;
        f.delta = active;
        f.draw = !s.hidden;
        return f;
    }
    // Leaving idle or hidden: the next frame is due one active interval after the last.
    if ((wasIdle_ && !s.idle) || (wasHidden_ && !s.hidden)) due_ = std::min(due_, lastStart_ + active);
    double now = clock_();
    bool woken = false;
    if (now < due_) {
        const bool slow = interval > active;
        if (wait_(due_ - now, slow)) {
            // Input during a slow wait: answer it soon, but never faster than the active rate.
            woken = true;
            now = clock_();
            const double soonest = lastStart_ + active;
            if (now < soonest) wait_(soonest - now, false);
        }
        now = clock_();
    }
    if (woken || now > due_ + interval) due_ = now + interval;
    else due_ += interval;
    f.delta = std::clamp(now - lastStart_, 0.0, options_.maxDelta);
    lastStart_ = now;

    const bool enteredIdle = s.idle && !wasIdle_;
    const bool shown = wasHidden_ && !s.hidden;
    if (s.activity || enteredIdle || shown) holdUntil_ = now + options_.drawHoldSeconds;
    wasIdle_ = s.idle, wasHidden_ = s.hidden;
    if (s.hidden) f.draw = false;
    else if (!s.idle) f.draw = true;
    else f.draw = now < holdUntil_;
    return f;
}

}  // namespace rv
