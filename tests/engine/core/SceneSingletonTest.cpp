// The scene-singleton lookups: what each lookup choice finds, keeps and drops.
#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "tests/engine/core/CoreFixture.h"

namespace {
// Passing the type itself to SceneSingleton gives each manager a separate base class, so static
// state there is not shared between them. With no lookup named, the search includes inactive
// objects.
struct AnyMgr : rv::Behaviour, rv::SceneSingleton<AnyMgr> {
    const char* TypeName() const override { return "AnyMgr"; }
};
struct ActiveMgr : rv::Behaviour, rv::SceneSingleton<ActiveMgr, rv::SingletonLookup::ActiveObjects> {
    const char* TypeName() const override { return "ActiveMgr"; }
};
struct PoolMgr : rv::Behaviour, rv::SceneSingleton<PoolMgr, rv::SingletonLookup::WhileActive> {
    const char* TypeName() const override { return "PoolMgr"; }
};
// Sets itself as the instance when it wakes, so Cached has an answer without any search.
struct SelfMgr : rv::Behaviour, rv::SceneSingleton<SelfMgr> {
    void Awake() override { Register(this); }
    void OnDestroy() override { Unregister(this); }
    const char* TypeName() const override { return "SelfMgr"; }
};

class SceneSingletonTest : public rvtest::CoreFixture {
protected:
    // What the lookups found is static and outlives the test. It is dropped before the base
    // TearDown destroys the engine and its objects, so the next test starts with nothing cached.
    void TearDown() override {
        AnyMgr::ForgetInstance();
        ActiveMgr::ForgetInstance();
        PoolMgr::ForgetInstance();
        SelfMgr::ForgetInstance();
        CoreFixture::TearDown();
    }
};
}  // namespace

TEST_F(SceneSingletonTest, AnyObjectFindsInactiveOnesAndForgetsDestroyedOnes) {
    rv::GameObject* go = rv::GameObject::Create("Any");
    AnyMgr* m = go->AddComponent<AnyMgr>();
    go->SetActive(false);
    EXPECT_EQ(AnyMgr::Cached(), nullptr);  // nothing found yet: no search
    // Instance searches and keeps what it finds, whereas Cached only hands back what is already
    // held.
    EXPECT_EQ(AnyMgr::Instance(), m);
    rv::GameObject::Destroy(go);
    Frames(1);
    EXPECT_EQ(AnyMgr::Cached(), nullptr);  // a handle: gone, not dangling
    EXPECT_EQ(AnyMgr::Instance(), nullptr);
}

TEST_F(SceneSingletonTest, ActiveLookupsSkipInactiveOnesAndOnlyThePoolsDropADeactivatedOne) {
    rv::GameObject* a = rv::GameObject::Create("Active");
    ActiveMgr* am = a->AddComponent<ActiveMgr>();
    rv::GameObject* p = rv::GameObject::Create("Pool");
    PoolMgr* pm = p->AddComponent<PoolMgr>();
    a->SetActive(false);
    p->SetActive(false);
    // A search that finds nothing is not remembered: once the objects are active, the same call
    // finds them.
    EXPECT_EQ(ActiveMgr::Instance(), nullptr);
    EXPECT_EQ(PoolMgr::Instance(), nullptr);
    a->SetActive(true);
    p->SetActive(true);
    EXPECT_EQ(ActiveMgr::Instance(), am);
    EXPECT_EQ(PoolMgr::Instance(), pm);
    a->SetActive(false);
    p->SetActive(false);
    EXPECT_EQ(ActiveMgr::Instance(), am);  // found once, kept while it lives
    // WhileActive checks the held object again on each request, so switching it off is enough to
    // lose it.
    EXPECT_EQ(PoolMgr::Instance(), nullptr);
}

TEST_F(SceneSingletonTest, RegisteredInstanceWinsAndUnregistersOnDestroy) {
    rv::GameObject::Create("First")->AddComponent<SelfMgr>();
    SelfMgr* second = rv::GameObject::Create("Second")->AddComponent<SelfMgr>();
    EXPECT_EQ(SelfMgr::Cached(), second);  // the last one to wake
    // Destruction is carried out in the next tick, which is when OnDestroy unregisters the
    // instance.
    rv::GameObject::Destroy(second->gameObject());
    Frames(1);
    // "First" is still alive and was registered earlier, yet Cached is null: unregistering empties
    // the slot and does not bring back an older instance.
    EXPECT_EQ(SelfMgr::Cached(), nullptr);
}
