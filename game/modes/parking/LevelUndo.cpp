// LevelController's undo: a snapshot of the lot before each swipe, and laying the lot out
// again from the latest one (with a boss level's move) when the player takes a swipe back.
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/modes/parking/LevelController.h"
#include "game/modes/parking/MovableController.h"
#include "kits/parking/ParkingGameFlow.h"
#include "kits/parking/ParkingHud.h"
#include "kits/parking/ParkingSkins.h"
#include "kits/parking/ParkingSpawner.h"
#include "kits/parking/ParkingTouchInput.h"

namespace game {

using rv::parking::ParkingTouchInput;

LevelController::LotSnapshot LevelController::Snapshot() const {
    LotSnapshot snap;
    if (auto* h = hud.Get()) snap.movesAmount = h->movesAmount;
    auto* sp = spawner.Get();
    if (!sp) return snap;
    for (int i = 0; i < sp->MovablesCount(); ++i) {
        auto* m = dynamic_cast<MovableController*>(sp->GetCar(i));
        if (!m) continue;
        // The spawner names each car after its index in the level ("Car3").
        const std::string& name = m->gameObject()->name();
        const int index = name.size() > 3 ? std::atoi(name.c_str() + 3) : -1;
        if (index < 0 || index >= static_cast<int>(CurrentLevel.movableObjects.size())) continue;
        snap.cars.push_back({index, m->CreateState()});
    }
    return snap;
}

void LevelController::BeforeSwipe() {
    auto* f = flow.Get();
    if (won_ || gameOver_ || isReplaying || (f && (f->StartStage || f->WinStage))) return;
    pendingUndo_ = Snapshot();
}

bool LevelController::CanUndo() const {
    auto* f = flow.Get();
    return !undo_.empty() && !won_ && !gameOver_ && !isReplaying && !(f && f->WinStage);
}

void LevelController::UndoButton() {
    if (!CanUndo()) return;
    LotSnapshot snap = std::move(undo_.back());
    undo_.pop_back();
    --swipes_;
    ++undoCount_;
    auto* sp = spawner.Get();
    if (sp) {
        // Every car stops where it is (a bump, a tilt or an exit under way included) before
        // the lot is laid out again as the swipe found it.
        for (int i = 0; i < sp->MovablesCount(); ++i)
            if (auto* m = dynamic_cast<MovableController*>(sp->GetCar(i))) m->Disable();
        pools_.ReturnAllCars();
        const Level level = CurrentLevel;
        sp->SpawnCars(static_cast<int>(snap.cars.size()), [&](int i) -> rv::parking::ParkingMovable* {
            const auto& [index, state] = snap.cars[static_cast<size_t>(i)];
            const MovableObjectData& d = level.movableObjects[static_cast<size_t>(index)];
            const glm::ivec2 size = d.element.fieldElement.size;
            rv::GameObject* g = pools_.GetCar(rv::parking::ParkingSkins::PoolKey(d.element.shopIndex, size),
                                              rv::parking::ParkingSkins::CarModel(d.element.shopIndex, size));
            auto* m = g ? g->GetComponent<MovableController>() : nullptr;
            if (!m) return nullptr;
            g->SetName("Car" + std::to_string(index));
            m->Init(d, level.size.y);
            m->Init(state, d);
            return m;
        });
    }
    if (auto* h = hud.Get()) {
        // On a boss level the swipe's move comes back with it.
        if (h->bossLevel) {
            h->movesAmount = snap.movesAmount;
            h->ShowMoves();
        }
        h->ShowUndo(CanUndo());
    }
    ParkingTouchInput::Enabled = true;
    rv::Log::Info("Parking undo: {} swipes taken back in this level", undoCount_);
}

void LevelController::ClearUndo() {
    undo_.clear();
    pendingUndo_.reset();
    swipes_ = 0;
    undoCount_ = 0;
    stars_ = 0;
    skipped_ = false;
    if (auto* h = hud.Get()) h->ShowUndo(false);
}

}  // namespace game
