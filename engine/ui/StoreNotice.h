// The on-screen warning that the settings store is not saving: a thin banner across the top
// of every scene while the store runs on memory or its writes fail, so a player is never
// left to find a fresh profile at the next launch without having been told. A save file (or
// its log) set aside at start is told for the run's first seconds.
#pragma once
#include <string>

#include "engine/core/System.h"

namespace rv::ui {

class StoreNotice : public System {
public:
    const char* Name() const override { return "StoreNotice"; }
    // After the frame's updates, before the UI collects its quads.
    void EndFixedSteps(float alpha) override;

    // The banner's text for the store's state now (empty while it saves).
    static std::string Text();

private:
    bool shown_ = false;
};

}  // namespace rv::ui
