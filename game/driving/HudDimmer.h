// Keeps the HUD under the panels: while the pause panel or any dialog of the run is up, the
// HUD controls (the driving HUD, the reset and mute buttons) take no touches and are dimmed,
// so nothing under a panel can act on the run behind it.
#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

class HudDimmer : public rv::Behaviour {
public:
    std::vector<rv::Handle<rv::GameObject>> panels;    // any of these shown blocks the HUD
    std::vector<rv::Handle<rv::GameObject>> controls;  // HUD parts, each given a canvas group
    float dimAlpha = 0.35f;                            // 0..1, the HUD's alpha under a panel

    // Adds a HUD part (its canvas group is added on first use).
    void AddControl(rv::GameObject* control);
    // True while a panel is up (as last applied).
    bool blocked() const { return blocked_; }

    void Start() override;
    void LateUpdate() override;
    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "HudDimmer"; }

private:
    void Apply(bool blocked);
    bool blocked_ = false;
};

}  // namespace game
