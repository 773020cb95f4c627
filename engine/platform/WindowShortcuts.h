// The desktop's window keys: F11 and Alt+Enter toggle borderless full screen. A system of
// its own, after input and the scenario runner, so a scripted key does what a real one
// does and the new size reaches the renderer and the UI in the same frame.
#pragma once
#include "engine/core/System.h"

namespace rv {

class WindowShortcuts : public System {
public:
    const char* Name() const override { return "WindowShortcuts"; }
    void BeginFrame() override;
    // True when this frame's keys ask for the full-screen toggle.
    static bool ToggleRequested();
};

}  // namespace rv
