// A car's lamps: low-beam head lights (steady) and hazard lights (all indicators blinking
// together). Each lamp is a child object switched on and off; a lamp object may carry a
// light or a glowing mesh, this component only decides when it is lit.
#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace rv::vehicle {

class CarLights : public Behaviour {
public:
    std::vector<Handle<GameObject>> lowBeamLights;  // on while the low beam is on
    std::vector<Handle<GameObject>> hazardLights;   // blink while the hazards are on
    float blinkPeriod = 0.8f;                       // seconds for one on+off cycle, > 0

    void SetLowBeam(bool on);
    void SetHazard(bool on);
    bool lowBeam() const { return lowBeam_; }
    bool hazard() const { return hazard_; }
    bool hazardLampLit() const { return lit_; }  // the blink phase now

    void Start() override;
    void Update() override;
    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "CarLights"; }

private:
    void Show(std::vector<Handle<GameObject>>& lamps, bool on);
    bool lowBeam_ = false, hazard_ = false, lit_ = false;
    double hazardSince_ = 0;
};

}  // namespace rv::vehicle
