// The reset also returns both animators to their first states: an engine animator that is
// switched off and on again starts from its default state, and the zombie must stand
// beside the road again rather than resume mid-lunge.
#include "game/modes/zombie/AnimationFix.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Animation.h"
#include "engine/render/Animator.h"
#include "game/content/meshes/ZombieMeshes.h"

namespace game {

void AnimationFix::Start() { myParentAnim = gameObject()->GetComponent<rv::Animator>(); }

void AnimationFix::OnEnable() { tempPos = transform()->localPosition(); }

void AnimationFix::PlayLeft() {
    if (rv::Animator* a = myParentAnim.Get()) a->SetEnabled(true);
}

void AnimationFix::Attack() {
    if (rv::Animator* a = ZombieAnim.Get()) {
        a->SetBool("Run", true);
        a->SetBool("Walk", false);
        a->SetBool("Attack", true);
    }
}

void AnimationFix::ResetZombie() {
    if (!myParentAnim) {
        myParentAnim = gameObject()->GetComponent<rv::Animator>();
        tempPos = transform()->localPosition();
    }
    if (rv::Animator* a = myParentAnim.Get()) {
        a->SetEnabled(false);
        a->Play(content::ZombieMeshes::kStand);
    }
    if (rv::Animation* clip = gameObject()->GetComponent<rv::Animation>()) clip->Stop();
    if (rv::Animator* z = ZombieAnim.Get()) {
        z->SetBool("Run", false);
        z->SetBool("Attack", false);
        z->SetBool("death", false);
        z->Play(content::ZombieMeshes::kIdle);
    }
    transform()->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform()->SetLocalPosition(tempPos);
    gameObject()->SetActive(true);
}

const rv::MethodTable& AnimationFix::Methods() const {
    static const rv::MethodTable table(rv::Behaviour::Methods(),
                                       {RV_METHOD(AnimationFix, PlayLeft), RV_METHOD(AnimationFix, Attack),
                                        RV_METHOD(AnimationFix, ResetZombie)});
    return table;
}

}  // namespace game
