// The zombie mode's spawner: zombies and traffic cars ahead of the player's car. Its create
// operations turn a left, right, middle ring (5 s each) that picks the side of the next
// zombie; the scene decides when ZombieCreating, CreateCars and CreateExplosion are called
// (ZombieSpawnRhythm). At most two roadside zombies are ever spawned on each side; middle
// zombies and cars go 15 s after they appear.
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/modes/zombie/ZombieCreateStates.h"

namespace game {

class GameControllerZombie : public rv::Behaviour {
public:
    static constexpr float kZombieHeight = -0.406f;  // y of every spawned zombie
    static constexpr float kLifetime = 15.0f;        // s, middle zombies and cars
    static constexpr float kRingStep = 5.0f;         // s between create operations

    inline static rv::Handle<GameControllerZombie> Static;  // the enabled instance

    std::vector<rv::Prefab> Zombies;          // roadside zombies (left and right)
    std::vector<rv::Prefab> car;              // traffic cars
    rv::Handle<rv::GameObject> playerobject;  // the player's car, found by DelayStart
    bool isgameOver = false;                  // when set, spawned cars and middle zombies stay
    std::vector<rv::Prefab> NormalZombie;     // walking zombies on the road
    rv::Prefab explosionTemplate;
    ZombieCreateStates presentstate = ZombieCreateStates::left;
    int numberofzombiesleft = 0;
    int numberofzombiesright = 0;

    void DelayStart();
    void CreateLeft();
    void CreateRight();
    void Createmiddle();
    rv::GameObject* ZombieCreating();  // what it spawned, or null
    rv::GameObject* CreateCars();
    rv::GameObject* CreateExplosion(const glm::vec3& position, const glm::quat& rotation);

    bool ready() const { return static_cast<bool>(playerobject); }

    void OnEnable() override;
    const rv::MethodTable& Methods() const override;
    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "GameControllerZombie"; }

private:
    static rv::GameObject* Spawn(const std::vector<rv::Prefab>& from, const glm::vec3& at);
};

const char* CreateStateName(ZombieCreateStates s);

}  // namespace game
