// Lamps are switched by activating their objects, so whatever a lamp carries (a light, a
// glowing mesh) follows without this component knowing it. The blink phase is taken from
// game time since the hazards came on, so every lamp blinks in step and a pause holds it.
#include "kits/vehicle/CarLights.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace rv::vehicle {

void CarLights::Show(std::vector<Handle<GameObject>>& lamps, bool on) {
    for (auto& l : lamps)
        if (GameObject* g = l.Get(); g && g->activeSelf() != on) g->SetActive(on);
}

void CarLights::Start() {
    Show(lowBeamLights, lowBeam_);
    Show(hazardLights, hazard_ && lit_);
}

void CarLights::SetLowBeam(bool on) {
    lowBeam_ = on;
    Show(lowBeamLights, on);
}

void CarLights::SetHazard(bool on) {
    if (on && !hazard_) hazardSince_ = Time::GameTime();
    hazard_ = on;
    lit_ = on;
    Show(hazardLights, lit_);
}

void CarLights::Update() {
    if (!hazard_) return;
    const double period = blinkPeriod > 0.01f ? blinkPeriod : 0.8;
    const double phase = std::fmod(Time::GameTime() - hazardSince_, period);
    const bool lit = phase < period * 0.5;
    if (lit != lit_) {
        lit_ = lit;
        Show(hazardLights, lit_);
    }
}

void CarLights::Describe(nlohmann::json& out) const {
    out["lowBeam"] = lowBeam_;
    out["hazard"] = hazard_;
}

}  // namespace rv::vehicle
