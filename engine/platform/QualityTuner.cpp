// Stepping the quality level down by measured frame times.
#include "engine/platform/QualityTuner.h"

#include <algorithm>
#include <cmath>

namespace rv {

// Clears every counter, so a tuner can be restarted. With no level below or above to move to,
// running_ stays false and AddFrame ignores all frames.
void QualityTuner::Start(int level, const Options& options) {
    options_ = options;
    level_ = level;
    steps_ = 0;
    running_ = level_ > options_.floorLevel || options_.ceilingLevel > level_;  // somewhere to go
    probing_ = false;
    goodMs_ = 0;
    goodFrames_ = 0;
    settle_ = options_.settleSeconds;
    windowTime_ = 0;
    windowFrames_ = 0;
    goodTime_ = 0;
}

// Returns true when the level changed or tuning ended, so the caller should read the state again;
// false while still measuring.
bool QualityTuner::AddFrame(float ms) {
    if (!running_ || !std::isfinite(ms) || ms <= 0.0f) return false;
    const float s = ms / 1000.0f;
    // Frames right after a start or level change are dropped, including the one that brings the
    // countdown to zero.
    if (settle_ > 0.0f) {
        settle_ -= s;
        return false;
    }
    windowTime_ += s;
    ++windowFrames_;
    if (windowTime_ < options_.windowSeconds) return false;
    const float meanMs = windowTime_ * 1000.0f / static_cast<float>(windowFrames_);
    const float window = windowTime_;
    const int frames = windowFrames_;
    windowTime_ = 0;
    windowFrames_ = 0;
    // With a 16 ms budget and slack 1.25, a window misses above a 20 ms mean.
    const bool miss = meanMs > options_.budgetMs * options_.slack;
    if (miss && probing_) {  // the level above costs too much: back to the one that held
        level_ = probeFrom_;
        probing_ = false;
        running_ = false;
        return true;
    }
    if (miss && level_ <= options_.floorLevel) {  // nowhere lower: keep it
        running_ = false;
        return true;
    }
    if (miss) {
        const int slow = level_;
        --level_;
        while (level_ > options_.floorLevel && options_.sameLook && options_.sameLook(level_, slow)) --level_;
        ++steps_;
        goodTime_ = 0;
        goodMs_ = 0;
        goodFrames_ = 0;
        settle_ = options_.settleSeconds;
        if (level_ <= options_.floorLevel) running_ = false;
        return true;
    }
    goodTime_ += window;
    // Weighted by frame count: 100 frames at 10 ms and 50 at 20 ms average 13.3 ms, not 15.
    goodMs_ += static_cast<double>(meanMs) * frames;
    goodFrames_ += frames;
    if (goodTime_ < options_.measureSeconds) return false;
    const double goodMean = goodMs_ / std::max(goodFrames_, 1);
    goodTime_ = 0;
    goodMs_ = 0;
    goodFrames_ = 0;
    // Headroom at a level that never had to step down: try the next one that draws differently.
    int up = level_ + 1;
    while (up < options_.ceilingLevel && options_.sameLook && options_.sameLook(up, level_)) ++up;
    // Any earlier step down rules out probing, so the level cannot swing back and forth. A probe
    // that holds comes through here again and may climb further.
    if (steps_ == 0 && up <= options_.ceilingLevel && goodMean < options_.budgetMs * options_.upHeadroom) {
        probeFrom_ = level_;
        level_ = up;
        probing_ = true;
        settle_ = options_.settleSeconds;
        return true;
    }
    probing_ = false;
    running_ = false;
    return true;
}

}  // namespace rv
