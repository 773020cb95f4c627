// The SDL event pump: each frame starts the input frame, then drains SDL's queue into the
// input state, the screen and the engine (quit). Without SDL video it only starts the input
// frame, so it is safe in any host; the headless host need not add it at all.
#pragma once
#include <memory>

#include "engine/core/System.h"

namespace rv {

class SdlInput;

class PlatformSystem : public System {
public:
    PlatformSystem();
    ~PlatformSystem() override;
    const char* Name() const override { return "Platform"; }
    void BeginFrame() override;

    bool hasVideo() const { return videoReady_; }
    SdlInput& input() { return *input_; }

private:
    void InitDevices();
    void RefreshScreen();

    std::unique_ptr<SdlInput> input_;
    bool videoReady_ = false;
    int appliedSleepTimeout_ = 0;
};

}  // namespace rv
