/*
 * Checks what each kind of coroutine wait follows and what ends a coroutine: its owner's
 * deactivation or destruction, a stop request, or itself. Runner's routines leave times or marker
 * numbers in marks or count steps; the tests start them, run frames and read the result.
 */
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"
#include "tests/engine/core/CoreFixture.h"

namespace {

class Runner : public rv::Behaviour {
public:
    std::vector<double> marks;
    int steps = 0;
    bool flag = false;
    // Never returns, so it lasts until it is stopped or its owner goes. Each wait starts when the
    // one before has ended.
    rv::Routine Seconds(float s) {
        for (;;) {
            co_await rv::WaitForSeconds{s};
            marks.push_back(rv::Time::GameTime());
        }
    }
    rv::Routine Realtime(float s) {
        co_await rv::WaitForSecondsRealtime{s};
        marks.push_back(rv::Time::UnscaledTime());
    }
    rv::Routine Frames() {
        for (;;) {
            co_await rv::NextFrame{};
            ++steps;
        }
    }
    rv::Routine Until() {
        co_await rv::WaitUntil{[this] { return flag; }};
        marks.push_back(-1);
    }
    rv::Routine Child() {
        co_await rv::WaitForSeconds{0.2f};
        marks.push_back(1);
    }
    // Resumes only when the child has finished, so 1 is recorded before 2.
    rv::Routine Parent() {
        co_await Child();
        marks.push_back(2);
    }
    rv::Routine StopsItself() {
        co_await rv::NextFrame{};
        // A running coroutine cannot be destroyed before it suspends, so the stop can take effect
        // only at the next co_await.
        StopAllCoroutines();
        co_await rv::NextFrame{};
        marks.push_back(99);  // never reached
    }
};

using Routines = rvtest::CoreFixture;

TEST_F(Routines, WaitForSecondsFollowsGameTime) {
    auto* r = rv::GameObject::Create("R")->AddComponent<Runner>();
    r->StartCoroutine(r->Seconds(0.5f));
    // 61 frames are 1.017 s, enough for the marks near 0.5 and 1.0 with a frame to spare.
    Frames(61);
    ASSERT_EQ(r->marks.size(), 2u);
    EXPECT_NEAR(r->marks[0], 0.5, 1.0 / 60 + 1e-6);
}

TEST_F(Routines, StallAtTinyAndZeroTimeScaleButRealtimeRuns) {
    auto* r = rv::GameObject::Create("R")->AddComponent<Runner>();
    r->StartCoroutine(r->Seconds(0.5f));
    rv::Time::SetTimeScale(1e-5f);
    // Ten real seconds are only 1e-4 s of game time, far short of the 0.5 s wait.
    Frames(600);
    EXPECT_TRUE(r->marks.empty());
    rv::Time::SetTimeScale(0);
    r->StartCoroutine(r->Realtime(1.0f));
    Frames(61);
    ASSERT_EQ(r->marks.size(), 1u);  // only the real-time one
    rv::Time::SetTimeScale(1);
    // The game-time wait was held, not lost: 31 frames at normal scale are 0.517 s and complete
    // it.
    Frames(31);
    EXPECT_EQ(r->marks.size(), 2u);
}

TEST_F(Routines, StopWithTheirObjectAndOnRequest) {
    auto* g = rv::GameObject::Create("R");
    auto* r = g->AddComponent<Runner>();
    auto id = r->StartCoroutine(r->Frames());
    Frames(3);
    EXPECT_EQ(r->steps, 3);
    g->SetActive(false);
    g->SetActive(true);
    Frames(3);
    EXPECT_EQ(r->steps, 3);  // deactivation stopped it for good
    EXPECT_FALSE(rv::RoutineRunner::Get().IsRunning(id));
    id = r->StartCoroutine(r->Frames());
    Frames(1);
    r->StopCoroutine(id);
    Frames(2);
    // Three steps from the first routine and one from the second; the two frames after the stop
    // add none.
    EXPECT_EQ(r->steps, 4);
    r->StartCoroutine(r->Frames());
    rv::GameObject::Destroy(g);
    Frames(3);  // destroyed owner: the routine is gone and never touches it
    EXPECT_EQ(rv::RoutineRunner::Get().Count(), 0u);
}

TEST_F(Routines, ConditionsChildrenAndSelfStop) {
    auto* r = rv::GameObject::Create("R")->AddComponent<Runner>();
    r->StartCoroutine(r->Until());
    r->StartCoroutine(r->Parent());
    Frames(5);
    EXPECT_TRUE(r->marks.empty());
    r->flag = true;
    Frames(10);
    // The condition is met on the next check, while the child's 0.2 s end later: 5 frames are
    // 0.083 s and 15 are 0.25 s.
    EXPECT_EQ(r->marks, (std::vector<double>{-1, 1, 2}));
    r->StartCoroutine(r->StopsItself());
    Frames(5);
    EXPECT_EQ(r->marks.size(), 3u);
    EXPECT_EQ(rv::RoutineRunner::Get().Count(), 0u);
}

TEST_F(Routines, CannotStartOnInactiveObject) {
    auto* g = rv::GameObject::Create("R");
    auto* r = g->AddComponent<Runner>();
    g->SetActive(false);
    // A refused start returns an id that tests as false.
    EXPECT_FALSE(r->StartCoroutine(r->Frames()));
}

}  // namespace
