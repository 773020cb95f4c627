// The zombie mode's templates: walking zombies, roadside zombies in their holders, dead
// bodies, the cars and the explosion. One set of meshes is shared by every copy of a build.
//
//   walking:  "NormalZombie" -> "Zombie" (NormalZombieController, kinematic body, trigger box,
//             Animator, "Figure")
//   roadside: "SmartZombie" -> "Holder" (AnimationFix, holder Animator, ZombieLunge) ->
//             "Zombie" (SmartZombieController, kinematic body, trigger box, Animator, "Figure")
#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "game/content/meshes/ZombieMeshes.h"

namespace game {

struct ZombieTuning;

class ZombieTemplates {
public:
    explicit ZombieTemplates(bool meshes, const ZombieTuning& tuning);

    // A walking zombie under `parent`, facing `yaw` degrees; returns the root object.
    rv::GameObject* BuildWalking(int variant, float yaw, rv::Transform* parent = nullptr) const;
    // A roadside zombie under `parent`; returns the root object.
    rv::GameObject* BuildRoadside(int variant, rv::Transform* parent = nullptr) const;

    // Spawned templates: walking zombies cross the road (to the left or right at random).
    rv::Prefab Walking(int variant) const;
    rv::Prefab Roadside(int variant) const;
    rv::Prefab DeadBody(int variant) const;
    rv::Prefab Car(int body) const;
    rv::Prefab Explosion() const;

    const std::shared_ptr<content::ZombieMeshSet>& meshes() const { return set_; }

private:
    rv::GameObject* BuildZombieBody(rv::GameObject* zombie, int variant) const;
    std::shared_ptr<content::ZombieMeshSet> set_;
    float walkSpeed_, runSpeed_, startDistance_, deadForce_;
};

}  // namespace game
