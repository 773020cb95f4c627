// The boost seen from the chase camera: the player car's exhaust flames show while the car
// is boosting (the boost button held with throttle and charge left) and flicker in length.
// Never in VR, whose rider keeps the view he had (VR never boosts by input either), and not
// in the cockpit view, which cannot see the tail; there the eye's field of view punch
// (CockpitRig) is the boost's look.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace rv::vehicle {
class CarController;
}

namespace game {

class BoostFlames : public rv::Behaviour {
public:
    rv::Handle<rv::GameObject> flames;  // the flame mesh's object, under the car
    float flickerShare = 0.3f;          // the flames' length varies this share either way (0..1)

    bool shown() const { return shown_; }

    void Start() override;
    void LateUpdate() override;
    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "BoostFlames"; }

private:
    void Show(bool on);
    bool vr_ = false;
    bool shown_ = false;
};

}  // namespace game
