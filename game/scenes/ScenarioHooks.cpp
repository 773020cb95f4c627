// QA hooks for scripted runs.
#include "game/scenes/ScenarioHooks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/RunTuning.h"
#include "game/driving/GamePlayManager.h"
#include "kits/vehicle/CarController.h"

namespace game {

// The run total is static, so it grows even when there is no GamePlayManager; where one exists,
// scoreUpdate comes after the addition so that it works from the new total.
void ScenarioHooks::AddCoin() {
    GamePlayManager::totalCoins += RunTuning::Get().coinValue;
    if (GamePlayManager* gm = GamePlayManager::Instance()) gm->scoreUpdate();
    rv::Log::Info("ScenarioHooks: coin, run score {}", GamePlayManager::totalCoins);
}

// Moves the transform and, if the car has one, the rigidbody to the same point, so that the two
// agree on where the car is. Only the height changes: a car at y = 0.5 ends at -19.5 with its x
// and z kept. Without a player car it logs a warning and does nothing.
void ScenarioHooks::DropCar() {
    rv::vehicle::CarController* car = rv::vehicle::CarController::playerVehicle.Get();
    if (!car) {
        rv::Log::Warn("ScenarioHooks.DropCar: no player car");
        return;
    }
    // Under the road, as through a gap between two pieces.
    const glm::vec3 p = car->transform()->position() - glm::vec3(0.0f, 20.0f, 0.0f);
    car->transform()->SetPosition(p);
    if (auto* rb = car->rigid()) rb->SetPosition(p);
    rv::Log::Info("ScenarioHooks: car dropped below the road");
}

const rv::MethodTable& ScenarioHooks::Methods() const {
    static const rv::MethodTable table(
        rv::Behaviour::Methods(), {RV_METHOD(ScenarioHooks, AddCoin), RV_METHOD(ScenarioHooks, DropCar)});
    return table;
}

}  // namespace game
