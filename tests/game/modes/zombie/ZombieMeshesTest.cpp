/*
 * Checks the zombie figure at two levels. PoseFor is tested alone, as joint angles worked out from
 * a state name, a place in the gait cycle and a time. The built figure is then driven as a
 * controller would drive it: bools go into the animator, the fixture steps frames, and the test
 * reads the state name and the part transforms. The dead body is a separate build of loose parts
 * moved by physics.
 */
#include <gtest/gtest.h>

#include "engine/render/Animator.h"
#include "game/content/meshes/ZombieMeshes.h"
#include "tests/game/modes/zombie/ZombieFixture.h"

using namespace game;

namespace {

using content::ZombieMeshes;

TEST(ZombieMeshes, GaitsSwingTheLegsInTurnAndDeathLaysTheFigureDown) {
    for (const char* state : {ZombieMeshes::kWalk, ZombieMeshes::kRun}) {
        // The two phases lie half a cycle apart, so the left leg must be well forward of zero at
        // one and well behind it at the other; a pose that ignored the phase would fail.
        const auto a = ZombieMeshes::PoseFor(state, 0.25f, 0.0f),
                   b = ZombieMeshes::PoseFor(state, 0.75f, 0.0f);
        EXPECT_GT(a.legLeft, 10.0f) << state;
        EXPECT_LT(b.legLeft, -10.0f) << state;
        EXPECT_EQ(a.legRight, -a.legLeft) << state;
    }
    EXPECT_GT(ZombieMeshes::PoseFor(ZombieMeshes::kRun, 0.25f, 0).legLeft,
              ZombieMeshes::PoseFor(ZombieMeshes::kWalk, 0.25f, 0).legLeft);           // longer strides
    EXPECT_LT(ZombieMeshes::PoseFor(ZombieMeshes::kAttack, 0.0f, 0).armLeft, -60.0f);  // reaching out
    EXPECT_EQ(ZombieMeshes::PoseFor(ZombieMeshes::kDead, 0, 0.0f).fall, 0.0f);
    // The fall ends at exactly 90 and does not go on turning with time.
    EXPECT_EQ(ZombieMeshes::PoseFor(ZombieMeshes::kDead, 0, 5.0f).fall, 90.0f);
    EXPECT_EQ(ZombieMeshes::CycleRate(ZombieMeshes::kDead), 0.0f);
}

class ZombieFigure : public zombietest::ZombieFixture {};

TEST_F(ZombieFigure, TheAnimatorGraphFollowsTheControllersFlags) {
    auto set = ZombieMeshes::MakeSet(true);
    rv::GameObject* z = rv::GameObject::Create("Zombie");
    rv::Animator* a = ZombieMeshes::BuildFigure(z, set, 1);
    for (const char* part : {"Figure/Torso", "Figure/Torso/Head", "Figure/Torso/ArmLeft",
                             "Figure/Torso/ArmRight", "Figure/LegLeft", "Figure/LegRight"})
        EXPECT_NE(z->transform()->Find(part), nullptr) << part;
    Frames(1);
    EXPECT_EQ(a->currentState(), "Idle");
    a->SetBool("Walk", true);
    // No frame runs between SetBool and this check, so the new state has to show at once.
    EXPECT_EQ(a->currentState(), "Walk");
    Frames(1);
    // An arm hangs along its own -Y, so turning that unit vector gives the way the hand points; z
    // above 0.8 is within about 37 degrees of straight ahead.
    const glm::vec3 hand = z->transform()->Find("Figure/Torso/ArmLeft")->rotation() * glm::vec3(0, -1, 0);
    EXPECT_GT(hand.z, 0.8f);  // the shamble: arms held out in front (the figure faces +Z)
    // Run goes up before Walk comes down, so at no point are both moving flags off.
    a->SetBool("Run", true);
    a->SetBool("Walk", false);
    EXPECT_EQ(a->currentState(), "Run");
    a->SetBool("Attack", true);
    EXPECT_EQ(a->currentState(), "Attack");
    // Run and Attack are still set here, so death has to win over both.
    a->SetBool("death", true);
    EXPECT_EQ(a->currentState(), "Dead");
    Seconds(1.0);
    EXPECT_GT(z->transform()->Find("Figure")->forward().y, 0.99f);  // lying on its back, face up
}

TEST_F(ZombieFigure, ADeadBodyIsRigidPartsEachThrownByPhysics) {
    auto set = ZombieMeshes::MakeSet(false);
    rv::GameObject* body = ZombieMeshes::BuildDeadBody(set, 0, 1.0f);
    EXPECT_EQ(body->name(), "DeadZombie");
    EXPECT_EQ(body->GetComponentsInChildren<rv::Rigidbody>().size(), 6u);
    Frames(1);
    body->transform()->Find("Head")->gameObject()->GetComponent<rv::Rigidbody>()->AddForce(
        {0, 0, 50}, rv::ForceMode::Impulse);
    Seconds(0.3);
    // The root's own position serves as the torso. The head is its child, so a gap shows that a
    // part with its own rigidbody is not carried along by its parent.
    const glm::vec3 head = body->transform()->Find("Head")->position(), torso = body->transform()->position();
    EXPECT_GT(head.z - torso.z, 1.0f);  // the parts come apart
}

}  // namespace
