// The roadside zombie. The speed is the dashboard's km/h; the trigger table and the
// starting distance come from the zombie tuning, so a car that is already fast still
// meets running zombies.
#include "game/modes/zombie/SmartZombieController.h"

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "game/modes/zombie/ZombieHit.h"
#include "game/modes/zombie/ZombieTuning.h"
#include "kits/vehicle/ChaseCamera.h"
#include "kits/vehicle/Dashboard.h"

namespace game {

namespace {
// Holds a roadside zombie idle until the player's car is near, then starts its run, and handles
// the kill when the car touches it. Enabling starts a 2 s wait, after which CacheLater takes the
// components and the car; Update does nothing before that. Update then measures the distance each
// frame and sets the animator flags, and running() reads its answer back from the animator, so no
// separate running state has to be kept in step.
constexpr float kCacheDelay = 2.0f;  // s after enabling
}

float SmartZombieController::DistanceForSpeed(const ZombieTuning& tuning, float speedKmh, float current) {
    return tuning.TriggerDistance(speedKmh, current);
}

bool SmartZombieController::running() const {
    const rv::Animator* a = ZombieAnim.Get();
    return a && a->GetBool("Run");
}

void SmartZombieController::OnEnable() {
    // PlayerTransform can still hold the car from an earlier enabling, so this flag is what keeps
    // Update waiting again.
    cached_ = false;
    StartCoroutine(CacheLater());
}

rv::Routine SmartZombieController::CacheLater() {
    co_await rv::WaitForSeconds{kCacheDelay};
    cached_ = true;
    rb_ = gameObject()->GetComponent<rv::Rigidbody>();
    zombieCollider_ = gameObject()->GetComponent<rv::Collider>();
    if (rv::vehicle::ChaseCamera* cam = rv::vehicle::ChaseCamera::current.Get())
        PlayerTransform = cam->targetObject();
}

void SmartZombieController::Update() {
    rv::GameObject* player = PlayerTransform.Get();
    if (!player || !cached_) return;
    distance = glm::length(transform()->position() - player->transform()->position());
    // The last result is passed back in as the fallback, so a speed that picks no distance leaves
    // the previous one in force, at first the scene's start value.
    playerDistance = DistanceForSpeed(ZombieTuning::Get(), rv::vehicle::Dashboard::Speed(), playerDistance);
    // There is no opposite branch: once started, the run goes on even if the car moves out of
    // range.
    if (distance < playerDistance) {
        if (rv::Animator* p = myParentAnim.Get()) p->SetEnabled(true);
        if (rv::Animator* a = ZombieAnim.Get()) {
            a->SetBool("Run", true);
            a->SetBool("Walk", false);
        }
    }
}

void SmartZombieController::OnTriggerEnter(rv::Collider* other) {
    // Tests the whole hierarchy because a kill switches off the parent, which leaves this object's
    // own active flag set.
    if (!ZombieHit::IsPlayer(other) || !gameObject()->activeInHierarchy()) return;
    if (rv::Collider* c = zombieCollider_.Get()) c->SetIsTrigger(true);
    ZombieHit::PlayDeathSound();
    ZombieHit::SpawnDeadBody(DeadZombie, other->transform()->root()->gameObject());
    ZombieHit::Splat(gameObject(), other->transform()->root()->gameObject());
    ZombieHit::Score();
    // The holder goes as a whole; a zombie without a parent switches off only itself.
    if (rv::Transform* parent = transform()->parent()) parent->gameObject()->SetActive(false);
    else gameObject()->SetActive(false);
}

void SmartZombieController::Describe(nlohmann::json& out) const {
    out["playerDistance"] = playerDistance;
    out["distance"] = distance;
    out["running"] = running();
}

}  // namespace game
