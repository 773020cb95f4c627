// The trigger of a road piece: when the player enters it the endless road advances and the
// piece's coins come back.
#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

class TriggerEnterCar : public rv::Behaviour {
public:
    std::vector<rv::Handle<rv::GameObject>> coinMove;      // the piece's coins (CoinsMovment)
    std::vector<rv::Handle<rv::GameObject>> normalZombie;  // used by the zombie mode
    std::vector<rv::Handle<rv::GameObject>> smartZombie;

    void ResetCoins();
    void OnTriggerEnter(rv::Collider* other) override;
    const rv::MethodTable& Methods() const override;
    const char* TypeName() const override { return "TriggerEnterCar"; }
};

}  // namespace game
