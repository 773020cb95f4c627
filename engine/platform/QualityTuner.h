// The automatic quality level: while the first seconds of driving are drawn, the mean frame
// time of each measuring window is compared with the frame budget, and the level steps down
// one at a time while the frames miss it. Frames well inside the budget at the starting
// level try the next level up (up to a ceiling: the costly smooth edges), kept only if it
// meets the budget as well. The tuner is plain logic fed with frame times, so
// its choices can be checked with made-up frames; the render system feeds it real ones.
#pragma once
#include <functional>

namespace rv {

class QualityTuner {
public:
    struct Options {
        float budgetMs = 1000.0f / 60.0f;  // ms a frame may take
        float slack = 1.08f;               // a window misses when its mean exceeds budget x slack
        float settleSeconds = 1.0f;   // frames not counted after a start or a step (new targets, first draws)
        float windowSeconds = 1.0f;   // one measuring window
        float measureSeconds = 6.0f;  // windows that meet the budget before the level is kept
        int floorLevel = 0;           // never below
        int ceilingLevel = -1;        // tried from below when there is headroom; -1: never up
        float upHeadroom = 0.5f;      // ... when the mean frame takes under this share of the budget
        // Two levels that draw the same here (a render scale this machine draws at full
        // size anyway): a step goes on past them at once instead of measuring each.
        std::function<bool(int a, int b)> sameLook;
    };

    // Starts measuring at `level`.
    void Start(int level, const Options& options);
    void Start(int level) { Start(level, Options{}); }
    // One drawn frame that took `ms` (frame to frame). Returns true when the level changed
    // (stepped down) or the tuning finished with this frame.
    bool AddFrame(float ms);
    void Stop() { running_ = false; }

    bool running() const { return running_; }
    int level() const { return level_; }
    int steps() const { return steps_; }       // step-downs since Start
    bool probing() const { return probing_; }  // trying a level above the start

private:
    Options options_;
    bool running_ = false;
    int level_ = 0;
    int steps_ = 0;
    float settle_ = 0;  // s of frames still to ignore
    float windowTime_ = 0;
    int windowFrames_ = 0;
    float goodTime_ = 0;  // s of windows that met the budget at this level
    double goodMs_ = 0;   // their frames' ms, summed
    int goodFrames_ = 0;
    bool probing_ = false;
    int probeFrom_ = 0;  // the level to go back to when a probe misses
};

}  // namespace rv
