// The SDL event pump: each frame starts the input frame, then drains SDL's queue into the
// input state, the screen, the engine (quit) and the app events (focus, background,
// devices, low memory). A phone's app lifecycle arrives here too: sent to the background,
// the settings' refused writes get a last try; ended by the system, they are flushed before
// the quit. Without SDL video it only starts the input frame, so it is safe in any host;
// the headless host need not add it at all.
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
    // Input arrived or the window changed (resized, exposed, shown) during this frame's pump.
    bool activity() const { return activity_; }
    // Sleeps up to `seconds`, returning early (true) when an event is waiting.
    bool WaitForInput(double seconds);
    SdlInput& input() { return *input_; }

private:
    void InitDevices();
    void RefreshScreen();
    void HandleWindowEvent(int event);
    void EnterBackground(bool appLifecycle);

    std::unique_ptr<SdlInput> input_;
    bool videoReady_ = false;
    int appliedSleepTimeout_ = 0;
    bool activity_ = false;
};

}  // namespace rv
