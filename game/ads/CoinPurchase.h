// The coin store's entries: "Btn_Store_Watch_Now" asks for a free-coins video. On start it
// records that everything is unlocked once both the cars and the locations are.
#pragma once
#include <string>

#include "engine/core/SceneSingleton.h"
#include "game/core/events/Nox.h"

namespace game {

class CoinPurchase : public Nox, public rv::SceneSingleton<CoinPurchase> {
public:
    static CoinPurchase* Static();
    void GetCoins(const std::string& name);

    void Start() override;
    void OnDestroy() override;
    const rv::MethodTable& Methods() const override;
    const char* TypeName() const override { return "CoinPurchase"; }
};

}  // namespace game
