/*
 * Builds solids with the mesh builder, turns them into mesh data and checks the arrays a renderer
 * would read. ExpectConsistent tests the form of a mesh, and OutwardShare adds what it can't see:
 * a solid whose winding and normals are both turned inwards is still consistent. The table test
 * runs both over the primitives and compares triangle counts worked out by hand. The later tests
 * cover bounds, winding, transforms with mirroring, and input that must be dropped.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/render/MeshBuilder.h"

namespace {

// Every invariant a renderer relies on: indices in range, unit normals, and each
// triangle wound clockwise towards its own normal (left-handed).
void ExpectConsistent(const rv::MeshData& m) {
    // The order matters: sizes are checked before normals are indexed, and indices before
    // positions are read. A failed ASSERT leaves only this function, so the calling test goes on.
    ASSERT_EQ(m.normals.size(), m.positions.size());
    ASSERT_EQ(m.colors.size(), m.positions.size());
    ASSERT_EQ(m.indices.size() % 3, 0u);
    ASSERT_GT(m.TriangleCount(), 0u);
    for (const auto& n : m.normals) ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f);
    for (size_t t = 0; t < m.indices.size(); t += 3) {
        const uint32_t a = m.indices[t], b = m.indices[t + 1], c = m.indices[t + 2];
        ASSERT_LT(a, m.VertexCount());
        ASSERT_LT(b, m.VertexCount());
        ASSERT_LT(c, m.VertexCount());
        // For a = (0,0,0), b = (0,1,0), c = (1,0,0) the cross product is (0,0,-1), towards a
        // viewer at -Z. The strict comparison also rejects triangles without area, whose product
        // is zero.
        const glm::vec3 face = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
        ASSERT_GT(glm::dot(face, m.normals[a]), 0.0f) << "triangle " << t / 3;
    }
}

// A closed solid seen from outside: the normals (weighted by area) point away from the centre.
float OutwardShare(const rv::MeshData& m, const glm::vec3& centre) {
    float out = 0.0f, total = 0.0f;
    for (size_t t = 0; t < m.indices.size(); t += 3) {
        const glm::vec3 &a = m.positions[m.indices[t]], &b = m.positions[m.indices[t + 1]],
                        &c = m.positions[m.indices[t + 2]];
        // This is twice the triangle's area; the factor cancels in the ratio.
        const float area = glm::length(glm::cross(b - a, c - a));
        total += area;
        if (glm::dot(m.normals[m.indices[t]], (a + b + c) / 3.0f - centre) > 0.0f) out += area;
    }
    // An empty mesh scores 0 and so fails the caller's bound instead of dividing by zero.
    return total > 0.0f ? out / total : 0.0f;
}

// One row of the table. The interior point defaults to the origin, and a row sets its own where
// another point serves better.
struct PrimitiveCase {
    const char* name;
    std::function<void(rv::MeshBuilder&)> build;
    size_t triangles;          // 0 = not checked
    glm::vec3 interior{0.0f};  // a point inside the solid
};

TEST(MeshBuilder, PrimitivesAreConsistentClosedAndFaceOutwards) {
    rv::Log::SetQuiet(true);
    const glm::vec4 c(1.0f);
    const std::vector<PrimitiveCase> cases = {
        {"box",
         [&](rv::MeshBuilder& b) {
             b.AddBox({0, 0, 0}, {2, 1, 3}, c);
         },
         12},
        {"rotated box",
         [&](rv::MeshBuilder& b) {
             b.AddBox({0, 0, 0}, {2, 1, 3}, c, {10, 45, 30});
         },
         12},
        {"bevel box",
         [&](rv::MeshBuilder& b) {
             // Six faces and twelve edge strips of two triangles each, plus one triangle per
             // corner: 44.
             b.AddBevelBox({0, 0, 0}, {2, 1, 3}, 0.2f, c);
         },
         6 * 2 + 12 * 2 + 8},
        {"tapered box",
         [&](rv::MeshBuilder& b) {
             b.AddTaperedBox({0, 0, 0}, {2, 1, 3}, {0.3f, 0.5f}, -0.2f, c);
         },
         12},
        {"cylinder x",
         [&](rv::MeshBuilder& b) {
             // Twelve side quads give 24 triangles, and each 12-sided cap takes 12 - 2 = 10.
             b.AddCylinder({0, 0, 0}, 1, 2, 12, rv::Axis::X, c);
         },
         12 * 2 + 2 * 10},
        {"cylinder y",
         [&](rv::MeshBuilder& b) {
             b.AddCylinder({0, 0, 0}, 1, 2, 8, rv::Axis::Y, c);
         },
         8 * 2 + 2 * 6},
        {"cylinder z",
         [&](rv::MeshBuilder& b) {
             b.AddCylinder({0, 0, 0}, 1, 2, 8, rv::Axis::Z, c);
         },
         0},
        {"cone",
         [&](rv::MeshBuilder& b) {
             // The cone has one triangle per side and a single cap of 10 - 2 = 8.
             b.AddCone({0, -0.5f, 0}, 1, 1, 10, c);
         },
         10 + 8,
         {0, -0.2f, 0}},
        {"frustum",
         [&](rv::MeshBuilder& b) {
             b.AddFrustum({0, -0.5f, 0}, 1, 0.5f, 1, 6, c);
         },
         6 * 2 + 2 * 4},
        {"wedge",
         [&](rv::MeshBuilder& b) {
             b.AddWedge({0, 0, 0}, {1, 1, 1}, c);
         },
         8,
         {0, -0.2f, -0.2f}},
        {"sphere",
         [&](rv::MeshBuilder& b) {
             // 80 is 20 * 4, an icosahedron with each face split once. The blob below has the same
             // count.
             b.AddSphere({0, 0, 0}, 1, 1, c);
         },
         80},
        {"blob",
         [&](rv::MeshBuilder& b) {
             b.AddBlob({0, 0, 0}, {1, 0.6f, 1.4f}, 1, c, 0.2f, 7);
         },
         80},
        {"star extrusion",
         [&](rv::MeshBuilder& b) {
             std::vector<glm::vec2> star;
             // Radii alternate between 1 and 0.4, so the outline is concave and its caps need more
             // than a simple fan. Ten points give 8 triangles per cap and 10 side quads, 36 in
             // all.
             for (int i = 0; i < 10; ++i) {
                 const float t = glm::radians(36.0f * i), r = i % 2 ? 0.4f : 1.0f;
                 star.emplace_back(std::sin(t) * r, std::cos(t) * r);  // clockwise: winding must not matter
             }
             b.AddExtrusion(star, {0, 0, 0}, 0.3f, c);
         },
         2 * 8 + 10 * 2},
        {"profile",
         [&](rv::MeshBuilder& b) {
             b.AddProfileX({{-2, -0.5f}, {2, -0.5f}, {2, 0.1f}, {0.5f, 0.5f}, {-1.5f, 0.5f}, {-2, 0}},
                           {0, 0, 0}, 1.8f, c);
         },
         2 * 4 + 6 * 2},
        {"wheel",
         [&](rv::MeshBuilder& b) {
             b.AddWheel({0, 0, 0}, 0.33f, 0.24f, 14, c, c);
         },
         0},
    };
    for (const auto& pc : cases) {
        SCOPED_TRACE(pc.name);
        rv::MeshBuilder b;
        pc.build(b);
        const rv::MeshData m = b.ToMeshData();
        ExpectConsistent(m);
        if (pc.triangles) {
            EXPECT_EQ(m.TriangleCount(), pc.triangles);
        }
        // The wheel has decorations on its faces and the star is concave: most, not all,
        // of their area faces away from the centre.
        EXPECT_GT(OutwardShare(m, pc.interior), 0.8f);
    }
}

TEST(MeshBuilder, BoxBoundsEqualItsSize) {
    rv::MeshBuilder b;
    b.AddBox({1, 2, 3}, {2, 4, 6}, glm::vec4(1.0f));
    const rv::MeshBounds bounds = b.Bounds();
    EXPECT_FALSE(bounds.empty);
    EXPECT_NEAR(glm::distance(bounds.Size(), glm::vec3(2, 4, 6)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(bounds.Center(), glm::vec3(1, 2, 3)), 0.0f, 1e-5f);
    EXPECT_EQ(b.VertexCount(), 24u);  // flat shading: four vertices per face
    rv::MeshBuilder bevel;
    // The bevel cuts into the box, so the outer size must stay as asked.
    bevel.AddBevelBox({0, 0, 0}, {2, 4, 6}, 0.3f, glm::vec4(1.0f));
    EXPECT_NEAR(glm::distance(bevel.Bounds().Size(), glm::vec3(2, 4, 6)), 0.0f, 1e-5f);
    // A builder with nothing in it reports the empty flag, so callers can tell it from a box of
    // size zero at the origin.
    EXPECT_TRUE(rv::MeshBuilder().Bounds().empty);
}

TEST(MeshBuilder, FaceNormalsFollowClockwiseWinding) {
    rv::MeshBuilder b;
    // Seen from -Z (a camera looking along +Z), up then right is clockwise: faces the camera.
    b.AddTriangle({0, 0, 0}, {0, 1, 0}, {1, 0, 0}, glm::vec4(1.0f));
    b.AddPlaneY({0, 0, 0}, {2, 2}, glm::vec4(1.0f));
    const rv::MeshData m = b.ToMeshData();
    ExpectConsistent(m);
    // Order is kept: the first normal belongs to the triangle added first, the last one to the
    // plane.
    EXPECT_NEAR(glm::distance(m.normals[0], glm::vec3(0, 0, -1)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(m.normals.back(), glm::vec3(0, 1, 0)), 0.0f, 1e-5f);
}

TEST(MeshBuilder, TransformsMirrorsAndMergesKeepFacesFrontFacing) {
    rv::MeshBuilder part;
    // Centred at x = 0.5 with width 1, the part spans 0 to 1, so its mirrored copy reaches -1.
    part.AddBevelBox({0.5f, 0, 0}, {1, 1, 2}, 0.1f, rv::MeshBuilder::Hex(0xff0000));
    rv::MeshBuilder car;
    car.Append(part);
    // A negative scale reverses the winding, so Append has to turn the triangles round again or
    // ExpectConsistent fails.
    car.Append(part, glm::scale(glm::mat4(1.0f), {-1, 1, 1}));  // mirrored copy on the left
    car.PushTransform(rv::MeshBuilder::Trs({0, 2, 0}, {0, 90, 0}));
    car.AddCone({0, 0, 0}, 0.5f, 1, 8, glm::vec4(1.0f));
    // Popped before the box is added, so the cone's transform doesn't move the box.
    car.PopTransform();
    // Taken before the box, this start index limits the transform and the tint below to the box's
    // vertices.
    const size_t first = car.VertexCount();
    car.AddBox({0, 0, 0}, {1, 1, 1}, glm::vec4(1.0f));
    // Scaling z by -2 mirrors as well. The box's half depth of 0.5 becomes 1, and moved by 5 it
    // spans z 4 to 6.
    car.TransformFrom(first, rv::MeshBuilder::Trs({0, 0, 5}, {0, 0, 0}, {1, 1, -2}));
    car.TintFrom(first, glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
    const rv::MeshData m = car.ToMeshData();
    ExpectConsistent(m);
    // The cone brings 8 sides and 6 cap triangles, the box 12.
    EXPECT_EQ(m.TriangleCount(), 2 * part.TriangleCount() + 8 + 6 + 12);
    const rv::MeshBounds bounds = car.Bounds();
    EXPECT_NEAR(bounds.min.x, -1.0f, 1e-5f);
    EXPECT_NEAR(bounds.max.z, 6.0f, 1e-5f);
    EXPECT_NEAR(m.colors.back().r, 0.5f, 1e-5f);
    // Yaw +90 turns forward into right: the cone's apex stays up, its base ring is turned.
    EXPECT_NEAR(bounds.max.y, 3.0f, 1e-5f);
}

TEST(MeshBuilder, BadInputIsDroppedNotCrashing) {
    rv::Log::SetQuiet(true);
    rv::MeshBuilder b;
    b.AddExtrusion({{0, 0}, {1, 1}}, {0, 0, 0}, 1, glm::vec4(1.0f));        // too few points
    b.AddTriangle({0, 0, 0}, {1, 1, 1}, {2, 2, 2}, glm::vec4(1.0f));        // degenerate
    b.AddCylinder({0, 0, 0}, 1, 1, 1000000, rv::Axis::Y, glm::vec4(1.0f));  // segments clamped
    // Popping with nothing pushed must leave the builder usable for the Append below.
    b.PopTransform();                                                       // unbalanced
    rv::MeshData bad;
    bad.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    bad.normals = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}};
    bad.indices = {0, 1, 2, 0, 1, 7};  // the second triangle points past the end
    // Only the triangle with index 7 is dropped; the valid one beside it is kept.
    b.Append(bad);
    const rv::MeshData m = b.ToMeshData();
    ExpectConsistent(m);
    // The segments were clamped to 128: 256 side triangles, 2 * 126 for the caps and the one
    // appended triangle make 509.
    EXPECT_EQ(m.TriangleCount(), 128u * 2 + 2 * 126 + 1);
}

}  // namespace
