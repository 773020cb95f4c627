// Spawning ahead of the player. Positions are the road's: the zombies stand at y -0.406
// with the templates carrying their own facing and lane offsets.
#include "game/modes/zombie/GameControllerZombie.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/core/GameTags.h"

namespace game {

// Spawns zombies, traffic cars and explosions from configured templates, placing zombies and cars
// relative to the player's z. Enabling publishes the instance in Static and sets a 2 s timer that
// looks up the player; while no player is held, zombie and car calls log a warning and return
// null. The three ring methods only set presentstate and schedule one another, and ZombieCreating
// reads that state to choose the list, lane and distance. Enabling does not start the ring: one of
// its methods has to be called first.
const char* CreateStateName(ZombieCreateStates s) {
    switch (s) {
        case ZombieCreateStates::left: return "left";
        case ZombieCreateStates::right: return "right";
        case ZombieCreateStates::middle: return "middle";
    }
    return "left";
}

// An instance enabled later takes over Static. The timer names its target by string, so that
// string must match an entry in Methods().
void GameControllerZombie::OnEnable() {
    Static = this;
    Invoke("DelayStart", 2.0f);
}

// Looks once per call; when no tagged object is found, playerobject keeps its former value.
void GameControllerZombie::DelayStart() {
    if (rv::GameObject* p = rv::GameObject::FindWithTag(GameTags::Player)) playerobject = p;
}

// Each step books the next by name, so a ring begun here gives left at 0 s, right at 5 s, middle
// at 10 s and left again at 15 s.
void GameControllerZombie::CreateLeft() {
    presentstate = ZombieCreateStates::left;
    Invoke("CreateRight", kRingStep);
}

void GameControllerZombie::CreateRight() {
    presentstate = ZombieCreateStates::right;
    Invoke("Createmiddle", kRingStep);
}

void GameControllerZombie::Createmiddle() {
    presentstate = ZombieCreateStates::middle;
    Invoke("CreateLeft", kRingStep);
}

// Gives null for an empty list and also when the picked entry is an empty prefab, so callers must
// test the result before using it.
rv::GameObject* GameControllerZombie::Spawn(const std::vector<rv::Prefab>& from, const glm::vec3& at) {
    if (from.empty()) return nullptr;  // nothing configured: nothing to pick
    const rv::Prefab& p = from[static_cast<size_t>(rv::Random::Range(0, static_cast<int>(from.size())))];
    return p ? rv::GameObject::Instantiate(p, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) : nullptr;
}

rv::GameObject* GameControllerZombie::ZombieCreating() {
    rv::GameObject* player = playerobject.Get();
    if (!player) {
        rv::Log::Warn("GameControllerZombie: no player yet; ZombieCreating does nothing");
        return nullptr;
    }
    const float z = player->transform()->position().z;
    rv::GameObject* made = nullptr;
    // With the player at z 100, a middle zombie is placed at z 120, a right one at 130 and a left
    // one at 140.
    switch (presentstate) {
        case ZombieCreateStates::middle: {
            const int x = rv::Random::Range(3, -3);
            made = Spawn(NormalZombie, {static_cast<float>(x), kZombieHeight, z + 20.0f});
            if (made && !isgameOver) rv::GameObject::Destroy(made, kLifetime);
            break;
        }
        case ZombieCreateStates::right:
            // Passes at counts 0 and 1, so a third call in this state returns null. Nothing in
            // this class lowers the count, and roadside zombies get no timed Destroy.
            if (numberofzombiesright > 1) return nullptr;
            made = Spawn(Zombies, {3.5f, kZombieHeight, z + 30.0f});
            ++numberofzombiesright;
            break;
        case ZombieCreateStates::left:
            if (numberofzombiesleft > 1) return nullptr;
            made = Spawn(Zombies, {-3.5f, kZombieHeight, z + 40.0f});
            ++numberofzombiesleft;
            break;
    }
    return made;
}

rv::GameObject* GameControllerZombie::CreateCars() {
    rv::GameObject* player = playerobject.Get();
    if (!player) {
        rv::Log::Warn("GameControllerZombie: no player yet; CreateCars does nothing");
        return nullptr;
    }
    rv::GameObject* made = Spawn(car, {0.0f, 0.0f, player->transform()->position().z + 50.0f});
    if (made && !isgameOver) rv::GameObject::Destroy(made, kLifetime);
    return made;
}

rv::GameObject* GameControllerZombie::CreateExplosion(const glm::vec3& position, const glm::quat& rotation) {
    return explosionTemplate ? rv::GameObject::Instantiate(explosionTemplate, position, rotation) : nullptr;
}

// Holds the methods that can be reached by name, added to the base class's own. Renaming a ring
// method means changing its entry here and the string in the Invoke that books it.
const rv::MethodTable& GameControllerZombie::Methods() const {
    static const rv::MethodTable table(
        rv::Behaviour::Methods(),
        {RV_METHOD(GameControllerZombie, DelayStart), RV_METHOD(GameControllerZombie, CreateLeft),
         RV_METHOD(GameControllerZombie, CreateRight), RV_METHOD(GameControllerZombie, Createmiddle),
         RV_METHOD(GameControllerZombie, ZombieCreating), RV_METHOD(GameControllerZombie, CreateCars)});
    return table;
}

void GameControllerZombie::Describe(nlohmann::json& out) const {
    out["presentstate"] = CreateStateName(presentstate);
    out["numberofzombiesleft"] = numberofzombiesleft;
    out["numberofzombiesright"] = numberofzombiesright;
    out["isgameOver"] = isgameOver;
    out["ready"] = ready();
}

}  // namespace game
