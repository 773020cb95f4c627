// The walking zombie. It moves its transform (its body is kinematic), so a pause's tiny
// time scale holds it still with the rest of the run.
#include "game/modes/zombie/NormalZombieController.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "game/modes/zombie/ZombieHit.h"

namespace game {

// Runs a walking zombie through three states: walk moves it each frame, dead raises the death flag
// once, and none leaves it idle. A car hit and a screen touch both set dead, but the hit also
// switches the object off at once, so the death animation is only seen after a touch.
// ResetPosition restores place and pose and switches the object on again, and OnEnable then sets
// walk for a zombie that was off.
const char* ZombieStateName(NormalZombieController::ZombieStates s) {
    switch (s) {
        case NormalZombieController::ZombieStates::walk: return "walk";
        case NormalZombieController::ZombieStates::dead: return "dead";
        case NormalZombieController::ZombieStates::none: return "none";
    }
    return "none";
}

// The place held at this moment becomes the one ResetPosition returns to, so the zombie must
// already stand where it belongs when it is enabled.
void NormalZombieController::OnEnable() {
    tempPos = transform()->localPosition();
    PresentState = ZombieStates::walk;
    rb_ = gameObject()->GetComponent<rv::Rigidbody>();
    collider_ = gameObject()->GetComponent<rv::Collider>();
    if (rv::Animator* a = ZombieAnim.Get()) {
        a->SetBool("Walk", true);
        a->SetEnabled(true);
    }
}

void NormalZombieController::Update() {
    switch (PresentState) {
        case ZombieStates::walk:
            // Scaled by frame time: at 1 m/s a 0.02 s frame moves it 0.02 m.
            transform()->SetPosition(transform()->position() +
                                     transform()->forward() * (moveSpeed * rv::Time::DeltaTime()));
            break;
        case ZombieStates::dead:
            if (rv::Animator* a = ZombieAnim.Get()) a->SetBool("death", true);
            // Moving on to none makes this a one-frame step, so the flag is not set again every
            // frame.
            PresentState = ZombieStates::none;
            break;
        case ZombieStates::none: break;
    }
}

void NormalZombieController::OnTriggerEnter(rv::Collider* other) {
    // The car has several colliders; once the first has switched this object off, the activeSelf
    // test keeps another from scoring the same zombie twice.
    if (!ZombieHit::IsPlayer(other) || !gameObject()->activeSelf()) return;
    PresentState = ZombieStates::dead;
    ZombieHit::SpawnDeadBody(DeadZombie, other->transform()->root()->gameObject());
    ZombieHit::Splat(gameObject(), other->transform()->root()->gameObject());
    ZombieHit::Score();
    ZombieHit::PlayDeathSound();
    gameObject()->SetActive(false);
}

// A touch gives no points, dead body or sound. The object stays active, so the next Update plays
// the death.
void NormalZombieController::OnPointerDown() {
    rv::Log::Info("dumb zombie is destroyed");
    PresentState = ZombieStates::dead;
}

void NormalZombieController::ResetPosition() {
    if (!ZombieAnim) {
        ZombieAnim = gameObject()->GetComponent<rv::Animator>();
        tempPos = transform()->localPosition();
    }
    transform()->SetEulerAngles({0.0f, -180.0f, 0.0f});
    // Must come before SetActive(true): waking runs OnEnable, which stores the current local
    // position, and the spot of the hit would otherwise become the new home.
    transform()->SetLocalPosition(tempPos);
    if (rv::Animator* a = ZombieAnim.Get()) {
        // Back on its feet: the death pose is left behind with the flag.
        a->SetBool("death", false);
        a->Play("Idle");
    }
    gameObject()->SetActive(true);
}

const rv::MethodTable& NormalZombieController::Methods() const {
    static const rv::MethodTable table(rv::Behaviour::Methods(),
                                       {RV_METHOD(NormalZombieController, ResetPosition)});
    return table;
}

void NormalZombieController::Describe(nlohmann::json& out) const {
    out["PresentState"] = ZombieStateName(PresentState);
    out["moveSpeed"] = moveSpeed;
}

}  // namespace game
