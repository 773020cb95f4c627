// An engine service with frame hooks (input, physics, rendering, audio). The frame loop in
// Engine.cpp calls the hooks of every registered system at fixed points of the frame.
#pragma once

namespace rv {

class System {
public:
    virtual ~System() = default;
    virtual const char* Name() const = 0;
    virtual void BeginFrame() {}                    // poll devices, update input state
    virtual void BeginFixedSteps() {}               // before the first fixed step of a frame that has any
    virtual void FixedStep(float /*dt*/) {}         // simulate one physics step and report contacts
    virtual void EndFixedSteps(float /*alpha*/) {}  // after the steps: interpolation factor 0..1
    virtual void Render() {}                        // draw, mix sound
    virtual void EndFrame() {}                      // after destruction and scene loads
    virtual void OnSceneUnloading() {}
};

}  // namespace rv
