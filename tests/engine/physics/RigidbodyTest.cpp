// Rigid body motion: resting, constraints, explosions, forces, teleports and determinism.
#include <cmath>
#include <glm/gtx/norm.hpp>

#include "PhysicsFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/physics/Physics.h"

using namespace rvtest;

// The ground's top is at y = 0, so a unit crate rests with its centre at 0.5. The 200 steps last 4
// s, far longer than the fall of 1.5 units, and leave time to settle.
TEST_F(PhysicsFixture, RigidbodyBoxOnStaticGroundComesToRest) {
    Ground();
    rv::Rigidbody* rb = Body("Crate", {0, 2, 0});
    Steps(200);
    EXPECT_NEAR(rb->transform()->position().y, 0.5f, 0.03f);
    EXPECT_LT(glm::length(rb->velocity()), 0.05f);
    EXPECT_NEAR(rb->transform()->position().x, 0.0f, 0.01f);
}

TEST_F(PhysicsFixture, RigidbodyFallsWithGravityAndFollowsItsSetting) {
    rv::Rigidbody* a = Body("Falling", {0, 10, 0});
    rv::Rigidbody* b = Body("Floating", {5, 10, 0});
    b->SetUseGravity(false);
    Steps(50);  // 1 s
    // The free fall formula gives about 5.1 after 1 s. Moving in steps of 0.02 s can differ from
    // it by about 0.1, hence the wide tolerance.
    EXPECT_NEAR(a->transform()->position().y, 10 - 0.5f * 9.81f, 0.25f);
    EXPECT_FLOAT_EQ(b->transform()->position().y, 10.0f);
    // Without gravity the body keeps the speed it has; it neither speeds up nor stops.
    rv::Physics::SetGravity({0, 0, 0});
    glm::vec3 v = a->velocity();
    Steps(10);
    EXPECT_NEAR(a->velocity().y, v.y, 1e-3f);
}

TEST_F(PhysicsFixture, RigidbodyConstraint84HoldsHeightAndTiltButLetsItSlideAndYaw) {
    Ground();
    rv::Rigidbody* rb = Body("Car", {0, 0.5f, 0}, {2, 1, 4}, 1000);
    rb->SetConstraints(84);
    ASSERT_EQ(rb->constraints(), rv::RigidbodyConstraints::FreezePositionY |
                                     rv::RigidbodyConstraints::FreezeRotationX |
                                     rv::RigidbodyConstraints::FreezeRotationZ);
    Steps(2);
    for (int i = 0; i < 50; ++i) {
        // An off-centre shove, high up: it would tip and lift a free body.
        rb->AddForceAtPosition({20000, 15000, 20000}, rb->transform()->TransformPoint({1, 0.5f, 2}));
        rb->AddTorque({5000, 2000, 5000});
        Steps(1);
    }
    glm::vec3 p = rb->transform()->position();
    glm::vec3 up = rb->transform()->up();
    EXPECT_NEAR(p.y, 0.5f, 1e-4f);
    EXPECT_GT(p.x, 0.5f);
    EXPECT_GT(p.z, 0.5f);
    EXPECT_NEAR(up.y, 1.0f, 1e-4f) << "x/z rotation must stay frozen";
    EXPECT_GT(std::abs(rb->transform()->eulerAngles().y), 1.0f) << "yaw stays free";
    EXPECT_NEAR(rb->velocity().y, 0.0f, 1e-6f);
}

// The velocity asks for 5 units/s upwards on the frozen axis. After 1 s the sled must still be at
// y = 3, while the free x axis has moved by the full 1 unit.
TEST_F(PhysicsFixture, RigidbodyFreezePositionIgnoresSetVelocityOnFrozenAxis) {
    rv::Rigidbody* rb = Body("Sled", {0, 3, 0});
    rb->SetUseGravity(false);
    rb->SetConstraints(rv::RigidbodyConstraints::FreezePositionY);
    rb->SetVelocity({1, 5, 0});
    Steps(50);
    EXPECT_NEAR(rb->transform()->position().y, 3.0f, 1e-4f);
    EXPECT_NEAR(rb->transform()->position().x, 1.0f, 0.05f);
}

