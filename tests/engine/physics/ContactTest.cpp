// Contact reports: triggers, collision speeds, who receives them, the layer matrix, and what
// happens when a collider goes away mid-contact.
#include "PhysicsFixture.h"
#include "engine/physics/Physics.h"

using namespace rvtest;

namespace {
// Copies the events that do not start with prefix, in their order. Calling rfind with position 0
// can match only at the very start, so it works as a starts-with test; an empty prefix would match
// everything and leave nothing.
std::vector<std::string> Without(const std::vector<std::string>& ev, const std::string& prefix) {
    std::vector<std::string> out;
    for (auto& e : ev)
        if (e.rfind(prefix, 0) != 0) out.push_back(e);
    return out;
}
}  // namespace

TEST_F(PhysicsFixture, ContactTriggerReportsEnterStayExitOnceEachInOrder) {
    auto* coin = Box("coin", {0, 0, 5}, {1, 1, 1}, true);
    auto* coinLog = coin->AddComponent<ContactRecorder>();
    rv::Rigidbody* car = Body("Car", {0, 0, 0});
    // Without gravity the car keeps to the coin's height and travels straight along z.
    car->SetUseGravity(false);
    auto* carLog = car->gameObject()->AddComponent<ContactRecorder>();
    car->SetVelocity({0, 0, 5});
    Steps(150);  // drives through the coin and well past it
    std::vector<std::string> want = {"TriggerEnter:coin", "TriggerStay:coin", "TriggerExit:coin"};
    // The lists are compared whole, so a missing, doubled or misplaced event fails the test, on
    // the car's side and on the coin's.
    EXPECT_EQ(carLog->events, want);
    std::vector<std::string> wantCoin = {"TriggerEnter:Car", "TriggerStay:Car", "TriggerExit:Car"};
    EXPECT_EQ(coinLog->events, wantCoin);
    EXPECT_GT(car->transform()->position().z, 10.0f) << "a trigger does not stop anything";
}

TEST_F(PhysicsFixture, ContactTriggerWithoutAnyRigidbodyReportsNothing) {
    auto* zone = Box("Zone", {0, 0, 0}, {4, 4, 4}, true);
    auto* log = zone->AddComponent<ContactRecorder>();
    // The wall lies wholly inside the zone from the start, so an empty log cannot be blamed on the
    // two never overlapping.
    Box("Wall", {0, 0, 0}, {1, 1, 1});
    Steps(5);
    EXPECT_TRUE(log->events.empty());
}

TEST_F(PhysicsFixture, ContactReportsGoToColliderObjectAndBodyObject) {
    // A car whose body collider sits on a child object, like the game's cars.
    auto* car = rv::GameObject::Create("Car");
    // The rigidbody sits on the parent and the collider on the child, each object with its own
    // recorder. One contact must reach both, and the counts of exactly 1 also catch a double
    // delivery.
    auto* rb = car->AddComponent<rv::Rigidbody>();
    rb->SetUseGravity(false);
    auto* carLog = car->AddComponent<ContactRecorder>();
    auto* bodyObj = rv::GameObject::Create("Body", car->transform());
    bodyObj->AddComponent<rv::BoxCollider>();
    auto* bodyLog = bodyObj->AddComponent<ContactRecorder>();
    Box("coin", {0, 0, 3}, {1, 1, 1}, true);
    rb->SetVelocity({0, 0, 5});
    Steps(30);
    EXPECT_EQ(carLog->Count("TriggerEnter:coin"), 1);
    EXPECT_EQ(bodyLog->Count("TriggerEnter:coin"), 1);
}

TEST_F(PhysicsFixture, ContactSlowAndFastHitsDifferInRelativeSpeed) {
    auto* wallSlow = Box("WallSlow", {0, 0, 3}, {4, 4, 1});
    // The two lanes are 20 apart and the walls 4 wide, reaching x = 2 and x = 18, so neither body
    // can meet the other's wall.
    auto* wallFast = Box("WallFast", {20, 0, 3}, {4, 4, 1});
    (void)wallSlow;
    (void)wallFast;
    rv::Rigidbody* slow = Body("Slow", {0, 0, 0});
    rv::Rigidbody* fast = Body("Fast", {20, 0, 0});
    for (auto* b : {slow, fast}) b->SetUseGravity(false);
    auto* slowLog = slow->gameObject()->AddComponent<ContactRecorder>();
    auto* fastLog = fast->gameObject()->AddComponent<ContactRecorder>();
    slow->SetVelocity({0, 0, 2});
    fast->SetVelocity({0, 0, 25});
    Steps(100);
    // One recorded speed per body means one reported hit; it also has to hold before speeds[0] is
    // read.
    ASSERT_EQ(slowLog->speeds.size(), 1u);
    ASSERT_EQ(fastLog->speeds.size(), 1u);
    EXPECT_LT(slowLog->speeds[0], 10.0f);
    EXPECT_GT(fastLog->speeds[0], 10.0f);
    // The reported speed must be the one before the impact, since a body stopped by the wall would
    // read close to zero.
    EXPECT_NEAR(slowLog->speeds[0], 2.0f, 0.3f);
    EXPECT_NEAR(fastLog->speeds[0], 25.0f, 1.0f);
    // z = 3 is the wall's centre and its near face is at 2.5, so a body that tunnelled through
    // would end up beyond this limit.
    EXPECT_LT(fast->transform()->position().z, 3.0f) << "the fast body did not pass through the wall";
}

