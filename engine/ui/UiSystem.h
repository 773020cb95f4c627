// The UI's engine service. Before the frame's updates it takes the screen size and runs
// the event system (pointers are read after every system's input poll); in Render it
// collects every canvas's graphics in draw order and submits their quads through Draw2D.
// Register it before the renderer, which draws the buffered 2D quads over the 3D frame.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/System.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiQuad.h"

namespace rv::ui {

class Graphic;

class UiSystem : public System {
public:
    UiSystem();
    ~UiSystem() override;
    const char* Name() const override { return "UiSystem"; }
    void EndFixedSteps(float alpha) override;
    void Render() override;

    EventSystem& eventSystem() { return *events_; }
    // Every quad the UI would draw now, in draw order (no GPU needed).
    static UiMesh Collect();
    // The same into `mesh` (cleared first), reusing its storage.
    static void Collect(UiMesh& mesh);
    // Every drawn graphic (active, enabled, under a canvas) in draw order: canvases by sort
    // order (ties in hierarchy order), then parents before children, earlier siblings first.
    static std::vector<Graphic*> GraphicsInDrawOrder();
    // Quads submitted in the last Render.
    size_t lastQuadCount() const { return lastQuads_; }

private:
    std::unique_ptr<EventSystem> events_;
    size_t lastQuads_ = 0;
    bool hidden_ = false;  // ROADVANE_NO_UI: nothing submitted (frame-time measuring)
    UiMesh mesh_;
};

}  // namespace rv::ui
