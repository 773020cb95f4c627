// Steering and throttle modes with a steering-speed slider. Both modes return to 0 each
// time the component starts; the speed is kept.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace rv {
class GameObject;
}
namespace rv::ui {
class Slider;
}

namespace game {

class controlSelection : public rv::Behaviour {
public:
    rv::Handle<rv::ui::Slider> steerSpeed;
    rv::Handle<rv::GameObject> AutoSelector, manualSelector;
    rv::Handle<rv::GameObject> tiltselector, buttonSelector, steerselector;

    void SelectThrottleMode(int val);
    void SelectSteerMode(int val);
    void SetSteerSpeed();

    void Start() override;
    const char* TypeName() const override { return "controlSelection"; }
};

}  // namespace game
