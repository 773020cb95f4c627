/*
 * Exercises the walking and roadside zombies, the dead bodies they leave, their resets and the
 * joint copier. The helpers build a zombie from the templates and reach the controller deep in its
 * hierarchy. The first test drives the car through zombies so that physics reports the hits;
 * others keep the car away and pass its collider to OnTriggerEnter, which makes the moment of the
 * hit exact. Frames are then stepped and the shared score, states and active flags are read.
 */
#include <cmath>
#include <set>

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animator.h"
#include "game/modes/zombie/AnimationFix.h"
#include "game/modes/zombie/DeadZombie.h"
#include "game/modes/zombie/NormalZombieController.h"
#include "game/modes/zombie/PatchResetZombie.h"
#include "game/modes/zombie/RagDollDataCopier.h"
#include "game/modes/zombie/SmartZombieController.h"
#include "game/modes/zombie/ZombieHit.h"
#include "tests/game/modes/zombie/ZombieFixture.h"

using namespace game;

namespace {

class ZombieBehaviours : public zombietest::ZombieFixture {
protected:
    // The controller sits on the child "Zombie", not on the root. Moving the root places the whole
    // figure, while walking and resetting are read from the child's own transform.
    static NormalZombieController* Walker(rv::GameObject* root) {
        return root->transform()->Find("Zombie")->gameObject()->GetComponent<NormalZombieController>();
    }
    static rv::GameObject* Holder(rv::GameObject* root) {
        return root->transform()->Find("Holder")->gameObject();
    }
    // A roadside zombie has one level more: the root stays put, the holder carries the animator
    // and the lunge, and the controller is on the zombie below it.
    static SmartZombieController* Smart(rv::GameObject* root) {
        return root->transform()->Find("Holder/Zombie")->gameObject()->GetComponent<SmartZombieController>();
    }
    // Built as the game builds them: inside an instantiation, so the components wake with
    // their fields set.
    rv::GameObject* Walking(int variant, float yaw, rv::Transform* parent = nullptr) {
        return rv::GameObject::Instantiate([&] { return templates->BuildWalking(variant, yaw); }, parent);
    }
    rv::GameObject* Roadside(int variant, rv::Transform* parent = nullptr) {
        return rv::GameObject::Instantiate([&] { return templates->BuildRoadside(variant); }, parent);
    }
    // Heading in degrees from the forward vector: +Z gives 0 and +X gives 90. Near a half turn the
    // sign may come out either way, so callers compare the absolute value with 180.
    static float Yaw(const rv::Transform* t) {
        const glm::vec3 f = t->forward();
        return glm::degrees(std::atan2(f.x, f.z));
    }
};

TEST_F(ZombieBehaviours, OneScoreOfHundredPerZombieHitByTheCar) {
    rv::GameObject* car = Player({0.0f, 0.5f, 100.0f});
    rv::GameObject* walker = Walking(0, 90.0f);
    walker->transform()->SetPosition({0.0f, -0.406f, 112.0f});
    rv::GameObject* roadside = Roadside(1);
    roadside->transform()->SetPosition({0.0f, -0.406f, 130.0f});
    Frames(1);
    for (int i = 0; i < 180; ++i) {  // 3 s at 20 m/s through both and on
        // The speed is set again before each frame so that contacts cannot slow the car. 20 m/s
        // for 3 s takes it from z 100 to about 160, past both zombies.
        car->GetComponent<rv::Rigidbody>()->SetVelocity({0.0f, 0.0f, 20.0f});
        Frames(1);
    }
    EXPECT_GT(car->transform()->position().z, 140.0f);
    // 100 for each of the two zombies; a zombie counted twice by repeated contacts would push this
    // above 200.
    EXPECT_EQ(GamePlayManager::totalCoins, 200);
    EXPECT_EQ(ZombieRunStats::hits, 2);
    EXPECT_FALSE(Walker(walker)->gameObject()->activeSelf());
    EXPECT_EQ(Walker(walker)->PresentState, NormalZombieController::ZombieStates::dead);
    EXPECT_FALSE(Holder(roadside)->activeSelf());  // the holder goes with its zombie
}

TEST_F(ZombieBehaviours, ADeadBodyLivesOnePointOneSecondsAndIsThrownForward) {
    rv::GameObject* car = Player({0.0f, 0.5f, 100.0f});
    rv::GameObject* walker = Walking(0, 90.0f);
    walker->transform()->SetPosition({20.0f, -0.406f, 0.0f});  // away from the car
    Frames(1);
    // The zombie stands far from the car, so this direct call is the only hit. It also shows that
    // the body appears at the car's z of 100 and not at the zombie's 0.
    Walker(walker)->OnTriggerEnter(car->GetComponent<rv::Collider>());
    rv::Handle<rv::GameObject> body = rv::GameObject::Find("DeadZombie");
    ASSERT_TRUE(body);
    EXPECT_NEAR(body->transform()->position().z, 100.0f, 0.5f);  // at the car
    // The checks fall at 0.5, 1.0 and 1.2 s, on both sides of the 1.1 s lifetime.
    Seconds(0.5);
    ASSERT_TRUE(body && !body->IsDestroyed());
    EXPECT_GT(body->GetComponent<rv::Rigidbody>()->velocity().z, 5.0f);  // Force x 4..6 along +Z
    Seconds(0.5);
    EXPECT_TRUE(body && !body->IsDestroyed());
    Seconds(0.2);
    EXPECT_FALSE(body && !body->IsDestroyed());
    EXPECT_EQ(GamePlayManager::totalCoins, 100);
}

TEST_F(ZombieBehaviours, DeadBodiesTurnToOneOfSixHeadings) {
    std::set<int> headings;
    for (int i = 0; i < 60; ++i) {
        // DeadBody gives back a builder, and the second pair of parentheses runs it.
        rv::GameObject* body = templates->DeadBody(0)();
        body->GetComponent<rv::Rigidbody>()->SetIsKinematic(true);  // hold it still to read the turn
        // Called by hand because no frame runs in this loop; the turn is chosen here.
        body->GetComponent<DeadZombie>()->Start();
        const float yaw = body->transform()->eulerAngles().y;
        // Adding 720 keeps the angle positive before the remainder. A yaw of -60 becomes 660, then
        // 300, then heading 5; the last remainder folds a rounded 6 back to 0.
        const int k = static_cast<int>(std::lround(std::fmod(yaw + 720.0f, 360.0f) / 60.0f)) % 6;
        EXPECT_NEAR(std::fmod(yaw + 720.0f, 60.0f), 0.0f, 0.01f) << yaw;
        headings.insert(k);
        rv::GameObject::Destroy(body);
    }
    EXPECT_EQ(headings.size(), 6u);
}

TEST_F(ZombieBehaviours, OnlyThePlayersCarKillsAZombie) {
    rv::GameObject* walker = Walking(0, 0.0f);
    Frames(1);
    rv::GameObject* other = rv::GameObject::Create("Traffic");
    other->SetTag("Traffic");
    auto* box = other->AddComponent<rv::BoxCollider>();
    Frames(1);
    // The collider's object is tagged "Traffic" and not "Player", so the same call that kills
    // elsewhere must leave the zombie active and the score at zero.
    Walker(walker)->OnTriggerEnter(box);
    EXPECT_TRUE(Walker(walker)->gameObject()->activeSelf());
    EXPECT_EQ(GamePlayManager::totalCoins, 0);
}

TEST_F(ZombieBehaviours, AWalkingZombieWalksAlongItsFacingAndAScreenTouchKillsIt) {
    rv::GameObject* walker = Walking(0, 90.0f);
    Frames(1);
    NormalZombieController* z = Walker(walker);
    const glm::vec3 start = z->transform()->position();
    Seconds(2.0);
    const glm::vec3 moved = z->transform()->position() - start;
    // A yaw of 90 faces +X, so two seconds of walking show up in x alone.
    EXPECT_NEAR(moved.x, 2.0f * ZombieTuning::Defaults().walkSpeed, 0.1f);
    EXPECT_NEAR(moved.z, 0.0f, 0.01f);
    EXPECT_EQ(z->ZombieAnim->currentState(), "Walk");
    z->OnPointerDown();
    Frames(2);
    // A touch leaves the state at none, not dead as a hit by the car does, and the figure plays
    // its death animation on the spot.
    EXPECT_EQ(z->PresentState, NormalZombieController::ZombieStates::none);
    EXPECT_EQ(z->ZombieAnim->currentState(), "Dead");
    const glm::vec3 still = z->transform()->position();
    Seconds(1.0);
    EXPECT_EQ(z->transform()->position(), still);
}

TEST_F(ZombieBehaviours, TheResetFacesYawMinus180WhateverTheRotationWas) {
    // The car is 60 m away, so each hit below comes from the direct call and not from physics.
    rv::GameObject* car = Player({0.0f, 0.5f, -50.0f});
    rv::GameObject* walker = Walking(0, 0.0f);
    walker->transform()->SetPosition({2.0f, -0.406f, 10.0f});
    NormalZombieController* z = Walker(walker);
    // Taken before the first frame, while the zombie still stands where it was built; each reset
    // must bring it back here.
    const glm::vec3 home = z->transform()->localPosition();
    Frames(1);
    for (const glm::vec3 euler :
         {glm::vec3(0, 0, 0), glm::vec3(0, 90, 0), glm::vec3(30, 45, 10), glm::vec3(0, -179, 0)}) {
        z->transform()->SetEulerAngles(euler);
        Seconds(1.0);  // it walks off
        z->OnTriggerEnter(car->GetComponent<rv::Collider>());
        ASSERT_FALSE(z->gameObject()->activeSelf());
        // Works on an inactive object: it switches the zombie on again, returns it to walking and
        // undoes both the second of walking and the forced rotation.
        z->ResetPosition();
        EXPECT_TRUE(z->gameObject()->activeSelf());
        EXPECT_EQ(z->PresentState, NormalZombieController::ZombieStates::walk);
        EXPECT_NEAR(std::abs(Yaw(z->transform())), 180.0f, 0.01f) << euler.y;
        EXPECT_NEAR(z->transform()->forward().y, 0.0f, 1e-5f);  // no pitch or roll left
        EXPECT_NEAR(glm::length(z->transform()->localPosition() - home), 0.0f, 1e-4f);
    }
}

TEST_F(ZombieBehaviours, TheHolderResetPutsARoadsideZombieBackStanding) {
    rv::GameObject* car = Player({0.0f, 0.5f, 0.0f});
    rv::GameObject* roadside = Roadside(0);
    roadside->transform()->SetPosition({-8.5f, -0.406f, 20.0f});
    Seconds(2.2);  // the zombie has found the car, 22 m away: within the 30 m of a standing car
    SmartZombieController* s = Smart(roadside);
    EXPECT_TRUE(s->running());
    EXPECT_EQ(s->ZombieAnim->currentState(), "Run");
    Seconds(1.0);
    rv::GameObject* holder = Holder(roadside);
    // The lunge moves the holder relative to the root, which is why the reset below is checked on
    // the holder's local position.
    EXPECT_GT(holder->transform()->localPosition().x, 3.0f);  // lunging toward the car's lane
    s->OnTriggerEnter(car->GetComponent<rv::Collider>());
    EXPECT_FALSE(holder->activeSelf());
    // The reset has to undo the whole hit: holder active, back at the root without any turn,
    // animator off and the zombie no longer running. Otherwise it would come back in the middle of
    // its lunge.
    holder->GetComponent<AnimationFix>()->ResetZombie();
    EXPECT_TRUE(holder->activeSelf());
    EXPECT_NEAR(glm::length(holder->transform()->localPosition()), 0.0f, 1e-4f);
    EXPECT_NEAR(std::abs(holder->transform()->rotation().w), 1.0f, 1e-5f);
    EXPECT_FALSE(holder->GetComponent<rv::Animator>()->enabled());
    EXPECT_FALSE(s->running());
}

TEST_F(ZombieBehaviours, PatchResetZombieResetsItsGroupTwoSecondsAfterWaking) {
    rv::GameObject* car = Player({0.0f, 0.5f, -100.0f});
    rv::GameObject* group = rv::GameObject::Create("ZombieGroup");
    auto* reset = group->AddComponent<PatchResetZombie>();
    rv::GameObject* walker = Walking(0, 90.0f, group->transform());
    rv::GameObject* roadside = Roadside(0, group->transform());
    reset->normalZombie.emplace_back(Walker(walker));
    reset->smartZombie.emplace_back(Holder(roadside)->GetComponent<AnimationFix>());
    // Lets the reset that follows the first waking pass, so it cannot undo the hits made next.
    Seconds(2.5);
    Walker(walker)->OnTriggerEnter(car->GetComponent<rv::Collider>());
    Smart(roadside)->OnTriggerEnter(car->GetComponent<rv::Collider>());
    // Switching the group off and on wakes it anew and starts another two-second wait. The checks
    // at 1.8 s and 2.2 s bracket it.
    group->SetActive(false);
    group->SetActive(true);
    Seconds(1.8);
    EXPECT_FALSE(Walker(walker)->gameObject()->activeSelf());
    EXPECT_FALSE(Holder(roadside)->activeSelf());
    Seconds(0.4);
    EXPECT_TRUE(Walker(walker)->gameObject()->activeSelf());
    EXPECT_TRUE(Holder(roadside)->activeSelf());
    EXPECT_NEAR(std::abs(Yaw(Walker(walker)->transform())), 180.0f, 0.01f);
}

TEST_F(ZombieBehaviours, AtTwoHundredOrMoreARoadsideZombieThatNeverSawASlowerSpeedStaysPut) {
    struct Case {
        float speedKmh;
        float startDistance;
        bool runs;
    };
    const Case cases[] = {
        {250.0f, 0.0f, false},  // keeps 0: never runs
        {200.0f, 0.0f, false},
        {250.0f, 60.0f, true},  // the scene's starting distance still catches a fast car
        {120.0f, 0.0f, true},   // 70 m from the table
        {20.0f, 0.0f, false},   // 30 m: the car at 40 m is not close enough yet
    };
    for (const Case& c : cases) {
        rv::GameObject* car = Player({0.0f, 0.5f, 0.0f});
        rv::GameObject* roadside = Roadside(0);
        roadside->transform()->SetPosition({-8.5f, -0.406f, 40.0f});
        SmartZombieController* s = Smart(roadside);
        // Set before any frame runs, since this is the distance that remains in use when the speed
        // is 200 or more.
        s->playerDistance = c.startDistance;
        // The car itself stands still; its displayed speed is written by hand and picks the
        // trigger distance. The zombie is about 41 m away, so 60 and 70 set it running while 30
        // and 0 do not.
        rv::vehicle::Dashboard::speedKmh = c.speedKmh;
        Seconds(2.5);
        EXPECT_EQ(s->running(), c.runs) << c.speedKmh << " " << c.startDistance;
        EXPECT_EQ(Holder(roadside)->GetComponent<rv::Animator>()->enabled(), c.runs) << c.speedKmh;
        rv::GameObject::Destroy(roadside);
        rv::GameObject::Destroy(car);
        // Player makes a new camera for each case, so the old one must go along with its car, or
        // the next case would start with two. The frame after it lets the destruction take effect.
        rv::GameObject::Destroy(rv::GameObject::Find("ChaseCamera"));
        Frames(1);
    }
}

TEST_F(ZombieBehaviours, ThePoseCopierPutsEachJointWhereItsTargetIs) {
    rv::GameObject* a = rv::GameObject::Create("A");
    a->transform()->SetPosition({1, 2, 3});
    a->transform()->SetEulerAngles({0, 45, 0});
    rv::GameObject* b = rv::GameObject::Create("B");
    rv::GameObject* holder = rv::GameObject::Create("Copier");
    auto* copier = holder->AddComponent<RagDollDataCopier>();
    // The first of the pair is the source and the second is the joint that gets moved. One frame
    // is enough for the copy.
    copier->bodyParts.push_back({a, b});
    copier->bodyParts.push_back({nullptr, b});  // a missing joint is skipped
    Frames(1);
    EXPECT_NEAR(glm::length(b->transform()->position() - glm::vec3(1, 2, 3)), 0.0f, 1e-5f);
    EXPECT_NEAR(Yaw(b->transform()), 45.0f, 1e-3f);
}

}  // namespace