// The upwards modifier turns the push without adding to it: v has a large y part, yet its length
// is still the 25 that the falloff gives.
TEST_F(PhysicsFixture, RigidbodyExplosionPushesAwayAndUp) {
    rv::Rigidbody* rb = Body("Traffic", {0, 0.5f, 0});
    rb->SetUseGravity(false);
    Steps(1);
    // Centre one unit ahead of the car, as the shield knock-away does.
    rb->AddExplosionForce(50, {0, 0.5f, 1}, 2, 3, rv::ForceMode::VelocityChange);
    Steps(1);
    glm::vec3 v = rb->velocity();
    EXPECT_LT(v.z, -1.0f) << "pushed away from the centre";
    EXPECT_GT(v.y, 5.0f) << "the upwards modifier lifts it";
    // Linear falloff: distance 1 of radius 2 gives half of 50.
    EXPECT_NEAR(glm::length(v), 25.0f, 0.5f);

    // The second body is 10 units from its blast centre, well outside the radius of 2. Its
    // velocity must be exactly zero, not just small.
    rv::Rigidbody* far = Body("Far", {10, 0.5f, 0});
    far->SetUseGravity(false);
    Steps(1);
    far->AddExplosionForce(50, {0, 0.5f, 0}, 2, 0, rv::ForceMode::VelocityChange);
    Steps(1);
    EXPECT_FLOAT_EQ(glm::length(far->velocity()), 0.0f) << "outside the radius nothing happens";
}

// With 10 units on 2 kg, Force gives 10 / 2 * 0.02 = 0.1 and Impulse 10 / 2 = 5, while
// Acceleration (0.2) and VelocityChange (10) leave the mass out. The third step catches a force
// that is not cleared after use.
TEST_F(PhysicsFixture, RigidbodyForceModesScaleAsDocumented) {
    struct Case {
        rv::ForceMode mode;
        float expectedDv;  // for 10 units on a 2 kg body over one 0.02 s step
    } cases[] = {{rv::ForceMode::Force, 10 / 2.0f * 0.02f},
                 {rv::ForceMode::Acceleration, 10 * 0.02f},
                 {rv::ForceMode::Impulse, 10 / 2.0f},
                 {rv::ForceMode::VelocityChange, 10}};
    float x = 0;
    for (const Case& c : cases) {
        rv::Rigidbody* rb = Body("B", {x, 0, 0}, glm::vec3(1), 2);
        // A new body is made for each mode, 5 units further along x, so it starts at rest and
        // clear of the earlier ones.
        x += 5;
        rb->SetUseGravity(false);
        Steps(1);
        rb->AddForce({0, 0, 10}, c.mode);
        EXPECT_FLOAT_EQ(rb->velocity().z, 0.0f) << "forces wait for the next step";
        Steps(1);
        EXPECT_NEAR(rb->velocity().z, c.expectedDv, 1e-4f) << int(c.mode);
        Steps(1);
        EXPECT_NEAR(rb->velocity().z, c.expectedDv, 1e-4f) << "applied once, not every step";
    }
}

// The body has reached z = 1 when the transform is overwritten. The new pose must win over the
// simulated one, so z starts again from 0 and one step at 10 units/s gives 0.2.
TEST_F(PhysicsFixture, RigidbodyTransformMovedByGameCodeTeleportsTheBody) {
    rv::Rigidbody* rb = Body("Car", {0, 0, 0});
    rb->SetUseGravity(false);
    rb->SetVelocity({0, 0, 10});
    Steps(5);
    rb->transform()->SetPosition({100, 0, 0});
    Steps(1);
    EXPECT_NEAR(rb->position().x, 100.0f, 1e-4f);
    EXPECT_NEAR(rb->position().z, 0.2f, 1e-3f) << "one step of its kept velocity after the teleport";
}

// The transform holds the drawn pose and the body's position() the simulated one, and between
// steps they differ. After one step the body is at 0.02; with half a step of time left over, the
// drawing is half-way between 0 and 0.02. The next half tick completes a second step, which takes
// the body to 0.04.
TEST_F(PhysicsFixture, RigidbodyDrawnPoseIsInterpolatedBetweenSteps) {
    rv::Rigidbody* rb = Body("Mover", {0, 0, 0});
    rb->SetUseGravity(false);
    rb->SetVelocity({0, 0, 1});
    Steps(1);
    engine->Tick(0.01);  // half a step: no step runs, the drawing goes half-way back to the previous pose
    EXPECT_NEAR(rb->transform()->position().z, 0.01f, 2e-3f);
    EXPECT_NEAR(rb->position().z, 0.02f, 1e-4f);
    engine->Tick(0.01);  // the next step
    EXPECT_NEAR(rb->position().z, 0.04f, 1e-4f);
}

namespace {
// Holds its body straight every physics step, the way a traffic car keeps its heading: the
// rotation is written, the position left to the physics.
class HoldStraight : public rv::Behaviour {
public:
    void FixedUpdate() override {
        if (auto* rb = gameObject()->GetComponent<rv::Rigidbody>()) rb->SetRotation(glm::quat(1, 0, 0, 0));
    }
};
}  // namespace

