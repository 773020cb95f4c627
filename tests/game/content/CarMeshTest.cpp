/*
 * Builds the generated meshes for cars, roads, scenery, props and zombies and checks them as
 * geometry, without drawing anything. Each mesh first goes through a shared validity check, and
 * its bounding box is then compared with the sizes and positions the game's layout relies on. Cars
 * and far versions have helpers of their own, built on that check and on the box. The axes are the
 * same throughout: x runs across the road with left negative, y is up with the ground at 0, and z
 * runs along the road.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/MeshBuilder.h"
#include "game/content/meshes/CarMeshes.h"
#include "game/content/meshes/PropMeshes.h"
#include "game/content/meshes/RoadMeshes.h"
#include "game/content/meshes/SceneryMeshes.h"
#include "game/content/meshes/ZombieMeshes.h"

using namespace game;

namespace {

// Indices in range, unit normals, winding towards the normal.
void ExpectValidMesh(const rv::MeshData& m) {
    // An assert here leaves only this helper, not the calling test, which goes on with its other
    // checks.
    ASSERT_GT(m.TriangleCount(), 0u);
    ASSERT_EQ(m.normals.size(), m.positions.size());
    ASSERT_EQ(m.colors.size(), m.positions.size());
    for (size_t t = 0; t < m.indices.size(); t += 3) {
        // The indices are checked before they are used to look up positions, so a bad index is
        // reported instead of reading past the end.
        for (int k = 0; k < 3; ++k) ASSERT_LT(m.indices[t + k], m.VertexCount());
        const glm::vec3 &a = m.positions[m.indices[t]], &b = m.positions[m.indices[t + 1]],
                        &c = m.positions[m.indices[t + 2]];
        // The cross product points to the side from which the corners run counter-clockwise. With
        // a at the origin, b at (1,0,0) and c at (0,1,0) it is (0,0,1), so the normal needs a
        // positive z. A triangle without area gives 0 and fails too.
        ASSERT_GT(glm::dot(glm::cross(b - a, c - a), m.normals[m.indices[t]]), 0.0f);
    }
    for (const auto& n : m.normals) ASSERT_NEAR(glm::length(n), 1.0f, 1e-3f);
}

// MeshBuilder already computes a box, so the mesh is copied into an empty builder and measured
// there.
rv::MeshBounds BoundsOf(const rv::MeshData& m) {
    rv::MeshBuilder b;
    b.Append(m);
    return b.Bounds();
}

// The limits are for the whole car, in metres: length along z and width along x. Most checks do
// not stop the test, so one run shows everything that is wrong with a body.
void ExpectCar(const content::CarModel& car, float minLength, float maxLength, float minWidth,
               float maxWidth) {
    SCOPED_TRACE(car.name);
    ExpectValidMesh(car.body);
    ExpectValidMesh(car.details);
    ExpectValidMesh(car.wheel);
    EXPECT_GE(car.size.z, minLength);
    EXPECT_LE(car.size.z, maxLength);
    EXPECT_GE(car.size.x, minWidth);
    EXPECT_LE(car.size.x, maxWidth);
    EXPECT_GT(car.size.y, 1.0f);
    // Four wheels: left pair negative x, right pair positive, fronts ahead of rears, on the ground.
    const auto& w = car.wheelPositions;
    EXPECT_LT(w[content::FrontLeft].x, 0.0f);
    EXPECT_LT(w[content::RearLeft].x, 0.0f);
    EXPECT_GT(w[content::FrontRight].x, 0.0f);
    EXPECT_GT(w[content::RearRight].x, 0.0f);
    // The front axle must be more than 1.5 m ahead of the rear one, which also catches front and
    // rear being swapped.
    EXPECT_GT(w[content::FrontLeft].z, w[content::RearLeft].z + 1.5f);
    EXPECT_FLOAT_EQ(w[content::FrontLeft].z, w[content::FrontRight].z);
    for (const auto& p : w) {
        // An axle as high as the wheel's radius puts the bottom of the tyre at y = 0.
        EXPECT_NEAR(p.y, car.wheelRadius, 1e-4f);
        // Compares the wheel's outer side with the side of the car: an axle end at x = 0.8 with a
        // wheel 0.2 wide reaches 0.9, and a car 1.8 wide allows up to 0.95.
        EXPECT_LT(std::abs(p.x) + car.wheelWidth * 0.5f,
                  car.size.x * 0.5f + 0.05f);  // inside the body's width
    }
    // The wheel mesh is centred on its axle, which runs along x.
    const rv::MeshBounds wb = BoundsOf(car.wheel);
    // Wheels are placed by their axle position, so a mesh off its own centre would be placed
    // wrongly and would wobble as it turns.
    EXPECT_NEAR(glm::length(wb.Center()), 0.0f, 0.01f);
    EXPECT_NEAR(wb.Size().y, 2.0f * car.wheelRadius, 0.01f);
    EXPECT_LT(wb.Size().x, wb.Size().y);
    // Sits on the ground, centred on the origin.
    const rv::MeshBounds bb = BoundsOf(car.body);
    // The body has to clear the ground by more than 5 cm.
    EXPECT_GT(bb.min.y, 0.05f);
    // Along z the middle may be off by up to 0.35 m, as front and rear need not match, but across
    // x the body must be practically symmetric.
    EXPECT_NEAR(bb.Center().z, 0.0f, 0.35f);
    EXPECT_NEAR(bb.Center().x, 0.0f, 1e-3f);
    // The collider's volume in cubic metres, a guard against a box that is flat or left at zero.
    EXPECT_GT(car.colliderSize.x * car.colliderSize.y * car.colliderSize.z, 3.0f);
}

TEST(CarMeshes, PlayerBodiesHaveFourWheelsRealisticSizesAndTheirOwnPaint) {
    ASSERT_GE(content::CarMeshes::PlayerBodyCount(), 5);
    const glm::vec4 paint = rv::MeshBuilder::Hex(0x2e6fd0);
    std::set<std::string> names;
    for (int i = 0; i < content::CarMeshes::PlayerBodyCount(); ++i) {
        const content::CarModel car = content::CarMeshes::PlayerCar(i, paint);
        ExpectCar(car, 3.5f, 5.5f, 1.6f, 2.2f);
        names.insert(car.name);
        // Name and index must lead back to each other, which also fails if two bodies share a
        // name.
        EXPECT_EQ(content::CarMeshes::PlayerBodyNamed(content::CarMeshes::PlayerBodyName(i)), i);
        // The first vertex must carry the paint, so the body mesh has to begin with a painted
        // panel and not with trim.
        EXPECT_EQ(car.body.colors.front(), paint) << car.name;
    }
    EXPECT_EQ(names.size(), static_cast<size_t>(content::CarMeshes::PlayerBodyCount()));
    // An unknown or empty name gives -1 and not a default body, so the caller can tell that it was
    // not found.
    EXPECT_EQ(content::CarMeshes::PlayerBodyNamed("wagon"), -1);
    EXPECT_EQ(content::CarMeshes::PlayerBodyNamed(""), -1);
}

TEST(CarMeshes, TrafficBodiesAreTintableAndSized) {
    struct Range {
        content::TrafficBody type;
        float minL, maxL, minW, maxW;
    };
    // The four car-sized bodies share the limits of the player's cars; the truck and the bus have
    // their own.
    const Range ranges[] = {{content::TrafficBody::Sedan, 3.5f, 5.5f, 1.6f, 2.2f},
                            {content::TrafficBody::Hatch, 3.5f, 5.5f, 1.6f, 2.2f},
                            {content::TrafficBody::Van, 3.5f, 5.5f, 1.6f, 2.2f},
                            {content::TrafficBody::Taxi, 3.5f, 5.5f, 1.6f, 2.2f},
                            {content::TrafficBody::Truck, 6.0f, 9.0f, 2.2f, 2.6f},
                            {content::TrafficBody::Bus, 9.0f, 12.5f, 2.3f, 2.7f}};
    for (const auto& r : ranges) {
        const content::CarModel car = content::CarMeshes::TrafficCar(r.type);
        // Trucks and buses are longer than a lane's worth of car, but still fit a 3.5 m lane.
        ExpectCar(car, r.minL, r.maxL, r.minW, r.maxW);
        EXPECT_LT(car.size.x, content::RoadMeshes::LaneWidth);
        // The taxi is left out because its body is not required to be plain white.
        if (r.type != content::TrafficBody::Taxi) {
            // Untinted panels are white so a material colour shows true.
            for (const auto& c : car.body.colors) ASSERT_EQ(c, glm::vec4(1.0f)) << car.name;
        }
        // Which colour this is does not matter to the test: the paint passed in must come back
        // unchanged on the first vertex, for the taxi as well.
        const glm::vec4 red = content::CarMeshes::TrafficPaint(3);
        const content::CarModel painted = content::CarMeshes::TrafficCar(r.type, red);
        EXPECT_EQ(painted.body.colors.front(), red);
    }
    // Indices wrap around instead of being clamped, so -1 gives the last paint.
    EXPECT_EQ(content::CarMeshes::TrafficPaint(-1),
              content::CarMeshes::TrafficPaint(content::CarMeshes::TrafficPaintCount() - 1));
}

// A far version stands where the near one does (its box within the few centimetres a plain
// box or fewer sides move an edge) with clearly fewer faces.
void ExpectFarVersion(const rv::MeshData& nearMesh, const rv::MeshData& farMesh, float maxShare) {
    ExpectValidMesh(farMesh);
    // The share is a strict upper limit: at 0.4 a near mesh of 200 triangles allows at most 79,
    // and at 1.0 a single triangle fewer is enough.
    EXPECT_LT(static_cast<float>(farMesh.TriangleCount()),
              static_cast<float>(nearMesh.TriangleCount()) * maxShare);
    const rv::MeshBounds n = BoundsOf(nearMesh), f = BoundsOf(farMesh);
    for (int k = 0; k < 3; ++k) {
        // Each side of the box may move by 2.5 cm at most, so switching between near and far does
        // not make the object jump.
        EXPECT_NEAR(f.max[k], n.max[k], 0.025f) << k;
        EXPECT_NEAR(f.min[k], n.min[k], 0.025f) << k;
    }
}

TEST(CarMeshes, FarTrafficCarsAndCoinAreTheSameShapeWithFewerFaces) {
    using content::Detail;
    // Runs over the count and not over a list of names, so a body added to the enumeration and the
    // count is tested without a change here.
    for (int t = 0; t < content::CarMeshes::TrafficBodyCount(); ++t) {
        const auto type = static_cast<content::TrafficBody>(t);
        const content::CarModel n = content::CarMeshes::TrafficCar(type);
        const content::CarModel f = content::CarMeshes::TrafficCar(type, glm::vec4(0.0f), Detail::Far);
        SCOPED_TRACE(n.name);
        EXPECT_EQ(f.name, n.name);
        // The limits differ by part: the body only needs to lose some faces, the wheel more than
        // half of them.
        ExpectFarVersion(n.body, f.body, 1.0f);
        ExpectFarVersion(n.details, f.details, 0.7f);
        ExpectFarVersion(n.wheel, f.wheel, 0.4f);
        // Compared exactly, because the far wheels are placed at these points and must not shift
        // when the detail changes.
        for (size_t w = 0; w < 4; ++w) EXPECT_EQ(f.wheelPositions[w], n.wheelPositions[w]);
        // The same colours: a far car is not tinted or lit differently.
        const std::set<std::vector<float>> nearColours = [&] {
            // Colours are stored as lists of three floats because a glm vector has no ordering
            // that a set could use.
            std::set<std::vector<float>> c;
            for (const auto& v : n.details.colors) c.insert({v.r, v.g, v.b});
            return c;
        }();
        // Checked in one direction only: the far version may drop a colour along with a small
        // part, but may not bring in a new one.
        for (const auto& v : f.details.colors) EXPECT_TRUE(nearColours.count({v.r, v.g, v.b}));
    }
    ExpectFarVersion(content::PropMeshes::Coin(), content::PropMeshes::Coin(Detail::Far), 0.5f);
}

TEST(CarMeshes, UnknownCarFallsBackToTheFirst) {
    rv::Log::SetQuiet(true);
    const glm::vec4 paint(1.0f);
    // An index out of range on either side gives body 0. Together with the -1 that PlayerBodyNamed
    // returns, this means an unknown name passed straight on still produces a car.
    EXPECT_EQ(content::CarMeshes::PlayerCar(99, paint).name, content::CarMeshes::PlayerCar(0, paint).name);
    EXPECT_EQ(content::CarMeshes::PlayerCar(-1, paint).name, content::CarMeshes::PlayerCar(0, paint).name);
}

TEST(RoadMeshes, PieceSpansItsLengthAndLanesFitTheCarriageway) {
    using content::RoadMeshes;
    for (bool twoWay : {false, true}) {
        const rv::MeshData piece = RoadMeshes::RoadPiece(twoWay, content::LocationStyle::BuiltIn(1));
        ExpectValidMesh(piece);
        const rv::MeshBounds b = BoundsOf(piece);
        // A piece runs from z = 0 to exactly Length, so pieces laid at multiples of Length meet
        // without a gap or an overlap.
        EXPECT_NEAR(b.min.z, 0.0f, 1e-4f);
        EXPECT_NEAR(b.max.z, RoadMeshes::Length, 1e-4f);
        EXPECT_LE(b.max.x, RoadMeshes::BarrierX + 1e-3f);  // the slab ends under the barrier
        EXPECT_LT(b.max.y, 0.2f);
    }
    for (size_t i = 0; i < RoadMeshes::LaneX.size(); ++i) {
        // The outer edge of a lane is its centre plus half a lane width, and it must stay on the
        // carriageway.
        EXPECT_LE(std::abs(RoadMeshes::LaneX[i]) + RoadMeshes::LaneWidth * 0.5f,
                  RoadMeshes::CarriagewayHalfWidth + 1e-4f);
        if (i > 0) {
            // Centres listed from left to right and exactly one lane width apart, so neighbouring
            // lanes touch without overlapping.
            EXPECT_NEAR(RoadMeshes::LaneX[i] - RoadMeshes::LaneX[i - 1], RoadMeshes::LaneWidth, 1e-4f);
        }
    }
    for (bool left : {true, false}) {
        const rv::MeshData barrier = RoadMeshes::Barrier(left);
        ExpectValidMesh(barrier);
        const rv::MeshBounds b = BoundsOf(barrier);
        // Compares two truth values: the barrier's middle is at negative x exactly when the left
        // one was asked for.
        EXPECT_EQ(b.Center().x < 0.0f, left);
        // The collider is described apart from the mesh, so the two have to agree on the side and
        // on the distance from the middle.
        EXPECT_NEAR(RoadMeshes::BarrierColliderCenter(left).x,
                    left ? -RoadMeshes::BarrierX : RoadMeshes::BarrierX, 1e-4f);
        EXPECT_NEAR(b.max.y, RoadMeshes::BarrierHeight, 0.05f);
    }
    const rv::MeshData tunnel = RoadMeshes::Tunnel(content::LocationStyle::BuiltIn(0));
    ExpectValidMesh(tunnel);
    for (bool twoWay : {false, true}) {
        const rv::MeshData inside = RoadMeshes::TunnelInside(twoWay, content::LocationStyle::BuiltIn(3));
        ExpectValidMesh(inside);
        const rv::MeshBounds ib = BoundsOf(inside);
        EXPECT_NEAR(ib.min.z, 0.0f, 1e-3f);
        EXPECT_NEAR(ib.max.z, RoadMeshes::Length, 1e-3f);
        EXPECT_LE(ib.max.y, RoadMeshes::TunnelHeight + 1e-3f);  // inside the shell
    }
    const rv::MeshBounds tb = BoundsOf(tunnel);
    // The shell's top must lie above TunnelHeight, the limit that the inside keeps below, so the
    // lining does not poke through the roof.
    EXPECT_GT(tb.max.y, RoadMeshes::TunnelHeight);
    EXPECT_GT(tb.min.x, -14.0f);
    ExpectValidMesh(RoadMeshes::LaneMarker());
}

TEST(SceneryMeshes, EveryLocationDressesItsRoadsideDeterministically) {
    for (int l = 0; l < 4; ++l) {
        const auto loc = content::LocationStyle::BuiltIn(l);
        const rv::MeshData a = content::SceneryMeshes::Roadside(loc, 5);
        ExpectValidMesh(a);
        // The same location and number must give identical vertices, and another number different
        // ones. A strip can then be built again later and still look the same.
        EXPECT_EQ(a.positions, content::SceneryMeshes::Roadside(loc, 5).positions);
        EXPECT_NE(a.positions, content::SceneryMeshes::Roadside(loc, 6).positions);
        // Nothing stands on the road; only street-light arms reach over the shoulder, high up.
        for (const auto& p : a.positions) {
            // Below 5 cm is the ground itself, and from 5 m up are the lamp arms. Between these
            // heights nothing may come closer to the middle than the kerb.
            if (p.y > 0.05f && p.y < 5.0f) {
                ASSERT_GT(std::abs(p.x), content::RoadMeshes::KerbHalfWidth) << "location " << l;
            }
        }
        EXPECT_NE(loc.skyHorizon, loc.skyZenith);
    }
    for (int v = 0; v < 5; ++v) {
        for (const rv::MeshData& m :
             {content::SceneryMeshes::Building(v), content::SceneryMeshes::SnowPine(v),
              content::SceneryMeshes::SnowBank(v), content::SceneryMeshes::Dune(v),
              content::SceneryMeshes::Cactus(v), content::SceneryMeshes::Rock(v),
              content::SceneryMeshes::Tree(v), content::SceneryMeshes::Bush(v)})
            ExpectValidMesh(m);
    }
    ExpectValidMesh(content::SceneryMeshes::StreetLight());
}

TEST(SceneryMeshes, FarStripsStandWhereTheNearOnesDoWithAFractionOfTheFaces) {
    using content::Detail;
    for (int l = 0; l < 4; ++l) {
        SCOPED_TRACE(l);
        const auto loc = content::LocationStyle::BuiltIn(l);
        const rv::MeshData nearStrip = content::SceneryMeshes::Roadside(loc, 17);
        // The same number as the near strip, since it decides what stands where and the two could
        // not be compared otherwise.
        const rv::MeshData farStrip = content::SceneryMeshes::Roadside(loc, 17, Detail::Far);
        ExpectValidMesh(farStrip);
        // Less than a third of the faces, written as a multiplication to stay in whole numbers:
        // 900 near triangles allow at most 299 far ones.
        EXPECT_LT(farStrip.TriangleCount() * 3, nearStrip.TriangleCount());
        // The same skyline: the far outlines stay within the near shapes' box and reach
        // about as high.
        const rv::MeshBounds n = BoundsOf(nearStrip), f = BoundsOf(farStrip);
        for (int k = 0; k < 3; ++k) {
            // The far shapes may stick out of the near box by up to 1 m on each side.
            EXPECT_LE(f.max[k], n.max[k] + 1.0f) << k;
            EXPECT_GE(f.min[k], n.min[k] - 1.0f) << k;
        }
        // This check works both ways, so a far strip that lost its tallest buildings or trees
        // fails although it fits within the box.
        EXPECT_NEAR(f.max.y, n.max.y, 3.0f);
    }
    for (int v = 0; v < 4; ++v) {
        ExpectValidMesh(content::SceneryMeshes::Building(v, Detail::Far));
        ExpectValidMesh(content::SceneryMeshes::Tree(v, Detail::Far));
    }
}

// The strips are drawn nearest first for an eye driving along +z, the ground last, so the
// depth test spares what the shapes hide.
TEST(SceneryMeshes, RoadsideStripsListTheirShapesNearestFirstAndTheGroundLast) {
    for (int l = 0; l < 4; ++l)
        for (const content::Detail detail : {content::Detail::Near, content::Detail::Far}) {
            // Folds the location and the detail into one number for the failure message.
            SCOPED_TRACE(l * 2 + static_cast<int>(detail));
            const rv::MeshData m =
                content::SceneryMeshes::Roadside(content::LocationStyle::BuiltIn(l), 17, detail);
            std::vector<float> reach;  // per shape triangle: least z + |x| of its corners
            bool groundSeen = false;
            for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
                bool ground = true;
                float r = 1e9f;
                for (size_t k = 0; k < 3; ++k) {
                    const glm::vec3& p = m.positions[m.indices[t + k]];
                    // A triangle counts as ground only if all three corners lie in a thin layer
                    // just below y = 0 and their normals point straight up. A single corner
                    // outside makes it part of a shape.
                    ground =
                        ground && p.y < -0.015f && p.y > -0.035f && m.normals[m.indices[t + k]].y > 0.999f;
                    // The nearest corner decides. A corner at x = -12 and z = 30 gives 42, so
                    // being far to the side counts as much as being far ahead.
                    r = std::min(r, p.z + std::abs(p.x));
                }
                if (ground) groundSeen = true;
                else {
                    // Once a ground triangle has been seen, no shape may follow, or it would be
                    // drawn after the ground it hides.
                    ASSERT_FALSE(groundSeen) << "a shape after the ground, triangle " << t / 3;
                    reach.push_back(r);
                }
            }
            ASSERT_TRUE(groundSeen);
            // At least nine shape triangles, so that a quarter of the list holds two or more.
            ASSERT_GT(reach.size(), 8u);
            // Shapes keep their own faces in order, so compare the first and last quarters.
            const size_t q = reach.size() / 4;
            float first = 0.0f, last = 0.0f;
            for (size_t i = 0; i < q; ++i) {
                first += reach[i];
                last += reach[reach.size() - 1 - i];
            }
            // Both sums cover the same number of triangles, so comparing them is the same as
            // comparing averages. The last quarter must be on average more than twice as far away
            // as the first, which a shuffled list would not reach.
            EXPECT_LT(first * 2.0f, last)
                << first / static_cast<float>(q) << " " << last / static_cast<float>(q);
        }
}

TEST(SceneryMeshes, FacesNoEyeOverTheRoadCanSeeAreCut) {
    rv::MeshBuilder b;
    for (float x : {-30.0f, 30.0f})
        b.AddBox({x, 2.0f, 10.0f}, {4.0f, 4.0f, 4.0f}, glm::vec4(1.0f));  // 6 faces each
    // Centred at y = -1 and 0.5 high, this box ends at -0.75 and so lies entirely below the
    // ground.
    b.AddBox({40.0f, -1.0f, 0.0f}, {1.0f, 0.5f, 1.0f}, glm::vec4(1.0f));  // under the ground
    const rv::MeshData cut = content::SceneryMeshes::CullUnseenFromRoad(b.ToMeshData(), 9.2f, 30.0f);
    ExpectValidMesh(cut);
    // Each box keeps its road face, top and two ends: 4 faces of 2 triangles; the backs,
    // the bottoms and the buried box go.
    EXPECT_EQ(cut.TriangleCount(), 2u * 4u * 2u);
    for (size_t t = 0; t < cut.indices.size(); t += 3) {
        const glm::vec3 p = cut.positions[cut.indices[t]], n = cut.normals[cut.indices[t]];
        // The buried box has no corner above -0.75, so this check fails if any of its faces are
        // left.
        EXPECT_GT(p.y, -0.5f);
        EXPECT_GT(n.y, -0.5f) << "no underside";
        // The sign turns both sides of the road into one case: the result is 1 for a face pointing
        // away from the road, -1 for one pointing towards it, and 0 for the top and the ends.
        EXPECT_LE(n.x * (p.x > 0.0f ? 1.0f : -1.0f), 0.5f) << "no back turned to the road";
    }
}

TEST(PropMeshes, PickupsObstaclesAndZombieAreValid) {
    using content::PropMeshes;
    for (const rv::MeshData& m :
         {PropMeshes::Coin(), PropMeshes::Magnet(), PropMeshes::TrafficCone(), PropMeshes::Barrel(),
          PropMeshes::RoadBarrier(), PropMeshes::SpareTyre(), PropMeshes::Wrench(), PropMeshes::Gear()})
        ExpectValidMesh(m);
    // The coin faces +Z (thin along z) so it spins about Y.
    const rv::MeshBounds coin = BoundsOf(PropMeshes::Coin());
    // Thin along z and 0.8 across, so turning about the upright axis shows the face and then the
    // edge.
    EXPECT_LT(coin.Size().z, 0.2f);
    EXPECT_NEAR(coin.Size().x, 0.8f, 0.02f);
    for (int v = 0; v < 3; ++v) {
        const content::ZombieModel z = content::ZombieMeshes::Model(v);
        // Each part is a mesh of its own with a pivot, so that the limbs can swing. The checks
        // below add the pivot to the part's own box to get its place on the whole figure.
        for (const rv::MeshData* m : {&z.torso, &z.head, &z.armLeft, &z.armRight, &z.legLeft, &z.legRight})
            ExpectValidMesh(*m);
        // Legs hang from the hips to the ground, arms from the shoulders; the head tops out near the height.
        EXPECT_NEAR(z.legLeftPivot.y + BoundsOf(z.legLeft).min.y, 0.0f, 0.02f);
        // Nothing of the arm may rise above its own origin, so it hangs from the shoulder and
        // turns about its upper end.
        EXPECT_LT(BoundsOf(z.armRight).max.y, 0.01f);
        EXPECT_NEAR(z.headPivot.y + BoundsOf(z.head).max.y, z.height, 0.1f);
        // Left is negative x here too, as it is for the wheels.
        EXPECT_LT(z.armLeftPivot.x, 0.0f);
        EXPECT_GT(z.armRightPivot.x, 0.0f);
    }
}

}  // namespace
