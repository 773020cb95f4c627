// Ray casts and overlap tests: triggers, layer masks, starting inside, nearest first.
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

using namespace rvtest;

// Places boxes and spheres where the right answer can be worked out by hand, sends rays and
// overlap spheres at them through rv::Physics, and checks the collider, point, normal and distance
// that come back. No test here calls Steps, so queries must already see colliders as they were
// just created, moved, turned or switched off, without a tick in between. The last test asks the
// colliders themselves for bounds and closest points.
TEST_F(PhysicsFixture, PhysicsRaycastHonoursTriggersAndLayerMasks) {
    auto* trigger = Box("Volume", {0, 0, 3}, {2, 2, 1}, true);
    auto* wall = Box("Wall", {0, 0, 6}, {2, 2, 1});
    wall->SetLayer(8);
    (void)trigger;
    rv::RaycastHit hit;
    ASSERT_TRUE(rv::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Volume") << "triggers are hit by default";
    // The box is 1 deep around z = 3, so its near face is at 2.5; the normal points back at the
    // ray's origin.
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);

    ASSERT_TRUE(rv::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, rv::Physics::kInfinity,
                                     rv::Physics::kAllLayers, rv::QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Wall");
    EXPECT_NEAR(hit.point.z, 5.5f, 1e-3f);

    // Turns triggers off for queries that don't say otherwise. The table below depends on it: with
    // Volume skipped, Wall on layer 8 is the one thing left to hit.
    rv::Physics::SetQueriesHitTriggers(false);
    ASSERT_TRUE(rv::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Wall");

    struct Case {
        int mask;
        float maxDistance;
        // The last row has the right mask but stops at 5, short of Wall's near face at 5.5.
        bool hits;
    } cases[] = {{1 << 8, 100, true}, {1 << 0, 100, false}, {~(1 << 8), 100, false}, {1 << 8, 5, false}};
    for (const Case& c : cases)
        EXPECT_EQ(rv::Physics::Raycast({0, 0, 0}, {0, 0, 1}, c.maxDistance, c.mask), c.hits)
            << c.mask << " " << c.maxDistance;
}

TEST_F(PhysicsFixture, PhysicsRaycastFromInsideAColliderSkipsIt) {
    Box("Own", {0, 0, 0}, {2, 2, 2});
    Box("Other", {0, 0, 5}, {2, 2, 2});
    rv::RaycastHit hit;
    // The ray starts at the centre of Own, which spans -1 to 1, so neither its near nor its far
    // side may count as a hit.
    ASSERT_TRUE(rv::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Other");
}

// Rays land on the surface to a rounding, whatever the size of the box: the iterative cast of
// the physics library stopped half a metre above a 10 km ground, or missed it, and how far
// off it was differed between x86-64 and arm64.
TEST_F(PhysicsFixture, PhysicsRaycastLandsOnTheSurfaceOfBoxesOfAnySize) {
    struct Case {
        float size;      // ground side (m), top face at y = 0
        float yaw;       // ground turned about y (degrees)
        glm::vec3 from;  // straight down from here
    } cases[] = {{1, 0, {0.2f, 5, -0.3f}},      {40, 0, {1.2f, 5, 1.2f}},    {40, 30, {15, 3, -7}},
                 {10000, 0, {30, 5, 30}},       {10000, 0, {1.2f, 5, 1.2f}}, {10000, 0, {-4321, 0.7f, 2500}},
                 {10000, 17, {3000, 5, -1200}}, {10000, 45, {0, 2, 7000}}};
    for (const Case& c : cases) {
        // The top face stays at y = 0 whatever the yaw, so the expected values need no rotation.
        // Yaw does decide what is under the ray: at 45 degrees a corner of the 10 km ground
        // reaches z = 7071, so the ray at z = 7000 lands, while unturned it would end at 5000.
        auto* ground = Box("Ground", {0, -0.5f, 0}, {c.size, 1, c.size});
        ground->transform()->SetEulerAngles({0, c.yaw, 0});
        rv::RaycastHit hit;
        ASSERT_TRUE(rv::Physics::Raycast(c.from, {0, -1, 0}, hit, 10)) << c.size << " " << c.from.x;
        EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f) << c.size << " " << c.yaw << " " << c.from.x;
        // At x = -4321 neighbouring floats are about 0.0005 apart, wider than this tolerance, so
        // there x has to come back exactly.
        EXPECT_NEAR(hit.point.x, c.from.x, 1e-4f);
        EXPECT_NEAR(hit.distance, c.from.y, 1e-4f);
        EXPECT_NEAR(hit.normal.y, 1.0f, 1e-5f) << c.size << " " << c.yaw << " " << c.from.x;
        // The grounds share one top height, so a ground left active could answer for a later one
        // that the ray wrongly missed.
        ground->SetActive(false);  // out of the next case's way
    }
}

TEST_F(PhysicsFixture, PhysicsRaycastEntersASphereWhereTheCircleSays) {
    auto* ball = rv::GameObject::Create("Ball");
    ball->transform()->SetPosition({5, 0, 0});
    ball->AddComponent<rv::SphereCollider>()->SetRadius(1);
    struct Case {
        float offset;  // ray height above the centre (m)
        bool hits;
    } cases[] = {{0, true}, {0.5f, true}, {0.99f, true}, {1.01f, false}};
    for (const Case& c : cases) {
        rv::RaycastHit hit;
        ASSERT_EQ(rv::Physics::Raycast({0, c.offset, 0}, {1, 0, 0}, hit, 10), c.hits) << c.offset;
        // Must come before the square root: at 1.01 the value under it is negative and x would be
        // NaN.
        if (!c.hits) continue;
        // Pythagoras in the unit circle: at height 0.5 the ray enters at 5 - 0.866 = 4.134. With
        // radius 1, the entry point minus the centre is already the unit normal, which the checks
        // below use.
        float x = 5 - std::sqrt(1 - c.offset * c.offset);
        EXPECT_NEAR(hit.point.x, x, 1e-4f) << c.offset;
        EXPECT_NEAR(hit.normal.x, x - 5, 1e-4f) << c.offset;
        EXPECT_NEAR(hit.normal.y, c.offset, 1e-4f) << c.offset;
    }
}

TEST_F(PhysicsFixture, PhysicsRaycastReportsTheBodyOfACompoundPart) {
    auto* car = rv::GameObject::Create("Car");
    car->transform()->SetPosition({3, 0, 0});
    auto* rb = car->AddComponent<rv::Rigidbody>();
    rb->SetUseGravity(false);
    // The collider sits on a child and the Rigidbody on its parent. The hit must name the child as
    // collider, but the parent's body and transform. The mask is matched against the child's
    // layer, the only one set to 8.
    auto* part = rv::GameObject::Create("Body", car->transform());
    part->SetLayer(8);
    part->AddComponent<rv::BoxCollider>()->SetSize({2, 1, 4});
    rv::RaycastHit hit;
    // A near-miss ray from the side.
    ASSERT_TRUE(rv::Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 2.5f, 1 << 8));
    EXPECT_EQ(hit.collider->gameObject(), part);
    EXPECT_EQ(hit.rigidbody, rb);
    EXPECT_EQ(hit.transform, car->transform());
    EXPECT_NEAR(hit.distance, 2.0f, 1e-3f);
}

TEST_F(PhysicsFixture, PhysicsRaycastAllAndOverlapSphereFindEverything) {
    Box("A", {0, 0, 2}, {1, 1, 1});
    Box("B", {0, 0, 4}, {1, 1, 1}, true);
    Box("C", {0, 0, 6}, {1, 1, 1});
    auto hits = rv::Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 10);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->gameObject()->name(), "A");
    EXPECT_EQ(hits[2].collider->gameObject()->name(), "C");
    // The sphere reaches from z = 1.4 to 4.6, so it touches A and the trigger B, while C starts at
    // 5.5.
    auto near = rv::Physics::OverlapSphere({0, 0, 3}, 1.6f);
    EXPECT_EQ(near.size(), 2u);
    auto solid = rv::Physics::OverlapSphere({0, 0, 3}, 1.6f, rv::Physics::kAllLayers,
                                            rv::QueryTriggerInteraction::Ignore);
    ASSERT_EQ(solid.size(), 1u);
    EXPECT_EQ(solid[0]->gameObject()->name(), "A");
}

