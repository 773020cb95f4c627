// Builds flat-shaded low-poly meshes from primitives (boxes, bevelled boxes, cylinders,
// cones, wedges, spheres, extruded outlines) into rv::MeshData. Every face gets its own
// vertices and its face normal, so lighting shows crisp facets (no uvs: colour is per vertex). Triangles are
// clockwise seen from the front (left-handed, Y up, +Z forward, +X right); units are metres.
#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/MeshData.h"

namespace rv {

// Axis-aligned box around a mesh, metres. Empty until a vertex is added.
struct MeshBounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    bool empty = true;

    glm::vec3 Size() const { return empty ? glm::vec3(0.0f) : max - min; }
    glm::vec3 Center() const { return empty ? glm::vec3(0.0f) : (min + max) * 0.5f; }
};

enum class Axis { X = 0, Y = 1, Z = 2 };

class MeshBuilder {
public:
    // An sRGB colour written 0xRRGGBB, as linear RGBA (vertex colours are linear).
    static glm::vec4 Hex(uint32_t rgb, float alpha = 1.0f);
    // A well-mixed 32-bit hash (seeded variation in generated content: the same input always
    // gives the same look).
    static uint32_t Hash(uint32_t x);
    // Translation * rotation (Euler degrees, applied Z then X then Y) * scale.
    static glm::mat4 Trs(const glm::vec3& position, const glm::vec3& eulerDegrees = glm::vec3(0.0f),
                         const glm::vec3& scale = glm::vec3(1.0f));

    // Everything added afterwards goes through this matrix (a part's local frame).
    // Push multiplies onto the current matrix; Pop restores the previous one.
    void PushTransform(const glm::mat4& m);
    void PopTransform();
    const glm::mat4& CurrentTransform() const { return current; }

