// QA hooks of the location scenes for scripted runs: things the road would do to the car
// that a script cannot arrange by touch. On the object "ScenarioHooks"; reached by name
// ("ScenarioHooks.AddCoin").
#pragma once
#include "engine/core/Behaviour.h"

namespace game {

class ScenarioHooks : public rv::Behaviour {
public:
    // As a coin picked up on the road: 5 to the run's score, the score texts refreshed.
    void AddCoin();
    void DropCar();  // moves the player car 20 m below where it is

    const rv::MethodTable& Methods() const override;
    const char* TypeName() const override { return "ScenarioHooks"; }
};

}  // namespace game