TEST_F(PhysicsFixture, PhysicsBadQueriesLogAndFindNothing) {
    Box("A", {0, 0, 2}, {1, 1, 1});
    rv::RaycastHit hit;
    EXPECT_FALSE(rv::Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit));
    // A stands in this ray's path, so only the NaN distance can make it miss.
    EXPECT_FALSE(rv::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, std::nanf("")));
    EXPECT_TRUE(rv::Physics::OverlapSphere({0, 0, 0}, -1).empty());
}

TEST_F(PhysicsFixture, ColliderBoundsAndClosestPointFollowTheTransform) {
    auto* g = Box("Box", {1, 2, 3}, {2, 4, 6});
    g->transform()->SetEulerAngles({0, 90, 0});
    auto* box = g->GetComponent<rv::BoxCollider>();
    rv::Bounds b = box->bounds();
    // A quarter turn about y swaps the x and z extents: size 2, 4, 6 becomes 6, 4, 2 in world
    // axes.
    EXPECT_NEAR(b.size.x, 6.0f, 1e-4f);
    EXPECT_NEAR(b.size.z, 2.0f, 1e-4f);
    EXPECT_TRUE(b.Contains({1, 2, 3}));
    EXPECT_EQ(box->ClosestPoint({1, 2, 3}), glm::vec3(1, 2, 3)) << "a point inside is its own closest point";
    glm::vec3 c = box->ClosestPoint({10, 2, 3});
    // Half of the turned width of 6 is 3, so the face lies at x = 1 + 3 = 4.
    EXPECT_NEAR(c.x, 4.0f, 1e-4f);
    auto* s = rv::GameObject::Create("Ball")->AddComponent<rv::SphereCollider>();
    s->SetRadius(2);
    EXPECT_NEAR(s->ClosestPoint({5, 0, 0}).x, 2.0f, 1e-5f);
}
