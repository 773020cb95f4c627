// Timers run on game time, so a pause holds the rhythm; a finished run spawns nothing more.
#include "game/modes/zombie/ZombieSpawnRhythm.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/driving/GamePlayManager.h"
#include "game/modes/zombie/GameControllerZombie.h"

namespace game {

// Measures the player's progress along z each frame and calls the controller when an interval of
// the current stage has run out. Three gates come first: a ready controller, an unfinished run and
// the ring's start delay. The spawn timers stand still until the ring has started, so the delay
// does not build up a backlog.
void ZombieSpawnRhythm::Update() {
    GameControllerZombie* c = controller.Get();
    if (!c || !c->ready() || GamePlayManager::isFinished) return;
    rv::GameObject* player = c->playerobject.Get();
    const float dt = rv::Time::DeltaTime();
    if (!ready_) {
        ready_ = true;
        startZ_ = player->transform()->position().z;
    }
    // The maximum keeps the distance from shrinking, so driving back cannot return the run to a
    // slower stage.
    metres_ = std::max(metres_, player->transform()->position().z - startZ_);
    sinceReady_ += dt;
    if (!ringStarted_) {
        if (sinceReady_ < tuning.ringStartDelay) return;
        ringStarted_ = true;
        c->CreateLeft();
    }
    const ZombieTuning::Stage& s = tuning.StageAt(metres_);
    zombieT_ += dt, carT_ += dt, explosionT_ += dt;
    if (zombieT_ >= s.zombieEvery) {
        // Restarting from zero drops any overshoot, so a long frame causes one call rather than
        // several.
        zombieT_ = 0.0f;
        ++zombieCalls_;
        c->ZombieCreating();
    }
    if (s.carEvery > 0.0f && carT_ >= s.carEvery) {
        carT_ = 0.0f;
        ++carCalls_;
        c->CreateCars();
    }
    if (s.explosionEvery > 0.0f && explosionT_ >= s.explosionEvery) {
        explosionT_ = 0.0f;
        ++explosionCalls_;
        const float x = c->presentstate == ZombieCreateStates::left    ? -kExplosionSideX
                        : c->presentstate == ZombieCreateStates::right ? kExplosionSideX
                                                                       : 0.0f;
        // With the player at z 100 the burst goes off at z 170.
        const glm::vec3 at(x, 0.0f, player->transform()->position().z + kExplosionAhead);
        c->CreateExplosion(at, rv::Transform::Euler({-90.0f, 0.0f, 0.0f}));  // the burst goes up
    }
}

void ZombieSpawnRhythm::Describe(nlohmann::json& out) const {
    out["metres"] = metres_;
    out["zombieCalls"] = zombieCalls_;
    out["carCalls"] = carCalls_;
    out["explosionCalls"] = explosionCalls_;
}

}  // namespace game
