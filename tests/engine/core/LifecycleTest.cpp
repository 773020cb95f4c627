/*
 * Runs small behaviours through a real engine and checks when callbacks, named messages, delayed
 * calls and lookups take effect. Probe appends to the global gCalls, which gives one ordered
 * transcript across objects; tests that read it clear it first, since it outlives the fixture's
 * engine. The fixture builds a new engine for each test, and game time moves only when Frames
 * ticks it, 1/60 s a step by default. Outside a build block, Awake and OnEnable run at once on
 * adding a component to an active object, while Start and the updates wait for a tick.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EventLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Invoker.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/engine/core/CoreFixture.h"

namespace {
std::vector<std::string> gCalls;

// Update and LateUpdate are written to gCalls only the first time, so a run of many frames still
// gives a short list to compare. The counters hold the totals, and FixedUpdate is only counted.
class Probe : public rv::Behaviour {
public:
    std::string id;
    explicit Probe(std::string i = "p") : id(std::move(i)) {}
    void Awake() override { gCalls.push_back(id + ".Awake"); }
    void OnEnable() override { gCalls.push_back(id + ".OnEnable"); }
    void Start() override { gCalls.push_back(id + ".Start"); }
    void FixedUpdate() override { ++fixed; }
    void Update() override {
        if (updates++ == 0) gCalls.push_back(id + ".Update");
    }
    void LateUpdate() override {
        if (late++ == 0) gCalls.push_back(id + ".LateUpdate");
    }
    void OnDisable() override { gCalls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { gCalls.push_back(id + ".OnDestroy"); }
    void Ping() { gCalls.push_back(id + ".Ping"); }
    void Take(int v) { gCalls.push_back(id + ".Take" + std::to_string(v)); }
    // SendMessage and Invoke can reach only the methods listed here, by these names. The table is
    // a function static because a reference to it is returned; it is built once and shared by
    // every Probe.
    const rv::MethodTable& Methods() const override {
        static const rv::MethodTable t{RV_METHOD(Probe, Ping), RV_METHOD(Probe, Take)};
        return t;
    }
    int fixed = 0, updates = 0, late = 0;
};

using Lifecycle = rvtest::CoreFixture;

TEST_F(Lifecycle, FollowsAwakeEnableStartUpdateOrder) {
    gCalls.clear();
    auto* g = rv::GameObject::Create("A");
    auto* p = g->AddComponent<Probe>("a");
    Frames(1);
    EXPECT_EQ(gCalls,
              (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
    gCalls.clear();
    g->SetActive(false);
    g->SetActive(true);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.OnDisable", "a.OnEnable"}));  // no second Awake or Start
    gCalls.clear();
    rv::GameObject::Destroy(g);
    // Destroy leaves the component readable until the tick below carries it out. After that tick p
    // must not be used, so only gCalls is checked.
    EXPECT_EQ(p->updates, 1);
    Frames(1);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
}

TEST_F(Lifecycle, InactiveObjectWakesOnlyWhenActivatedAndParentsFirst) {
    gCalls.clear();
    // Between BeginBuild and EndBuild nothing wakes; without it the child's Awake would run as
    // soon as its Probe is added.
    rv::World::Get().BeginBuild();
    auto* parent = rv::GameObject::Create("Parent");
    auto* child = rv::GameObject::Create("Child", parent->transform());
    // The child gets its Probe before the parent does, so the parent-first order checked below
    // must come from the hierarchy and not from the order of adding.
    child->AddComponent<Probe>("child");
    parent->AddComponent<Probe>("parent");
    // The child itself is never switched off. Its parent alone keeps it asleep, and activating the
    // parent wakes both.
    parent->SetActive(false);
    rv::World::Get().EndBuild();
    EXPECT_TRUE(gCalls.empty());
    parent->SetActive(true);
    EXPECT_EQ(gCalls,
              (std::vector<std::string>{"parent.Awake", "parent.OnEnable", "child.Awake", "child.OnEnable"}));
}

TEST_F(Lifecycle, DisabledComponentGetsNoUpdateAndStartsWhenEnabled) {
    gCalls.clear();
    auto* p = rv::GameObject::Create("A")->AddComponent<Probe>("a");
    // By now Awake and OnEnable have already run inside AddComponent, so disabling adds OnDisable.
    // Start has not run, and the two frames that follow must not bring it.
    p->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(p->updates, 0);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    p->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(p->updates, 1);
    EXPECT_EQ(gCalls.back(), "a.LateUpdate");
}

TEST_F(Lifecycle, FixedStepsFollowGameTime) {
    auto* p = rv::GameObject::Create("A")->AddComponent<Probe>();
    Frames(60);  // one second: 50 steps of 0.02 s
    EXPECT_NEAR(p->fixed, 50, 1);
    // At scale 0 the frames still run but game time stands still, so no fixed step may come due.
    rv::Time::SetTimeScale(0);
    int before = p->fixed;
    Frames(60);
    EXPECT_EQ(p->fixed, before);
    rv::Time::SetTimeScale(1e-5f);
    Frames(600);
    EXPECT_EQ(p->fixed, before);  // 10 s real time = 1e-4 s game time: no whole step
}

TEST_F(Lifecycle, HandlesKnowWhenObjectsAreGone) {
    auto* g = rv::GameObject::Create("A");
    rv::Handle<rv::GameObject> h(g);
    rv::Handle<Probe> hp(g->AddComponent<Probe>());
    // The delay runs over frames: after 20 of them 0.333 s have passed and the object lives; after
    // 40 it is 0.667 s and it is gone.
    rv::GameObject::Destroy(g, 0.5f);
    Frames(20);
    EXPECT_TRUE(h);
    Frames(20);
    EXPECT_FALSE(h);
    // The component goes with its object, and its handle turns false instead of dangling.
    EXPECT_FALSE(hp);
    EXPECT_EQ(rv::GameObject::Find("A"), nullptr);
}

TEST_F(Lifecycle, MessagesByNameReachReceiversAndUnknownNamesAreLogged) {
    gCalls.clear();
    auto* g = rv::GameObject::Create("A");
    g->AddComponent<Probe>("a");
    g->SendMessage("Ping");
    g->SendMessage("Take", 7);
    g->SendMessage("NoSuchMethod");
    // The empty braces stand for no argument, and DontRequireReceiver keeps a missing method out
    // of the log.
    g->SendMessage("AlsoMissing", {}, rv::SendMessageOptions::DontRequireReceiver);
    // Entries 0 and 1 are Awake and OnEnable from AddComponent. No frame has run, so Start is not
    // in the list and messages arrive before it.
    EXPECT_EQ(gCalls[2], "a.Ping");
    EXPECT_EQ(gCalls[3], "a.Take7");
    EXPECT_TRUE(rv::EventLog::Contains("log", "NoSuchMethod"));
    EXPECT_FALSE(rv::EventLog::Contains("log", "AlsoMissing"));
}

TEST_F(Lifecycle, DelayedCallsFireOnGameTimeAndCanBeCancelled) {
    gCalls.clear();
    auto* p = rv::GameObject::Create("A")->AddComponent<Probe>("a");
    // One frame gets Start and the first updates out of the way before the list is cleared and the
    // timers are set.
    Frames(1);
    gCalls.clear();
    p->Invoke("Ping", 0.5f);
    // The first call comes after 0.1 s, then one every 0.2 s. No argument is given, so Take
    // receives 0 and records "a.Take0".
    p->InvokeRepeating("Take", 0.1f, 0.2f);
    EXPECT_TRUE(p->IsInvoking("Ping"));
    Frames(20);  // 0.333 s
    EXPECT_FALSE(std::count(gCalls.begin(), gCalls.end(), "a.Ping"));
    Frames(12);  // 0.533 s
    EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "a.Ping"), 1);
    EXPECT_FALSE(p->IsInvoking("Ping"));
    p->CancelInvoke("Take");
    // Counted after the cancel, with the next call due at 0.7 s. The 60 further frames pass that
    // moment, so a timer still running would raise the count.
    auto takes = std::count(gCalls.begin(), gCalls.end(), "a.Take0");
    EXPECT_EQ(takes, 3);  // 0.1, 0.3, 0.5
    Frames(60);
    EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "a.Take0"), takes);
    p->Invoke("Missing", 0);
    Frames(1);
    EXPECT_TRUE(rv::EventLog::Contains("log", "Missing"));
}

TEST_F(Lifecycle, PendingCallOnDestroyedObjectIsDropped) {
    gCalls.clear();
    auto* g = rv::GameObject::Create("A");
    auto* p = g->AddComponent<Probe>("a");
    p->Invoke("Ping", 0.1f);
    rv::GameObject::Destroy(g);
    // 30 frames are 0.5 s, well past the 0.1 s at which the call was due.
    Frames(30);
    EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "a.Ping"), 0);
}

TEST_F(Lifecycle, InstantiateWakesAfterTheWholePrefabIsBuilt) {
    gCalls.clear();
    // Starting at -1 tells the failures apart: -1 means Awake never ran, 0 that it ran before the
    // wheels were attached.
    int seenChildren = -1;
    struct Counter : rv::Behaviour {
        int* out;
        explicit Counter(int* o) : out(o) {}
        void Awake() override { *out = transform()->childCount(); }
    };
    rv::Prefab prefab = [&] {
        auto* root = rv::GameObject::Create("Car");
        root->AddComponent<Counter>(&seenChildren);
        rv::GameObject::Create("Wheel", root->transform());
        rv::GameObject::Create("Wheel", root->transform());
        return root;
    };
    // Instantiate holds back Awake until the prefab function has returned, so Counter sees both
    // wheels. The 90 degree turn about y swings forward from +z to +x, hence the x of 1 below.
    auto* car = rv::GameObject::Instantiate(prefab, {1, 2, 3}, rv::Transform::Euler({0, 90, 0}));
    EXPECT_EQ(seenChildren, 2);
    EXPECT_NEAR(car->transform()->position().z, 3, 1e-5);
    EXPECT_NEAR(car->transform()->forward().x, 1, 1e-5);
}

TEST_F(Lifecycle, FindsByNameTagPathAndType) {
    auto* a = rv::GameObject::Create("Road");
    a->SetTag("Road");
    auto* b = rv::GameObject::Create("Coin", a->transform());
    b->SetTag("coin");
    b->AddComponent<Probe>();
    auto* hidden = rv::GameObject::Create("Hidden");
    hidden->SetActive(false);
    EXPECT_EQ(rv::GameObject::Find("Coin"), b);
    EXPECT_EQ(rv::GameObject::Find("Road/Coin"), b);
    EXPECT_EQ(rv::GameObject::FindWithTag("coin"), b);
    // Find passes over inactive objects, so a null here does not mean that the name is unused.
    EXPECT_EQ(rv::GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(rv::GameObject::FindIncludingInactive("Hidden"), hidden);
    EXPECT_EQ(rv::GameObject::FindObjectOfType<Probe>(), b->GetComponent<Probe>());
    EXPECT_EQ(a->GetComponentInChildren<Probe>(), b->GetComponent<Probe>());
    // The search upwards begins at the object itself: the Probe sits on b, not on its parent.
    EXPECT_EQ(b->GetComponentInParent<Probe>(), b->GetComponent<Probe>());
}

}  // namespace

namespace {

class Named : public rv::Behaviour {
public:
    std::string got;
    void Take(const std::string& s) { got = s; }
    const rv::MethodTable& Methods() const override {
        static const rv::MethodTable t{RV_METHOD(Named, Take)};
        return t;
    }
};

TEST_F(Lifecycle, MessageArgumentsReachReferenceParameters) {
    auto* n = rv::GameObject::Create("N")->AddComponent<Named>();
    // The argument is a temporary that is gone after this statement, so Take copies it into got
    // instead of keeping the reference.
    n->gameObject()->SendMessage("Take", std::string("a long enough string to live on the heap"));
    EXPECT_EQ(n->got, "a long enough string to live on the heap");
}

}  // namespace
