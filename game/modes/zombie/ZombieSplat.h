// The splash of a zombie struck by the car: one burst of dark red drops thrown ahead of the
// car, falling to the road and fading within a second. One emitter per scene serves every
// hit (its drops live in world space, so moving it for the next hit leaves the last in place).
#pragma once
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"

namespace rv {
class ParticleSystem;
}

namespace game {

class ZombieSplat : public rv::Behaviour, public rv::SceneSingleton<ZombieSplat> {
public:
    static constexpr int kDrops = 18;            // per hit
    static constexpr float kChestHeight = 1.0f;  // m above the zombie's feet

    // The scene's emitter on a new object named "ZombieSplat".
    static ZombieSplat* Create();
    // A burst at `zombieFeet` thrown ahead of a car moving at `carVelocity` (m/s, world)
    // and facing `carForward` (used when the car stands still).
    void Splat(const glm::vec3& zombieFeet, const glm::vec3& carVelocity, const glm::vec3& carForward);

    rv::Handle<rv::ParticleSystem> particles;

    void Awake() override { Register(this); }
    void OnDestroy() override { Unregister(this); }
    const char* TypeName() const override { return "ZombieSplat"; }
};

}  // namespace game