TEST_F(PhysicsFixture, ContactCollisionStaysWhileRestingAndExitsWhenLifted) {
    Ground();
    rv::Rigidbody* rb = Body("Crate", {0, 0.6f, 0});
    auto* log = rb->gameObject()->AddComponent<ContactRecorder>();
    Steps(30);
    EXPECT_EQ(log->Count("CollisionEnter:Ground"), 1);
    // Only the last event is checked, because what matters is that the contact is still going on
    // after the crate has settled.
    EXPECT_EQ(log->events.back(), "CollisionStay:Ground");
    // The crate is moved in one jump, so the exit has to come from the contact being gone, not
    // from a separating motion. Gravity is still on, but two steps are too few to fall back down.
    rb->transform()->SetPosition({0, 5, 0});
    Steps(2);
    EXPECT_EQ(log->events.back(), "CollisionExit:Ground");
    EXPECT_EQ(log->Count("CollisionExit:Ground"), 1);
}

TEST_F(PhysicsFixture, ContactLayerMatrixIgnoresAPair) {
    const int traffic = 8, volume = 9;
    rv::Physics::IgnoreLayerCollision(traffic, volume);
    // Set as (traffic, volume) and read as (volume, traffic): the order of the pair must not
    // matter. The next line checks that traffic against itself is left alone.
    EXPECT_TRUE(rv::Physics::GetIgnoreLayerCollision(volume, traffic));
    EXPECT_FALSE(rv::Physics::GetIgnoreLayerCollision(traffic, traffic));
    auto* wall = Box("Wall", {0, 0, 3}, {4, 4, 1});
    wall->SetLayer(volume);
    auto* sensor = Box("Sensor", {5, 0, 3}, {4, 4, 1}, true);
    sensor->SetLayer(volume);
    auto* sensorLog = sensor->AddComponent<ContactRecorder>();
    rv::Rigidbody* a = Body("A", {0, 0, 0});
    rv::Rigidbody* b = Body("B", {5, 0, 0});
    // A heads for the solid wall and B for the trigger, which spans x = 3 to 7 while the wall ends
    // at x = 2. The ignored pair is thus tried on both kinds of collider in separate lanes.
    for (auto* r : {a, b}) {
        r->gameObject()->SetLayer(traffic);
        r->SetUseGravity(false);
        r->SetVelocity({0, 0, 5});
    }
    auto* log = a->gameObject()->AddComponent<ContactRecorder>();
    Steps(100);
    EXPECT_TRUE(log->events.empty());
    EXPECT_TRUE(sensorLog->events.empty());
    EXPECT_GT(a->transform()->position().z, 5.0f) << "passed through the ignored layer";

    // Turning the pair back on makes the wall solid again.
    rv::Physics::IgnoreLayerCollision(traffic, volume, false);
    // A ended up beyond the wall, so it has to go back to the start for a second run. Its log was
    // empty until now, so the single enter below belongs to this run.
    a->transform()->SetPosition({0, 0, 0});
    a->SetVelocity({0, 0, 5});
    Steps(100);
    EXPECT_EQ(log->Count("CollisionEnter:Wall"), 1);
    EXPECT_LT(a->transform()->position().z, 3.0f);
}

TEST_F(PhysicsFixture, ContactDisabledColliderEndsItsContactsWithExit) {
    auto* zone = Box("Zone", {0, 0, 0}, {4, 4, 4}, true);
    // The car rests at the centre of the zone with no velocity, so only switching the zone off or
    // on can end or start the contact.
    rv::Rigidbody* rb = Body("Car", {0, 0, 0});
    rb->SetUseGravity(false);
    auto* log = rb->gameObject()->AddComponent<ContactRecorder>();
    Steps(3);
    ASSERT_EQ(log->Count("TriggerEnter:Zone"), 1);
    zone->SetActive(false);
    Steps(3);
    // Stays are filtered out because their number depends on the steps run; what remains must be
    // one enter followed by one exit.
    EXPECT_EQ(Without(log->events, "TriggerStay"),
              (std::vector<std::string>{"TriggerEnter:Zone", "TriggerExit:Zone"}));
    zone->SetActive(true);
    Steps(3);
    // Switching the zone back on counts as a new contact although nothing has moved.
    EXPECT_EQ(log->Count("TriggerEnter:Zone"), 2);
}

namespace {
// Deactivates its own object on the first contact, as a picked-up coin does.
class HideOnTouch : public rv::Component {
public:
    // Raised before the object is hidden, so a repeated call would show up as 2.
    int enters = 0;
    // Runs while contact events are being handed out, so the object's collider drops out in the
    // middle of that work.
    void OnTriggerEnter(rv::Collider*) override {
        ++enters;
        gameObject()->SetActive(false);
    }
};
}  // namespace

TEST_F(PhysicsFixture, ContactCallbackThatHidesItsObjectIsSafe) {
    auto* coin = Box("coin", {0, 0, 0}, {1, 1, 1}, true);
    auto* hide = coin->AddComponent<HideOnTouch>();
    rv::Rigidbody* rb = Body("Car", {0, 0, 0});
    rb->SetUseGravity(false);
    auto* log = rb->gameObject()->AddComponent<ContactRecorder>();
    Steps(5);
    EXPECT_EQ(hide->enters, 1);
    EXPECT_FALSE(coin->activeSelf());
    // The car must still get its enter and a matching exit, although the coin hides itself during
    // its own callback.
    EXPECT_EQ(log->Count("TriggerEnter:coin"), 1);
    EXPECT_EQ(log->Count("TriggerExit:coin"), 1);
    rv::GameObject::Destroy(coin);
    Steps(3);
    // With the coin destroyed, the car's collider is the only one left; a count of 2 would mean
    // the coin's had stayed behind.
    EXPECT_EQ(physics->ColliderCount(), 1);
}