    // Raw faces. Points clockwise seen from the front; the face normal follows the winding.
    void AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec4& color);
    void AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                 const glm::vec4& color);
    // A planar convex or concave polygon (clockwise seen from the front), ear-clipped.
    void AddPolygon(const std::vector<glm::vec3>& points, const glm::vec4& color);
    // A planar convex polygon in any winding, facing away from `interior` (a point inside
    // the solid it bounds): the easy way to close hand-built convex shapes.
    void AddConvexFace(const std::vector<glm::vec3>& points, const glm::vec4& color,
                       const glm::vec3& interior);

    // Box of `size` centred on `center`, optionally rotated (Euler degrees) about its centre.
    void AddBox(const glm::vec3& center, const glm::vec3& size, const glm::vec4& color,
                const glm::vec3& eulerDegrees = glm::vec3(0.0f));
    // Box with its edges and corners cut by `bevel` metres (clamped to under half the
    // smallest side): softer silhouettes for car bodies and buttons.
    void AddBevelBox(const glm::vec3& center, const glm::vec3& size, float bevel, const glm::vec4& color,
                     const glm::vec3& eulerDegrees = glm::vec3(0.0f));
    // Box whose top face is shrunk by `topInset` (x, z metres per side) and shifted by
    // `topShift` along z: cabins, roofs, windscreens leaning back.
    void AddTaperedBox(const glm::vec3& center, const glm::vec3& size, const glm::vec2& topInset,
                       float topShift, const glm::vec4& color);
    // Cylinder along `axis` centred on `center`; `segments` 3..128 around.
    void AddCylinder(const glm::vec3& center, float radius, float length, int segments, Axis axis,
                     const glm::vec4& sideColor, const glm::vec4& capColor);
    void AddCylinder(const glm::vec3& center, float radius, float length, int segments, Axis axis,
                     const glm::vec4& color) {
        AddCylinder(center, radius, length, segments, axis, color, color);
    }
    // Truncated cone along +Y from `baseCenter`: radius r0 at the base, r1 at the top
    // (r1 = 0 gives a cone with an apex).
    void AddFrustum(const glm::vec3& baseCenter, float r0, float r1, float height, int segments,
                    const glm::vec4& color, bool capBase = true);
    void AddCone(const glm::vec3& baseCenter, float radius, float height, int segments,
                 const glm::vec4& color) {
        AddFrustum(baseCenter, radius, 0.0f, height, segments, color);
    }
    // Wheel with its axle along X centred on `center`: tyre tread and sidewalls in
    // `tyreColor`, a raised hub disc of `rimColor` on both faces.
    void AddWheel(const glm::vec3& center, float radius, float width, int segments,
                  const glm::vec4& tyreColor, const glm::vec4& rimColor);
    // Right-angled wedge filling `size`: full height at -Z, sloping to zero at +Z (ramps,
    // bonnets). Rotate it for other directions.
    void AddWedge(const glm::vec3& center, const glm::vec3& size, const glm::vec4& color,
                  const glm::vec3& eulerDegrees = glm::vec3(0.0f));
    // Prism: a 2D outline in the YZ plane (x ignored; y up, z forward, any winding)
    // extruded along X from center.x - width/2 to center.x + width/2. Car body side profiles.
    void AddProfileX(const std::vector<glm::vec2>& outlineZY, const glm::vec3& center, float width,
                     const glm::vec4& color);
    // A 2D outline in the XY plane (any winding) extruded along Z by `depth`, centred on
    // `center`. Coins, letters, U-shapes.
    void AddExtrusion(const std::vector<glm::vec2>& outlineXY, const glm::vec3& center, float depth,
                      const glm::vec4& color);
    void AddExtrusion(const std::vector<glm::vec2>& outlineXY, const glm::vec3& center, float depth,
                      const glm::vec4& sideColor, const glm::vec4& capColor);
    // Horizontal quad facing +Y (ground, road surface, markings) centred on `center`.
    void AddPlaneY(const glm::vec3& center, const glm::vec2& sizeXZ, const glm::vec4& color);
    // Low-poly icosphere: subdivisions 0 (20 faces) .. 3 (1280 faces).
    void AddSphere(const glm::vec3& center, float radius, int subdivisions, const glm::vec4& color);
    // Icosphere scaled per axis (bushes, tree crowns, heads) with an optional per-vertex
    // jitter (0..0.3 of the radius, seeded) for a hand-made look.
    void AddBlob(const glm::vec3& center, const glm::vec3& radii, int subdivisions, const glm::vec4& color,
                 float jitter = 0.0f, uint32_t seed = 1);

    // Merge another builder's faces, transformed by `m` (through the current transform too).
    void Append(const MeshBuilder& other, const glm::mat4& m = glm::mat4(1.0f));
    void Append(const MeshData& mesh, const glm::mat4& m = glm::mat4(1.0f));
    // Transform the vertices added since `firstVertex` (a sub-part) by `m`. Mirroring
    // matrices keep the faces front-facing.
    void TransformFrom(size_t firstVertex, const glm::mat4& m);
    // Multiply the colour of vertices added since `firstVertex`.
    void TintFrom(size_t firstVertex, const glm::vec4& tint);

    size_t VertexCount() const { return positions.size(); }
    size_t TriangleCount() const { return indices.size() / 3; }
    MeshBounds Bounds() const;
    MeshData ToMeshData() const;
    void Clear();

private:
    uint32_t AddVertex(const glm::vec3& worldPosition, const glm::vec3& worldNormal, const glm::vec4& color);
    void AddFace(const std::vector<glm::vec3>& localPoints, const std::vector<uint32_t>& triangles,
                 const glm::vec4& color, const glm::vec3& localFacing);
    void AddPrism(const std::vector<glm::vec2>& outline, const glm::vec3& center, const glm::vec3& u,
                  const glm::vec3& v, const glm::vec3& w, float depth, const glm::vec4& sideColor,
                  const glm::vec4& capColor);
    void AddMeshData(const std::vector<glm::vec3>& p, const std::vector<glm::vec3>& n,
                     const std::vector<glm::vec4>& c, const std::vector<uint32_t>& idx, const glm::mat4& m);

    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec4> colors;
    std::vector<uint32_t> indices;
    glm::mat4 current{1.0f};
    std::vector<glm::mat4> stack;
};

}  // namespace rv
