// QA hooks for scripted runs.
#include "game/scenes/ScenarioHooks.h"

#include "engine/core/Log.h"
#include "game/driving/GamePlayManager.h"

void ScenarioHooks::AddCoin() {
    GamePlayManager::totalCoins += 5;
    if (GamePlayManager* gm = GamePlayManager::Instance()) gm->scoreUpdate();
    rv::Log::Info("ScenarioHooks: coin, run score {}", GamePlayManager::totalCoins);
}

const rv::MethodTable& ScenarioHooks::Methods() const {
    static const rv::MethodTable table(rv::Behaviour::Methods(), {RV_METHOD(ScenarioHooks, AddCoin)});
    return table;
}