TEST_F(PhysicsFixture, ABodyWhoseRotationIsWrittenEachStepCoversTheSameGroundAtAnyFrameRate) {
    // Frames of 1/60 s and 1/144 s fall between the 0.02 s steps, so the drawn pose lags
    // the body; writing the rotation in FixedUpdate must not put the body back there.
    for (double frame : {0.02, 1.0 / 60.0, 1.0 / 144.0, 1.0 / 30.0}) {
        SetUp();
        rv::Rigidbody* rb = Body("Mover", {0, 0, 0});
        rb->SetUseGravity(false);
        rb->gameObject()->AddComponent<HoldStraight>();
        rb->SetVelocity({0, 0, 10});
        const int frames = static_cast<int>(std::lround(2.0 / frame));
        for (int i = 0; i < frames; ++i) engine->Tick(frame);
        const double steps = static_cast<double>(physics->StepCount());
        EXPECT_NEAR(rb->position().z, 10.0 * 0.02 * steps, 1e-2) << "frames of " << frame << " s";
        EXPECT_GE(steps, 99.0) << "frames of " << frame << " s";
        TearDown();
    }
    SetUp();
}

// The wall moves 100 times 0.05, from x = -3 to 2, and must arrive exactly, whatever it pushes.
// Its front face ends at 2.5, so a crate that started at 0 can be beyond 2.4 only if it was
// carried along.
TEST_F(PhysicsFixture, RigidbodyKinematicBodyFollowsItsTransformAndPushes) {
    Ground();
    auto* wall = Body("Pusher", {-3, 1, 0}, {1, 2, 3});
    wall->SetIsKinematic(true);
    rv::Rigidbody* crate = Body("Crate", {0, 0.5f, 0});
    Steps(10);
    for (int i = 0; i < 100; ++i) {
        wall->transform()->Translate({0.05f, 0, 0}, true);
        Steps(1);
    }
    EXPECT_NEAR(wall->transform()->position().x, 2.0f, 1e-4f);
    EXPECT_GT(crate->transform()->position().x, 2.4f) << "the kinematic wall shoved the crate along";
}

namespace {
// Drops twelve crates with small sideways offsets and a spin on the first, so that they hit and
// tumble. The result weights each position by its index, so two crates that trade places also
// change the sum.
glm::vec3 RunPile(PhysicsFixture* f, int steps) {
    std::vector<rv::Rigidbody*> bodies;
    for (int i = 0; i < 12; ++i)
        bodies.push_back(f->Body("B" + std::to_string(i), {0.3f * (i % 3), 0.6f + 1.1f * i, 0.2f * (i % 2)}));
    bodies[0]->AddTorque({0, 3, 1}, rv::ForceMode::VelocityChange);
    for (int i = 0; i < steps; ++i) f->Steps(1);
    glm::vec3 sum(0);
    for (size_t i = 0; i < bodies.size(); ++i) sum += bodies[i]->position() * float(i + 1);
    return sum;
}
}  // namespace

// TearDown and SetUp are called by hand to get a fresh engine within one test; the framework's own
// TearDown then ends the second. The sums are compared exactly, since a tolerance would hide a
// drift between the runs.
TEST_F(PhysicsFixture, RigidbodySameInputsGiveTheSamePositionsTwice) {
    Ground();
    glm::vec3 first = RunPile(this, 150);
    TearDown();
    SetUp();
    Ground();
    glm::vec3 second = RunPile(this, 150);
    EXPECT_EQ(first, second);
}

TEST_F(PhysicsFixture, RigidbodyCratesPastThePooledContactsStillRestAndReportContacts) {
    // More touching pairs than Bullet keeps pooled: the rest come from the heap, and every
    // crate still lands, rests and is told about the ground.
    Ground(60);
    const int side = 17;  // 289 crates on the ground, plus one on top of each of the first 40
    std::vector<rv::Rigidbody*> crates;
    for (int i = 0; i < side * side; ++i)
        crates.push_back(
            Body("Crate" + std::to_string(i), {(i % side) * 3.0f - 24, 0.8f, (i / side) * 3.0f - 24}));
    for (int i = 0; i < 40; ++i)
        crates.push_back(
            Body("Top" + std::to_string(i), {(i % side) * 3.0f - 24, 2.0f, (i / side) * 3.0f - 24}));
    auto* watched = crates[side * side - 1]->gameObject()->AddComponent<ContactRecorder>();
    Steps(150);
    EXPECT_GT(physics->PeakManifolds(), rv::PhysicsSystem::ManifoldPoolSize());
    for (size_t i = 0; i < crates.size(); ++i) {
        const float want = i < static_cast<size_t>(side * side) ? 0.5f : 1.5f;
        ASSERT_NEAR(crates[i]->transform()->position().y, want, 0.05f) << crates[i]->gameObject()->name();
    }
    EXPECT_GE(watched->Count("CollisionEnter:Ground"), 1);
}
