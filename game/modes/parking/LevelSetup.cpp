// LevelController's level set-up: the pools and environment, laying out a level's obstacles
// and cars (with the logo, directly or with a transition) and the first tap's bounce-in.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/modes/parking/LevelController.h"
#include "game/modes/parking/MovableController.h"
#include "game/modes/parking/Placement.h"
#include "kits/parking/ParkingCamera.h"
#include "kits/parking/ParkingEnvironment.h"
#include "kits/parking/ParkingGameFlow.h"
#include "kits/parking/ParkingHud.h"
#include "kits/parking/ParkingObstacle.h"
#include "kits/parking/ParkingSettings.h"
#include "kits/parking/ParkingSkins.h"
#include "kits/parking/ParkingSpawner.h"
#include "kits/parking/ParkingTouchInput.h"
#include "kits/parking/ParkingTutorial.h"
#include "kits/parking/Tween.h"

namespace game {

using rv::parking::ParkingSettings;
using rv::parking::ParkingTouchInput;
using rv::parking::Tween;

namespace {
// Puts a level on the scene: its environment, its obstacles and its cars, drawn from pools and
// placed by the spawner. Each entry point that takes a level stores it in CurrentLevel first,
// because SpawnLevel and SpawnCars read the layout from there. InitLevel shows everything at once,
// while InitLevelWithTransition and LoadObstaclesAndCars spawn it hidden, start the bounce-in and
// give touch back a second later. InitLevelWithLogo only prepares an empty lot, which
// LoadObstaclesAndCars fills afterwards.
constexpr int kTutorialLevel = 0;  // the database index that teaches the swipe
}

void LevelController::Init() {
    LevelController* lc = Get();
    if (!lc) return;
    Environment = rv::parking::ParkingSkins::CreateEnvironment(lc->transform());
    lc->pools_.InitPools(lc->carsParent, lc->obstaclesParent);
}

void LevelController::SpawnLevel(bool visible) {
    // Everything goes back to the pools before anything is taken out, so the last level's objects
    // can serve this one. This happens even when there is no spawner.
    pools_.ReturnAllObstacles();
    pools_.ReturnAllCars();
    auto* sp = spawner.Get();
    if (!sp) return;
    const Level level = CurrentLevel;
    // The callback holds the local level by reference, so the spawner must be done with it before
    // this method returns.
    sp->SpawnObstacles(
        static_cast<int>(level.obstacles.size()),
        [&](int i) -> rv::GameObject* {
            const ObstacleData& o = level.obstacles[static_cast<size_t>(i)];
            const glm::ivec2 size = o.element.fieldElement.size;
            rv::GameObject* g =
                pools_.GetObstacle(rv::parking::ParkingSkins::PoolKey(o.element.shopIndex, size),
                                   rv::parking::ParkingSkins::ObstacleModel(o.element.shopIndex, size));
            if (!g) return nullptr;
            // The same Placement::Of that LevelDatabase::Check and the solver use, so the scene
            // stands on the cells they worked with.
            const Placement p = Placement::Of(size, o.position, o.angle, level.size.y);
            // A pooled object may still have the pose of its last use, so position and rotation
            // are both set each time.
            g->transform()->SetPosition(p.position);
            g->transform()->SetEulerAngles({0, static_cast<float>(o.angle), 0});
            if (auto* po = g->GetComponent<rv::parking::ParkingObstacle>()) po->footprint = size;
            return g;
        },
        visible);
    SpawnCars(visible);
}

void LevelController::SpawnCars(bool visible) {
    auto* sp = spawner.Get();
    if (!sp) return;
    const Level level = CurrentLevel;
    sp->SpawnCars(
        static_cast<int>(level.movableObjects.size()),
        [&](int i) -> rv::parking::ParkingMovable* {
            const MovableObjectData& d = level.movableObjects[static_cast<size_t>(i)];
            const glm::ivec2 size = d.element.fieldElement.size;
            rv::GameObject* g = pools_.GetCar(rv::parking::ParkingSkins::PoolKey(d.element.shopIndex, size),
                                              rv::parking::ParkingSkins::CarModel(d.element.shopIndex, size));
            // Covers two failures in one: no object from the pool, or an object without a
            // MovableController. Either way this index yields null.
            auto* m = g ? g->GetComponent<MovableController>() : nullptr;
            if (!m) return nullptr;
            // The number is the index in movableObjects, which is also how the solver's path names
            // a car.
            g->SetName("Car" + std::to_string(i));
            m->Init(d, level.size.y);
            return m;
        },
        visible);
}

// Starts both coroutines without waiting for either. Call it after SpawnLevel(false), which
// supplies the hidden cars and obstacles to show.
void LevelController::StartBounceIn() {
    if (auto* sp = spawner.Get()) {
        sp->StartCoroutine(sp->ShowCars());
        sp->StartCoroutine(sp->ShowObstacles());
    }
}

void LevelController::InitLevelWithLogo(const Level& level) {
    CurrentLevel = level;
    if (auto* env = Environment.Get()) env->Init(level.size, true);
    LevelController* lc = Get();
    if (!lc) return;
    lc->pools_.ReturnAllObstacles();
    lc->pools_.ReturnAllCars();
    if (auto* sp = lc->spawner.Get()) {
        // With a count of 0 there is no car to create, so the callback only has to fit the
        // signature.
        sp->SpawnCars(0, [](int) { return nullptr; });
        sp->SpawnObstacles(0, [](int) { return nullptr; });
    }
}

void LevelController::InitLevel(const Level& level) {
    CurrentLevel = level;
    if (auto* env = Environment.Get()) env->Init(level.size, false);
    LevelController* lc = Get();
    if (!lc) return;
    lc->ClearUndo();
    lc->SpawnLevel(true);
    // Init is called on every level, and the flag is true only for database index 0.
    if (auto* t = lc->tutorial.Get(); t && lc->spawner)
        t->Init(rv::parking::ParkingSettings::ActualLevelID() == kTutorialLevel, *lc->spawner);
}

void LevelController::InitLevelWithTransition(const Level& level) {
    // Swipes stay off from here until TouchBackAfterBounceIn turns them on, so no car can be
    // driven while the lot is changing.
    ParkingTouchInput::Enabled = false;
    CurrentLevel = level;
    LevelController* lc = Get();
    if (auto* env = Environment.Get()) {
        env->HideWinPanel();
        env->NewLevelTransition(level.size);
    }
    if (!lc) return;
    // The last level's result and undo steps are cleared before the new cars appear, so neither
    // carries over.
    lc->gameOver_ = false;
    lc->won_ = false;
    lc->ClearUndo();
    lc->SpawnLevel(false);
    lc->StartBounceIn();
    if (auto* h = lc->hud.Get()) h->ShowSkip(true);
    if (auto* cam = lc->parkingCamera.Get()) cam->SetGameAngle(level.size);
    lc->TouchBackAfterBounceIn();
}

// Takes no level: it lays out the one already in CurrentLevel, for instance from
// InitLevelWithLogo.
void LevelController::LoadObstaclesAndCars() {
    ParkingTouchInput::Enabled = false;
    if (auto* env = Environment.Get()) env->FirstTap();
    LevelController* lc = Get();
    if (!lc) return;
    lc->gameOver_ = false;
    lc->won_ = false;
    lc->ClearUndo();
    lc->SpawnLevel(false);
    lc->StartBounceIn();
    lc->TouchBackAfterBounceIn();
}

// The lot takes swipes again once the cars have bounced in; the tutorial starts with them.
void LevelController::TouchBackAfterBounceIn() {
    // The callback captures nothing and asks for the controller again when it runs, since a second
    // later the one that started it may be gone.
    Tween::DelayedCall(
        1.0f,
        [] {
            ParkingTouchInput::Enabled = true;
            LevelController* c = Get();
            if (auto* t = c ? c->tutorial.Get() : nullptr; t && c->spawner)
                t->Init(ParkingSettings::ActualLevelID() == kTutorialLevel, *c->spawner);
        },
        gameObject());
}

void LevelController::ResetEnvironment() {
    LevelController* lc = Get();
    if (!lc) return;
    rv::parking::ParkingEnvironment* old = Environment.Get();
    // The new environment is built while the old one still exists, because InitFrom below may need
    // to read from it. Destroying the old one has to stay after that.
    rv::parking::ParkingEnvironment* fresh = rv::parking::ParkingSkins::CreateEnvironment(lc->transform());
    auto* f = lc->flow.Get();
    // In the start or win stage the new environment takes over from the old one. Otherwise, or
    // with no old one, it is set up from the current lot size.
    if (old && f && (f->StartStage || f->WinStage)) fresh->InitFrom(*old);
    else fresh->Init(CurrentLevel.size, false);
    if (old) rv::GameObject::Destroy(old->gameObject());
    Environment = fresh;
}

}  // namespace game
