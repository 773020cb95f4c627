// Curves, legacy clips (wrap modes, alpha through Fadeable, events) and the Animator (no GL).
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Animation.h"
#include "engine/render/Animator.h"
#include "engine/render/CanvasGroup.h"

namespace {

// GoogleTest builds a new fixture for each test, and with it a new engine, so clips and objects
// are set up afresh. The engine member is constructed before SetUp runs, so the log turns quiet
// only afterwards.
class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override { rv::Log::SetQuiet(true); }
    rv::Engine engine{rv::EngineOptions{.memorySettings = true}};
};

TEST(AnimationCurve, EvaluatesKeysAndClampsOutside) {
    rv::AnimationCurve lin = rv::AnimationCurve::Linear(0, 0, 2, 10);
    rv::AnimationCurve ease = rv::AnimationCurve::EaseInOut(0, 0, 1, 1);
    rv::AnimationCurve step({{0, 1}, {1, 5}}, rv::CurveInterpolation::Constant);
    // Times before the first key or after the last give that key's value. The ease value follows
    // 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625. The constant curve holds 1 up to 0.99
    // and jumps to 5 exactly on the key at 1.
    struct Case {
        const rv::AnimationCurve* c;
        float t, v;
    } cases[] = {
        {&lin, -1, 0},     {&lin, 1, 5}, {&lin, 3, 10}, {&ease, 0.5f, 0.5f}, {&ease, 0.25f, 0.15625f},
        {&step, 0.99f, 1}, {&step, 1, 5}};
    for (const Case& c : cases) EXPECT_NEAR(c.c->Evaluate(c.t), c.v, 1e-5f) << c.t;
    // A curve without keys gives 0 instead of reading a key that is not there.
    EXPECT_FLOAT_EQ(rv::AnimationCurve().Evaluate(3), 0.0f);
}

TEST_F(AnimationTest, WrapModesMoveTheObject) {
    // The clip lasts one second and moves x from 0 to 10. At 1.25 Loop has wrapped to 0.25, giving
    // 2.5, while PingPong is on its way back at 0.75, giving 7.5. Past the end Once and
    // ClampForever both rest at 10, but only Once stops playing.
    struct Case {
        rv::WrapMode mode;
        float at, x;
        bool playing;
    } cases[] = {{rv::WrapMode::Once, 0.5f, 5, true},
                 {rv::WrapMode::Once, 1.5f, 10, false},
                 {rv::WrapMode::Loop, 1.25f, 2.5f, true},
                 {rv::WrapMode::PingPong, 1.25f, 7.5f, true},
                 {rv::WrapMode::ClampForever, 3, 10, true}};
    for (const Case& c : cases) {
        rv::GameObject* g = rv::GameObject::Create("Panel");
        auto* anim = g->AddComponent<rv::Animation>();
        rv::AnimationClip clip;
        clip.name = "Slide";
        clip.wrapMode = c.mode;
        clip.position[0] = rv::AnimationCurve::Linear(0, 0, 1, 10);
        anim->AddClip(clip);
        anim->Play("Slide");
        // Starts a quarter second early so that the tick lands on the wanted time and does the
        // sampling itself.
        anim->SetTime(c.at - 0.25f);
        engine.Tick(0.25);
        EXPECT_NEAR(g->transform()->localPosition().x, c.x, 0.05f) << static_cast<int>(c.mode);
        EXPECT_EQ(anim->IsPlaying("Slide"), c.playing) << static_cast<int>(c.mode);
        rv::GameObject::Destroy(g);
        engine.Tick(0.0);
    }
}

