// Swings the parts on game time, so a paused run freezes the zombies mid-stride.
#include "game/content/meshes/ZombieLimbs.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "game/content/meshes/ZombieMeshes.h"

namespace game {

// Restarts the dead clock on a change of state, moves the phase on at the state's own rate, then
// poses. The phase carries over between states, so a walk that becomes a run goes on from the same
// point of the stride.
void ZombieLimbs::Update() {
    rv::Animator* a = animator.Get();
    const std::string& state = a ? a->currentState() : std::string(content::ZombieMeshes::kIdle);
    if (state != last_) {
        last_ = state;
        deadSeconds = 0.0f;
    }
    const float dt = rv::Time::DeltaTime();
    phase += dt * content::ZombieMeshes::CycleRate(state);
    if (state == content::ZombieMeshes::kDead) deadSeconds += dt;
    Apply();
}

// Reads the state afresh, so it also works without Update. With no Animator the figure idles.
void ZombieLimbs::Apply() {
    rv::Animator* a = animator.Get();
    const std::string state = a ? a->currentState() : std::string(content::ZombieMeshes::kIdle);
    const content::ZombieMeshes::Pose p = content::ZombieMeshes::PoseFor(state, phase, deadSeconds);
    // Overwrites the part's whole local rotation; a part that is gone is skipped.
    auto set = [](const rv::Handle<rv::GameObject>& g, float x) {
        if (rv::GameObject* part = g.Get()) part->transform()->SetLocalEulerAngles({x, 0.0f, 0.0f});
    };
    set(figure, -p.fall);
    set(torso, p.torso);
    set(head, p.head);
    set(armLeft, p.armLeft);
    set(armRight, p.armRight);
    set(legLeft, p.legLeft);
    set(legRight, p.legRight);
}

}  // namespace game
