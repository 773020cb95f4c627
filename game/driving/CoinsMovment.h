// A coin on a road piece: flies to the player while the magnet pulls it, and comes back to
// its place when its road piece is reused.
#pragma once
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

class CoinsMovment : public rv::Behaviour {
public:
    float speed = 15;           // fraction of the way per second (x smoothed frame time)
    glm::vec3 tempPos{0};       // local position saved at start
    float stopDistance = 0.6f;  // units from the target at which the flight ends

    void StartMove(rv::GameObject* target);  // start flying toward `target`
    void CoinReset();                        // show again at tempPos (local)
    bool moving() const { return moving_; }

    void Start() override;
    void Update() override;
    const rv::MethodTable& Methods() const override;
    const char* TypeName() const override { return "CoinsMovment"; }

private:
    rv::Handle<rv::GameObject> target_;
    bool moving_ = false;
    bool started_ = false;
};

}  // namespace game