TEST_F(AnimationTest, AlphaCurveFadesEveryFadeableAndUnknownClipsAreRefused) {
    rv::GameObject* g = rv::GameObject::Create("Flash");
    auto* group = g->AddComponent<rv::CanvasGroup>();
    auto* anim = g->AddComponent<rv::Animation>();
    rv::AnimationClip fade;
    fade.name = "FadeOut";
    fade.alpha = rv::AnimationCurve::Linear(0, 1, 1, 0);
    anim->AddClip(fade);
    EXPECT_FALSE(anim->Play("Missing"));
    ASSERT_TRUE(anim->Play("FadeOut"));
    engine.Tick(0.25);
    engine.Tick(0.25);
    // Two quarter-second ticks reach the middle of a fade from 1 to 0.
    EXPECT_NEAR(group->alphaMultiplier, 0.5f, 0.02f);
    EXPECT_EQ(g->transform()->localPosition(), glm::vec3(0));  // no position keys: untouched
    rv::GameObject* child = rv::GameObject::Create("Child", g->transform());
    // The child has no group of its own; its alpha comes from the parent's.
    EXPECT_NEAR(rv::CanvasGroup::GroupAlpha(child), 0.5f, 0.02f);
    anim->Stop();
    engine.Tick(0.25);
    // Stop leaves the last value in place: neither back to 1 nor on to 0.25.
    EXPECT_NEAR(group->alphaMultiplier, 0.5f, 0.02f);
}

class Counter : public rv::Behaviour {
public:
    int hits = 0;
    void Hit() { ++hits; }
    // The table lets a clip event find Hit by its name, so the string in clip.events must match
    // the method. It is static, built once and shared by all Counters.
    const rv::MethodTable& Methods() const override {
        static const rv::MethodTable t{RV_METHOD(Counter, Hit)};
        return t;
    }
};

TEST_F(AnimationTest, EventsFireOncePerPass) {
    rv::GameObject* g = rv::GameObject::Create("Dialog");
    auto* counter = g->AddComponent<Counter>();
    auto* anim = g->AddComponent<rv::Animation>();
    rv::AnimationClip clip;
    clip.name = "Close";
    clip.wrapMode = rv::WrapMode::Loop;
    clip.scale[0] = rv::AnimationCurve::Linear(0, 1, 1, 0);
    clip.events = {{0.5f, "Hit"}};
    anim->AddClip(clip);
    anim->Play("Close");
    // The 26th tick goes beyond 2.5, so rounding in the summed steps cannot lose the third hit.
    for (int i = 0; i < 26; ++i) engine.Tick(0.1);  // 2.6 s: passes 0.5, 1.5, 2.5
    EXPECT_EQ(counter->hits, 3);
}

TEST_F(AnimationTest, AnimatorSwitchesOnParametersAndReportsIt) {
    rv::GameObject* g = rv::GameObject::Create("Zombie");
    auto* a = g->AddComponent<rv::Animator>();
    // The first state added becomes the current one without a call to Play.
    a->AddState("Idle");
    a->AddTransition({"Idle", "Walk", "Walk", rv::Animator::Condition::If});
    a->AddTransition({"Walk", "Run", "Run", rv::Animator::Condition::If});
    // The star matches whatever state is current, so death works from Run without a transition of
    // its own.
    a->AddTransition({"*", "Dead", "death", rv::Animator::Condition::Trigger});
    std::vector<std::string> log;
    // Captures log by reference, so log must outlive the last state change.
    a->onStateChanged = [&](const std::string& from, const std::string& to) {
        log.push_back(from + ">" + to);
    };
    EXPECT_EQ(a->currentState(), "Idle");
    a->SetBool("Walk", true);
    EXPECT_TRUE(a->GetBool("Walk"));
    // The switch happens inside SetBool; no tick is needed before reading the state.
    EXPECT_EQ(a->currentState(), "Walk");
    a->SetBool("Run", true);
    EXPECT_EQ(a->currentState(), "Run");
    a->SetTrigger("death");
    EXPECT_EQ(a->currentState(), "Dead");
    EXPECT_EQ(log, (std::vector<std::string>{"Idle>Walk", "Walk>Run", "Run>Dead"}));
    // Idle leads to Walk and Walk to Run, so with both parameters still true the animator is back
    // in Run after one tick.
    a->Play("Idle");
    engine.Tick(0.1);  // the trigger was used up; Walk and Run still hold
    EXPECT_EQ(a->currentState(), "Run");
    EXPECT_FALSE(a->GetBool("Missing"));
}

}  // namespace
