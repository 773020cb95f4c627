/*
 * Checks how a transform turns degrees into directions, and how changing its parent keeps either
 * the world placement or the local numbers.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/engine/core/CoreFixture.h"

namespace {

using Transforms = rvtest::CoreFixture;

void ExpectNear(glm::vec3 a, glm::vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST_F(Transforms, YawTurnsForwardIntoRightAndEulerRoundTrips) {
    auto* t = rv::GameObject::Create("T")->transform();
    t->SetEulerAngles({0, 90, 0});
    ExpectNear(t->forward(), {1, 0, 0});
    t->SetEulerAngles({30, 0, 0});
    EXPECT_LT(t->forward().y, 0);  // positive pitch looks down
    t->SetEulerAngles({10, 200, 30});
    ExpectNear(t->eulerAngles(), {10, 200, 30});
}

TEST_F(Transforms, ReparentKeepsWorldPlacementOrLocal) {
    auto* parent = rv::GameObject::Create("P")->transform();
    parent->SetPosition({10, 0, 0});
    parent->SetEulerAngles({0, 90, 0});
    auto* child = rv::GameObject::Create("C")->transform();
    child->SetPosition({0, 0, 5});
    child->SetParent(parent, true);
    ExpectNear(child->position(), {0, 0, 5});
    // The child lies at (-10, 0, 5) from the parent. Along the parent's right (0, 0, -1) that is
    // -5, and along its forward (1, 0, 0) it is -10.
    ExpectNear(child->localPosition(), {-5, 0, -10});  // right is -Z, forward is +X
    // With false the local numbers stay, and without a parent they become the world position.
    child->SetParent(nullptr, false);
    ExpectNear(child->position(), {-5, 0, -10});
    child->SetParent(parent, false);
    ExpectNear(child->position(), parent->TransformPoint({-5, 0, -10}));
    ExpectNear(parent->InverseTransformPoint(child->position()), {-5, 0, -10});
    parent->SetPosition({0, 0, 0});
    ExpectNear(child->position(), parent->TransformPoint({-5, 0, -10}));  // children follow
}

}  // namespace
