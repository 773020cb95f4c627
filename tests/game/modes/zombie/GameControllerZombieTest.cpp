/*
 * Checks when and where zombies and cars are spawned relative to the player, and when they are
 * removed. Most tests place a player, build a controller from the fixture's templates and let a
 * little over two seconds pass, because spawning gives null before that. They then write
 * presentstate by hand to pick the lane and call the spawn methods directly, so the outcome does
 * not hang on the timed ring.
 */
#include <cmath>
#include <set>

#include "engine/core/GameObject.h"
#include "game/modes/zombie/GameControllerZombie.h"
#include "tests/game/modes/zombie/ZombieFixture.h"

using namespace game;

namespace {

class GameControllerZombieTest : public zombietest::ZombieFixture {
protected:
    // Fills in the templates straight after adding the component, before a frame runs. A test that
    // wants spawns must also call Player, since positions are measured from the car.
    GameControllerZombie* Controller() {
        rv::GameObject* g = rv::GameObject::Create("GameControllerZombie");
        auto* c = g->AddComponent<GameControllerZombie>();
        c->Zombies = {templates->Roadside(0), templates->Roadside(1)};
        c->NormalZombie = {templates->Walking(0)};
        c->car = {templates->Car(0)};
        c->explosionTemplate = templates->Explosion();
        return c;
    }
    // An empty handle and a destroyed object both count as gone, so this can be asked after the
    // removal time has passed.
    static bool Alive(const rv::Handle<rv::GameObject>& h) { return h && !h->IsDestroyed(); }
};

TEST_F(GameControllerZombieTest, FindsThePlayerTwoSecondsAfterEnablingAndPublishesItself) {
    Player({0, 0.5f, 100});
    GameControllerZombie* c = Controller();
    Frames(2);
    EXPECT_EQ(GameControllerZombie::Static.Get(), c);
    EXPECT_FALSE(c->ready());
    EXPECT_EQ(c->ZombieCreating(), nullptr);  // nothing to work from yet
    // Together with the two frames above this passes the two-second mark, so the search for the
    // player has run.
    Seconds(2.0);
    EXPECT_TRUE(c->ready());
}

TEST_F(GameControllerZombieTest, TheRingTurnsLeftRightMiddleEveryFiveSeconds) {
    GameControllerZombie* c = Controller();
    c->CreateLeft();
    const ZombieCreateStates expected[] = {ZombieCreateStates::left, ZombieCreateStates::right,
                                           ZombieCreateStates::middle, ZombieCreateStates::left};
    // Samples fall at 2.5, 7.5, 12.5 and 17.5 s. The ring takes 15 s, so the fourth sample must
    // show left again.
    for (int step = 0; step < 4; ++step) {
        Seconds(step == 0 ? 2.5 : 5.0);  // sample in the middle of each 5 s step
        EXPECT_EQ(c->presentstate, expected[step]) << step;
    }
}

TEST_F(GameControllerZombieTest, AtMostTwoRoadsideZombiesPerSide) {
    Player({0, 0.5f, 100});
    GameControllerZombie* c = Controller();
    Seconds(2.1);
    for (ZombieCreateStates side : {ZombieCreateStates::left, ZombieCreateStates::right}) {
        c->presentstate = side;
        rv::GameObject* first = c->ZombieCreating();
        rv::GameObject* second = c->ZombieCreating();
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        // Both places on this side are taken, so further calls give null and must not raise the
        // counters checked at the end.
        for (int more = 0; more < 3; ++more) EXPECT_EQ(c->ZombieCreating(), nullptr) << more;
        const float x = side == ZombieCreateStates::left ? -3.5f : 3.5f;
        // With the player at z 100, the left side spawns 40 ahead and the right side 30 ahead.
        const float z = side == ZombieCreateStates::left ? 140.0f : 130.0f;
        EXPECT_FLOAT_EQ(first->transform()->position().x, x);
        EXPECT_FLOAT_EQ(first->transform()->position().y, GameControllerZombie::kZombieHeight);
        EXPECT_NEAR(first->transform()->position().z, z, 0.01f);
    }
    EXPECT_EQ(c->numberofzombiesleft, 2);
    EXPECT_EQ(c->numberofzombiesright, 2);
}

TEST_F(GameControllerZombieTest, MiddleZombiesAndCarsGoAfterFifteenSecondsRoadsideOnesStay) {
    Player({0, 0.5f, 100});
    GameControllerZombie* c = Controller();
    Seconds(2.1);
    c->presentstate = ZombieCreateStates::middle;
    // Handles are used rather than raw pointers because these objects are destroyed while the test
    // still asks about them.
    rv::Handle<rv::GameObject> middle = c->ZombieCreating();
    rv::Handle<rv::GameObject> car = c->CreateCars();
    c->presentstate = ZombieCreateStates::left;
    rv::Handle<rv::GameObject> roadside = c->ZombieCreating();
    ASSERT_TRUE(middle && car && roadside);
    const glm::vec3 m = middle->transform()->position();
    EXPECT_FLOAT_EQ(m.y, GameControllerZombie::kZombieHeight);
    EXPECT_GE(m.x, -2.0f);
    EXPECT_LE(m.x, 3.0f);
    EXPECT_EQ(m.x, std::round(m.x));
    EXPECT_NEAR(m.z, 120.0f, 0.01f);
    EXPECT_NEAR(car->transform()->position().z, 150.0f, 0.01f);
    const glm::quat q = middle->transform()->rotation();
    EXPECT_NEAR(std::abs(q.w), 1.0f, 1e-5f);  // identity: the template carries the facing
    // 14.8 s and then 0.4 s more bracket the 15 s lifetime from both sides.
    Seconds(14.8);
    EXPECT_TRUE(Alive(middle));
    EXPECT_TRUE(Alive(car));
    Seconds(0.4);
    EXPECT_FALSE(Alive(middle));
    EXPECT_FALSE(Alive(car));
    EXPECT_TRUE(Alive(roadside));
}

TEST_F(GameControllerZombieTest, WithTheGameOverFlagSpawnedThingsStay) {
    Player({0, 0.5f, 100});
    GameControllerZombie* c = Controller();
    // Set before spawning, and the 16 s wait below outlasts the 15 s after which these objects
    // would otherwise go.
    c->isgameOver = true;
    Seconds(2.1);
    c->presentstate = ZombieCreateStates::middle;
    rv::Handle<rv::GameObject> middle = c->ZombieCreating();
    rv::Handle<rv::GameObject> car = c->CreateCars();
    Seconds(16.0);
    EXPECT_TRUE(Alive(middle));
    EXPECT_TRUE(Alive(car));
}

TEST_F(GameControllerZombieTest, MiddleZombiesSpreadOverTheWholeRange) {
    Player({0, 0.5f, 100});
    GameControllerZombie* c = Controller();
    Seconds(2.1);
    c->presentstate = ZombieCreateStates::middle;
    std::set<int> xs;
    // 200 draws over six values make a missed one practically impossible. No frame runs in
    // between, so the ring cannot leave the middle lane.
    for (int i = 0; i < 200; ++i)
        if (rv::GameObject* z = c->ZombieCreating())
            xs.insert(static_cast<int>(z->transform()->position().x));
    EXPECT_EQ(xs, (std::set<int>{-2, -1, 0, 1, 2, 3}));  // Range(3, -3): 3 inclusive, -3 not
}

}  // namespace
