// CPU particles: emission, lifetime, gravity, stop and clear (no GL).
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"

namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    // With the rate at zero and no automatic play, a test that wants a steady stream sets its own
    // rate and calls Play, while the others add particles directly with Emit.
    void SetUp() override {
        rv::Log::SetQuiet(true);
        ps = rv::GameObject::Create("Sparks")->AddComponent<rv::ParticleSystem>();
        ps->playOnAwake = false;
        ps->rateOverTime = 0;
    }
    // The fixed seed keeps random choices the same from run to run.
    rv::Engine engine{rv::EngineOptions{.memorySettings = true, .seed = 7, .seeded = true}};
    rv::ParticleSystem* ps = nullptr;
};

TEST_F(ParticleSystemTest, BurstsAndRateEmitTheRightCounts) {
    ps->bursts = {{0.0f, 12}, {0.5f, 5}};
    ps->looping = false;
    ps->duration = 1.0f;
    // Ten seconds outlasts the 1.1 simulated here, so the counts show emission alone: 12 at time
    // 0, then 17 once the clock passes 0.5.
    ps->startLifetime = {10, 10};
    ps->Play();
    ps->Simulate(0.1f);
    EXPECT_EQ(ps->particleCount(), 12u);
    ps->Simulate(0.5f);
    EXPECT_EQ(ps->particleCount(), 17u);
    // The clock reaches 1.1, past the duration of 1.0.
    ps->Simulate(0.5f);
    EXPECT_FALSE(ps->isPlaying());  // once through, not looping
    ps->Clear();
    ps->rateOverTime = 20;
    ps->bursts.clear();
    ps->Play();
    // 20 per second over 10 steps of 0.05 s makes 0.5 s, so 10 particles.
    for (int i = 0; i < 10; ++i) ps->Simulate(0.05f);
    EXPECT_EQ(ps->particleCount(), 10u);
}

TEST_F(ParticleSystemTest, ParticlesDieAfterTheirLifetimeAndFallWithGravity) {
    ps->startLifetime = {1.0f, 1.0f};
    ps->startSpeed = {0, 0};
    ps->gravityModifier = 1.0f;
    ps->Emit(5);
    ps->Simulate(0.5f);
    ASSERT_EQ(ps->particleCount(), 5u);
    // At 9.81 per second squared, half a second gives a speed of about 4.9 and a fall of about
    // 1.2, so both limits leave some room.
    EXPECT_LT(ps->particles()[0].velocity.y, -4.0f);
    EXPECT_LT(ps->WorldPosition(ps->particles()[0]).y, -1.0f);
    // The age is now 1.1, past the lifetime of 1.0.
    ps->Simulate(0.6f);
    EXPECT_EQ(ps->particleCount(), 0u);
}

TEST_F(ParticleSystemTest, StopLetsLiveParticlesFinishUnlessCleared) {
    ps->rateOverTime = 100;
    ps->startLifetime = {2, 2};
    // 100 per second for 0.4 s would make 40, so the cap of 30 is what holds the count; no
    // particle reaches its 2 s lifetime during the test.
    ps->maxParticles = 30;
    ps->Play();
    ps->Simulate(0.2f);
    ps->Simulate(0.2f);
    EXPECT_EQ(ps->particleCount(), 30u);  // capped
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    ps->Simulate(0.1f);
    EXPECT_EQ(ps->particleCount(), 30u);
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0u);
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayBehindAMovingEmitterLocalOnesFollow) {
    ps->startSpeed = {0, 0};
    ps->startLifetime = {5, 5};
    ps->Emit(1);
    auto* local = rv::GameObject::Create("Exhaust")->AddComponent<rv::ParticleSystem>();
    local->simulationSpace = rv::ParticleSpace::Local;
    local->startSpeed = {0, 0};
    local->startLifetime = {5, 5};
    local->Emit(1);
    ps->transform()->SetPosition({0, 0, 10});
    local->transform()->SetPosition({0, 0, 10});
    // Nothing is simulated after the move, so only the conversion in WorldPosition can separate
    // the two: one particle stays near z 0, the other is carried to 10.
    EXPECT_NEAR(ps->WorldPosition(ps->particles()[0]).z, 0.0f, 0.8f);
    EXPECT_NEAR(local->WorldPosition(local->particles()[0]).z, 10.0f, 0.8f);
}

}  // namespace
