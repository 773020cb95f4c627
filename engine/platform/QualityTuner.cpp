// Stepping the quality level down by measured frame times.
#include "engine/platform/QualityTuner.h"

#include <algorithm>
#include <cmath>

namespace rv {

void QualityTuner::Start(int level, const Options& options) {
    options_ = options;
    level_ = level;
    steps_ = 0;
    running_ = level_ > options_.floorLevel;  // nothing to step down to
    settle_ = options_.settleSeconds;
    windowTime_ = 0;
    windowFrames_ = 0;
    goodTime_ = 0;
}

bool QualityTuner::AddFrame(float ms) {
    if (!running_ || !std::isfinite(ms) || ms <= 0.0f) return false;
    const float s = ms / 1000.0f;
    if (settle_ > 0.0f) {
        settle_ -= s;
        return false;
    }
    windowTime_ += s;
    ++windowFrames_;
    if (windowTime_ < options_.windowSeconds) return false;
    const float meanMs = windowTime_ * 1000.0f / static_cast<float>(windowFrames_);
    const float window = windowTime_;
    windowTime_ = 0;
    windowFrames_ = 0;
    if (meanMs > options_.budgetMs * options_.slack) {
        const int slow = level_;
        --level_;
        while (level_ > options_.floorLevel && options_.sameLook && options_.sameLook(level_, slow)) --level_;
        ++steps_;
        goodTime_ = 0;
        settle_ = options_.settleSeconds;
        if (level_ <= options_.floorLevel) running_ = false;
        return true;
    }
    goodTime_ += window;
    if (goodTime_ >= options_.measureSeconds) {
        running_ = false;
        return true;
    }
    return false;
}

}  // namespace rv
