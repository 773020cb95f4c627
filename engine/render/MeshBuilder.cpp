// Flat-shaded mesh construction. Every face owns its vertices so its normal is exact;
// each face is oriented against an intended outward direction rather than trusting the
// order of the input points, which keeps mirrored and rotated parts front-facing.
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/MathConstants.h"

namespace rv {
namespace {

// Undoes the sRGB transfer curve for one channel in 0..1: linear near black, a power curve above.
// For example 0.502 gives about 0.216.
float SrgbToLinear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }

// The inverse transpose keeps normals perpendicular to their surface under non-uniform scale, and
// outward under mirroring. The upper 3x3 of m must be invertible, so no axis may have zero scale.
// The result is not unit length in general, so callers normalise or use only its direction.
glm::mat3 NormalMatrix(const glm::mat4& m) { return glm::transpose(glm::inverse(glm::mat3(m))); }

// Ear clipping of a simple 2D polygon; returns index triples. Works for either winding.
std::vector<uint32_t> Triangulate(const std::vector<glm::vec2>& poly) {
    // A simple outline of n points yields n - 2 triangles. For the square (0,0), (1,0), (1,1),
    // (0,1) the first ear is the corner at index 0, giving {3, 0, 1}, and the three indices left
    // give {1, 2, 3}.
    std::vector<uint32_t> out;
    const size_t n = poly.size();
    if (n < 3) return out;
    float area = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        const glm::vec2& a = poly[i];
        const glm::vec2& b = poly[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    std::vector<uint32_t> idx(n);
    // Walks the outline counter-clockwise whatever its input order, so a positive cross product
    // below means a convex corner. The values stay indices into the caller's poly, so the triples
    // can be used on the matching 3D points.
    for (size_t i = 0; i < n; ++i) idx[i] = static_cast<uint32_t>(area >= 0.0f ? i : n - 1 - i);
    auto cross = [](const glm::vec2& o, const glm::vec2& a, const glm::vec2& b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    // Each pass clips one corner or leaves the loop, so n - 3 passes are enough; the guard is only
    // an upper bound.
    size_t guard = 0;
    while (idx.size() > 3 && guard < n * n) {
        ++guard;
        bool clipped = false;
        const size_t m = idx.size();
        for (size_t i = 0; i < m; ++i) {
            const uint32_t ia = idx[(i + m - 1) % m], ib = idx[i], ic = idx[(i + 1) % m];
            const glm::vec2 &a = poly[ia], &b = poly[ib], &c = poly[ic];
            if (cross(a, b, c) <= 1e-9f) continue;  // reflex or degenerate corner
            bool inside = false;
            for (size_t j = 0; j < m && !inside; ++j) {
                const uint32_t ip = idx[j];
                if (ip == ia || ip == ib || ip == ic) continue;
                const glm::vec2& p = poly[ip];
                // Points on the candidate's border count as inside, so an ear whose edge touches
                // another outline vertex is refused too.
                inside = cross(a, b, p) >= 0.0f && cross(b, c, p) >= 0.0f && cross(c, a, p) >= 0.0f;
            }
            if (inside) continue;
            out.insert(out.end(), {ia, ib, ic});
            // Removing the corner shifts the later entries of idx, which is why the scan breaks
            // and restarts from the new list.
            idx.erase(idx.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // self-intersecting outline: fan the rest rather than loop forever
    }
    // Normally three indices remain and this adds the last triangle. After an early stop it fans
    // whatever is left.
    for (size_t i = 1; i + 1 < idx.size(); ++i) out.insert(out.end(), {idx[0], idx[i], idx[i + 1]});
    return out;
}

// Shoelace formula: positive for counter-clockwise outlines with the first axis right and the
// second up, negative for clockwise, zero for an empty one. AddPrism relies on the sign.
float SignedArea(const std::vector<glm::vec2>& poly) {
    float area = 0.0f;
    for (size_t i = 0; i < poly.size(); ++i) {
        const glm::vec2& a = poly[i];
        const glm::vec2& b = poly[(i + 1) % poly.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

// Splits a convex polygon into n - 2 triangles around point 0, so n = 5 gives 012, 023, 034. Fewer
// than three points give an empty list, which AddFace ignores.
std::vector<uint32_t> Fan(size_t n) {
    std::vector<uint32_t> t;
    // Written as i + 1 < n rather than i < n - 1 because n is unsigned and n - 1 would wrap at
    // zero.
    for (size_t i = 1; i + 1 < n; ++i)
        t.insert(t.end(), {0u, static_cast<uint32_t>(i), static_cast<uint32_t>(i + 1)});
    return t;
}

// The mean of the corner points, not the area centroid. For a convex face it lies within the face,
// which is all AddConvexFace needs.
glm::vec3 Centroid(const std::vector<glm::vec3>& pts) {
    glm::vec3 c(0.0f);
    for (const auto& p : pts) c += p;
    return pts.empty() ? c : c / static_cast<float>(pts.size());
}

// Newell's method sums over every edge, so it gives a usable normal for concave outlines and when
// the first three points are collinear. The length is twice the area, and the direction matches
// cross(b - a, c - a): a unit square running from +X towards +Y gives (0, 0, 2).
glm::vec3 Newell(const std::vector<glm::vec3>& pts) {
    glm::vec3 n(0.0f);
    for (size_t i = 0; i < pts.size(); ++i) {
        const glm::vec3& a = pts[i];
        const glm::vec3& b = pts[(i + 1) % pts.size()];
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    return n;
}

// Shared-vertex icosphere on the unit sphere.
void Icosphere(int subdivisions, std::vector<glm::vec3>& verts, std::vector<std::array<uint32_t, 3>>& faces) {
    // The golden ratio: the twelve corners of an icosahedron are the cyclic permutations of (±1,
    // ±t, 0).
    const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
    verts = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
             {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    for (auto& v : verts) v = glm::normalize(v);
    faces = {{0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
             {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
             {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
    // Each round splits every triangle in four and adds one vertex per edge: 20, 80, 320, 1280
    // faces with 12, 42, 162, 642 vertices.
    for (int s = 0; s < subdivisions; ++s) {
        // Maps an edge to its midpoint vertex for this round. The key is ordered by minmax, so
        // both triangles sharing an edge get the same vertex; AddBlob needs that to displace
        // vertices without opening cracks.
        std::map<std::pair<uint32_t, uint32_t>, uint32_t> mid;
        auto midpoint = [&](uint32_t a, uint32_t b) {
            auto key = std::minmax(a, b);
            auto it = mid.find(key);
            if (it != mid.end()) return it->second;
            // Normalising pushes the midpoint of the chord out onto the unit sphere.
            verts.push_back(glm::normalize(verts[a] + verts[b]));
            const auto id = static_cast<uint32_t>(verts.size() - 1);
            mid.emplace(key, id);
            return id;
        };
        std::vector<std::array<uint32_t, 3>> next;
        next.reserve(faces.size() * 4);
        for (const auto& f : faces) {
            const uint32_t ab = midpoint(f[0], f[1]), bc = midpoint(f[1], f[2]), ca = midpoint(f[2], f[0]);
            // Three corner triangles and the middle one, all keeping the winding of f.
            next.push_back({f[0], ab, ca});
            next.push_back({f[1], bc, ab});
            next.push_back({f[2], ca, bc});
            next.push_back({ab, bc, ca});
        }
        faces.swap(next);
    }
}

}  // namespace

// Each step is reversible (xor with a right shift, multiplication by an odd constant), so
// different inputs never collide. Zero maps to zero.
uint32_t MeshBuilder::Hash(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// Converts the three colour channels to linear and passes alpha through unchanged; bits above the
// low 24 are ignored. 0xFF8000 gives about (1.0, 0.216, 0.0).
glm::vec4 MeshBuilder::Hex(uint32_t rgb, float alpha) {
    return {SrgbToLinear(((rgb >> 16) & 0xFF) / 255.0f), SrgbToLinear(((rgb >> 8) & 0xFF) / 255.0f),
            SrgbToLinear((rgb & 0xFF) / 255.0f), alpha};
}

glm::mat4 MeshBuilder::Trs(const glm::vec3& position, const glm::vec3& eulerDegrees, const glm::vec3& scale) {
    // Z first, then X, then Y, as the engine's transforms apply Euler angles.
    const glm::vec3 r = glm::radians(eulerDegrees);
    const glm::mat4 rot = glm::eulerAngleY(r.y) * glm::eulerAngleX(r.x) * glm::eulerAngleZ(r.z);
    // Read right to left: scale first, then rotate, then move, so position is not affected by the
    // scale or rotation.
    return glm::translate(glm::mat4(1.0f), position) * rot * glm::scale(glm::mat4(1.0f), scale);
}

void MeshBuilder::PushTransform(const glm::mat4& m) {
    stack.push_back(current);
    // Multiplying on the right applies m to points first and the enclosing frame afterwards, so
    // nested parts are placed relative to their parent.
    current = current * m;
}

// An unmatched pop falls back to the identity, so building continues in the root frame.
void MeshBuilder::PopTransform() {
    if (stack.empty()) {
        Log::Warn("MeshBuilder: PopTransform without a matching push");
        current = glm::mat4(1.0f);
        return;
    }
    current = stack.back();
    stack.pop_back();
}

// Takes final positions and normals; the callers have already applied the transform. The three
// arrays grow together so that one index addresses all of them.
uint32_t MeshBuilder::AddVertex(const glm::vec3& worldPosition, const glm::vec3& worldNormal,
                                const glm::vec4& color) {
    positions.push_back(worldPosition);
    normals.push_back(worldNormal);
    colors.push_back(color);
    return static_cast<uint32_t>(positions.size() - 1);
}

// The core of every primitive: a planar face in local space, its triangles, and the way
// it should face (local). Degenerate faces are dropped; they would only produce NaN normals.
void MeshBuilder::AddFace(const std::vector<glm::vec3>& localPoints, const std::vector<uint32_t>& triangles,
                          const glm::vec4& color, const glm::vec3& localFacing) {
    if (localPoints.size() < 3 || triangles.empty()) return;
    std::vector<glm::vec3> world(localPoints.size());
    for (size_t i = 0; i < localPoints.size(); ++i)
        world[i] = glm::vec3(current * glm::vec4(localPoints[i], 1.0f));
    // Only the sign of the dot product with this vector is used, so it needs no normalising.
    glm::vec3 facing = NormalMatrix(current) * localFacing;
    // Summing the triangles' cross products weights each by its area, so slivers hardly affect the
    // normal. The sum has twice the face's area as its length.
    glm::vec3 n(0.0f);
    for (size_t t = 0; t + 2 < triangles.size(); t += 3)
        n += glm::cross(world[triangles[t + 1]] - world[triangles[t]],
                        world[triangles[t + 2]] - world[triangles[t]]);
    const float len = glm::length(n);
    // Written as a negated comparison so that a NaN length is dropped as well.
    if (!(len > 1e-12f)) return;
    n /= len;
    if (glm::dot(n, facing) < 0.0f) n = -n;
    // Must be read before the vertices are added, as the triangle indices are local to this face.
    const auto base = static_cast<uint32_t>(positions.size());
    for (const auto& p : world) AddVertex(p, n, color);
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        uint32_t a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        // The normal may have been flipped above, or the transform may mirror, so each triangle's
        // winding is matched to n separately. Swapping two corners reverses it.
        if (glm::dot(glm::cross(world[b] - world[a], world[c] - world[a]), n) < 0.0f) std::swap(b, c);
        indices.insert(indices.end(), {base + a, base + b, base + c});
    }
}

// The direction from the interior point to the middle of the face serves as the outward hint. The
// interior point must lie off the face's plane, otherwise the hint is perpendicular to the normal
// and cannot choose a side.
void MeshBuilder::AddConvexFace(const std::vector<glm::vec3>& pts, const glm::vec4& color,
                                const glm::vec3& interior) {
    AddFace(pts, Fan(pts.size()), color, Centroid(pts) - interior);
}

void MeshBuilder::AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                              const glm::vec4& color) {
    // The facing is taken from the local winding before the transform. Under a mirroring matrix
    // the world winding turns round while this facing stays on the intended side, and AddFace then
    // reorders the corners.
    AddFace({a, b, c}, {0, 1, 2}, color, glm::cross(b - a, c - a));
}

void MeshBuilder::AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                          const glm::vec4& color) {
    // Split along the a-c diagonal, so the four points must go round the outline and not cross
    // over.
    AddFace({a, b, c, d}, {0, 1, 2, 0, 2, 3}, color, Newell({a, b, c, d}));
}

void MeshBuilder::AddPolygon(const std::vector<glm::vec3>& points, const glm::vec4& color) {
    if (points.size() < 3) return;
    const glm::vec3 n = Newell(points);
    if (glm::length(n) < 1e-12f) return;
    // Project onto the plane's two dominant axes and clip ears there.
    const glm::vec3 an = glm::abs(n);
    // Dropping the axis where the normal is largest gives the projection with the most area, so
    // the outline cannot collapse to a line. A normal of (0, 5, 1) drops y and clips in the z-x
    // plane.
    const int drop = an.x > an.y ? (an.x > an.z ? 0 : 2) : (an.y > an.z ? 1 : 2);
    std::vector<glm::vec2> flat;
    flat.reserve(points.size());
    for (const auto& p : points) {
        if (drop == 0) flat.emplace_back(p.y, p.z);
        else if (drop == 1) flat.emplace_back(p.z, p.x);
        else flat.emplace_back(p.x, p.y);
    }
    AddFace(points, Triangulate(flat), color, n);
}

void MeshBuilder::AddBox(const glm::vec3& center, const glm::vec3& size, const glm::vec4& color,
                         const glm::vec3& eulerDegrees) {
    // The box is built around the origin of its own frame, so the origin can serve as the interior
    // point and the rotation turns about the centre.
    PushTransform(Trs(center, eulerDegrees));
    // Negative sizes give the same box as positive ones. P picks a corner by the signs of its
    // arguments.
    const glm::vec3 h = glm::abs(size) * 0.5f;
    auto P = [&](float sx, float sy, float sz) { return glm::vec3(sx * h.x, sy * h.y, sz * h.z); };
    const glm::vec3 o(0.0f);
    AddConvexFace({P(1, -1, -1), P(1, 1, -1), P(1, 1, 1), P(1, -1, 1)}, color, o);
    AddConvexFace({P(-1, -1, -1), P(-1, -1, 1), P(-1, 1, 1), P(-1, 1, -1)}, color, o);
    AddConvexFace({P(-1, 1, -1), P(-1, 1, 1), P(1, 1, 1), P(1, 1, -1)}, color, o);
    AddConvexFace({P(-1, -1, -1), P(1, -1, -1), P(1, -1, 1), P(-1, -1, 1)}, color, o);
    AddConvexFace({P(-1, -1, 1), P(1, -1, 1), P(1, 1, 1), P(-1, 1, 1)}, color, o);
    AddConvexFace({P(-1, -1, -1), P(-1, 1, -1), P(1, 1, -1), P(1, -1, -1)}, color, o);
    PopTransform();
}

void MeshBuilder::AddBevelBox(const glm::vec3& center, const glm::vec3& size, float bevel,
                              const glm::vec4& color, const glm::vec3& eulerDegrees) {
    const glm::vec3 h = glm::abs(size) * 0.5f;
    // Stopping at 95% of the smallest half size keeps the main faces from vanishing. Size (2, 1,
    // 4) with bevel 0.6 has a smallest half size of 0.5, so b becomes 0.475.
    const float b = std::clamp(bevel, 0.0f, std::min({h.x, h.y, h.z}) * 0.95f);
    // Without a bevel the edge strips and corner triangles would have no area, so a plain box does
    // the job.
    if (b <= 1e-5f) {
        AddBox(center, size, color, eulerDegrees);
        return;
    }
    PushTransform(Trs(center, eulerDegrees));
    // Each corner of the box splits into three points, one on each of the faces it touches.
    auto PX = [&](float sx, float sy, float sz) {
        return glm::vec3(sx * h.x, sy * (h.y - b), sz * (h.z - b));
    };
    auto PY = [&](float sx, float sy, float sz) {
        return glm::vec3(sx * (h.x - b), sy * h.y, sz * (h.z - b));
    };
    auto PZ = [&](float sx, float sy, float sz) {
        return glm::vec3(sx * (h.x - b), sy * (h.y - b), sz * h.z);
    };
    const glm::vec3 o(0.0f);
    // Six main faces here, then twelve edge strips and eight corner triangles below, 26 faces in
    // all.
    for (float s : {-1.0f, 1.0f}) {
        AddConvexFace({PX(s, -1, -1), PX(s, 1, -1), PX(s, 1, 1), PX(s, -1, 1)}, color, o);
        AddConvexFace({PY(-1, s, -1), PY(1, s, -1), PY(1, s, 1), PY(-1, s, 1)}, color, o);
        AddConvexFace({PZ(-1, -1, s), PZ(1, -1, s), PZ(1, 1, s), PZ(-1, 1, s)}, color, o);
    }
    for (float s1 : {-1.0f, 1.0f}) {
        for (float s2 : {-1.0f, 1.0f}) {
            // The points run up one side of the strip and back down the other; AddConvexFace fans
            // them, so this order around the outline matters.
            AddConvexFace({PX(s1, s2, -1), PX(s1, s2, 1), PY(s1, s2, 1), PY(s1, s2, -1)}, color,
                          o);  // x-y edges
            AddConvexFace({PX(s1, -1, s2), PX(s1, 1, s2), PZ(s1, 1, s2), PZ(s1, -1, s2)}, color,
                          o);  // x-z edges
            AddConvexFace({PY(-1, s1, s2), PY(1, s1, s2), PZ(1, s1, s2), PZ(-1, s1, s2)}, color,
                          o);  // y-z edges
            for (float s3 : {-1.0f, 1.0f})
                AddConvexFace({PX(s1, s2, s3), PY(s1, s2, s3), PZ(s1, s2, s3)}, color, o);
        }
    }
    PopTransform();
}

void MeshBuilder::AddTaperedBox(const glm::vec3& center, const glm::vec3& size, const glm::vec2& topInset,
                                float topShift, const glm::vec4& color) {
    const glm::vec3 h = glm::abs(size) * 0.5f;
    // The floor of one millimetre keeps an inset larger than the half size from turning the top
    // inside out. Half width 0.5 with inset 0.6 gives 0.001, not -0.1. The y of topInset is the
    // inset along z.
    const float tx = std::max(h.x - topInset.x, 0.001f), tz = std::max(h.z - topInset.y, 0.001f);
    auto B = [&](float sx, float sz) { return center + glm::vec3(sx * h.x, -h.y, sz * h.z); };
    auto T = [&](float sx, float sz) { return center + glm::vec3(sx * tx, h.y, sz * tz + topShift); };
    // Halfway up, the cross-section has moved by half the shift, so this point stays in the middle
    // of the leaning box.
    const glm::vec3 inner = center + glm::vec3(0.0f, 0.0f, topShift * 0.5f);
    AddConvexFace({B(-1, -1), B(1, -1), B(1, 1), B(-1, 1)}, color, inner);
    AddConvexFace({T(-1, -1), T(1, -1), T(1, 1), T(-1, 1)}, color, inner);
    AddConvexFace({B(-1, -1), B(1, -1), T(1, -1), T(-1, -1)}, color, inner);
    AddConvexFace({B(-1, 1), B(1, 1), T(1, 1), T(-1, 1)}, color, inner);
    AddConvexFace({B(-1, -1), B(-1, 1), T(-1, 1), T(-1, -1)}, color, inner);
    AddConvexFace({B(1, -1), B(1, 1), T(1, 1), T(1, -1)}, color, inner);
}

void MeshBuilder::AddCylinder(const glm::vec3& center, float radius, float length, int segments, Axis axis,
                              const glm::vec4& sideColor, const glm::vec4& capColor) {
    segments = std::clamp(segments, 3, 128);
    glm::vec3 a(0.0f), u(0.0f), v(0.0f);
    const int ai = static_cast<int>(axis);
    a[ai] = 1.0f;
    // The other two axes follow cyclically: X uses Y and Z, Y uses Z and X, Z uses X and Y. The
    // first ring point lies on u.
    u[(ai + 1) % 3] = 1.0f;
    v[(ai + 2) % 3] = 1.0f;
    const float hl = length * 0.5f;
    std::vector<glm::vec3> ring0, ring1;
    for (int i = 0; i < segments; ++i) {
        const float t = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        // The ring points lie on the radius and the flat sides cut inside it: with 6 segments the
        // middle of a side is at about 0.87 of the radius.
        const glm::vec3 r = (u * std::cos(t) + v * std::sin(t)) * radius;
        ring0.push_back(center + r - a * hl);
        ring1.push_back(center + r + a * hl);
    }
    for (int i = 0; i < segments; ++i) {
        // Wraps the last side back to the first ring point.
        const int j = (i + 1) % segments;
        AddConvexFace({ring0[i], ring0[j], ring1[j], ring1[i]}, sideColor, center);
    }
    AddConvexFace(ring0, capColor, center);
    AddConvexFace(ring1, capColor, center);
}

void MeshBuilder::AddFrustum(const glm::vec3& baseCenter, float r0, float r1, float height, int segments,
                             const glm::vec4& color, bool capBase) {
    segments = std::clamp(segments, 3, 128);
    r0 = std::max(r0, 0.0f);
    r1 = std::max(r1, 0.0f);
    const glm::vec3 top = baseCenter + glm::vec3(0.0f, height, 0.0f);
    // A point on the axis at 30% of the height lies inside the solid for a full cone, an inverted
    // one and anything between, so it orients the sides and both caps.
    const glm::vec3 inner = baseCenter + glm::vec3(0.0f, height * 0.3f, 0.0f);
    std::vector<glm::vec3> ring0, ring1;
    for (int i = 0; i < segments; ++i) {
        const float t = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        const glm::vec3 d(std::cos(t), 0.0f, std::sin(t));
        ring0.push_back(baseCenter + d * r0);
        ring1.push_back(top + d * r1);
    }
    for (int i = 0; i < segments; ++i) {
        const int j = (i + 1) % segments;
        // A ring of almost no radius is replaced by a single apex, giving triangles instead of
        // quads with two coinciding corners.
        if (r1 <= 1e-6f) AddConvexFace({ring0[i], ring0[j], top}, color, inner);
        else if (r0 <= 1e-6f) AddConvexFace({baseCenter, ring1[j], ring1[i]}, color, inner);
        else AddConvexFace({ring0[i], ring0[j], ring1[j], ring1[i]}, color, inner);
    }
    // capBase governs only the base; the top cap is added whenever the top has a radius.
    if (capBase && r0 > 1e-6f) AddConvexFace(ring0, color, inner);
    if (r1 > 1e-6f) AddConvexFace(ring1, color, inner);
}

void MeshBuilder::AddWheel(const glm::vec3& center, float radius, float width, int segments,
                           const glm::vec4& tyreColor, const glm::vec4& rimColor) {
    AddCylinder(center, radius, width, segments, Axis::X, tyreColor, tyreColor);
    // Rim and hub stand slightly proud of the sidewall so no faces share a plane.
    AddCylinder(center, radius * 0.62f, width + 0.02f, segments, Axis::X, rimColor, rimColor);
    const glm::vec4 hub = glm::vec4(glm::vec3(rimColor) * 0.55f, rimColor.a);
    // Half the segments are enough for the small hub, but at least 6: a 20-segment wheel gets a
    // 10-sided hub.
    AddCylinder(center, radius * 0.22f, width + 0.05f, std::max(6, segments / 2), Axis::X, hub, hub);
    // Five spokes suggested by dark slots on both faces.
    const float inset = width * 0.5f + 0.013f;
    // The slots are 0.004 thick and centred 0.013 outside the tyre's sidewall, so they span 0.011
    // to 0.015: above the rim at 0.010 and below the hub at 0.025.
    for (float side : {-1.0f, 1.0f}) {
        for (int s = 0; s < 5; ++s) {
            const float t = 2.0f * kPi * (static_cast<float>(s) + 0.5f) / 5.0f;
            const glm::vec3 c =
                center + glm::vec3(side * inset, std::cos(t) * radius * 0.42f, std::sin(t) * radius * 0.42f);
            // Turning by t about X points the box's long side along the radius. It reaches from
            // 0.30 to 0.54 of the wheel radius, between the hub at 0.22 and the rim's edge at
            // 0.62.
            AddBox(c, {0.004f, radius * 0.24f, radius * 0.12f}, hub, {glm::degrees(t), 0.0f, 0.0f});
        }
    }
}

void MeshBuilder::AddWedge(const glm::vec3& center, const glm::vec3& size, const glm::vec4& color,
                           const glm::vec3& eulerDegrees) {
    PushTransform(Trs(center, eulerDegrees));
    const glm::vec3 h = glm::abs(size) * 0.5f;
    const glm::vec3 b0(-h.x, -h.y, -h.z), b1(h.x, -h.y, -h.z), b2(h.x, -h.y, h.z), b3(-h.x, -h.y, h.z);
    const glm::vec3 t0(-h.x, h.y, -h.z), t1(h.x, h.y, -h.z);
    // The centroid of the triangular side profile. The box centre would not do, since it lies
    // exactly on the sloping face and would give that face no outward direction.
    const glm::vec3 inner(0.0f, -h.y / 3.0f, -h.z / 3.0f);
    AddConvexFace({b0, b1, b2, b3}, color, inner);
    AddConvexFace({b0, b1, t1, t0}, color, inner);
    AddConvexFace({t0, t1, b2, b3}, color, inner);
    AddConvexFace({b0, t0, b3}, color, inner);
    AddConvexFace({b1, t1, b2}, color, inner);
    PopTransform();
}

void MeshBuilder::AddPrism(const std::vector<glm::vec2>& outline, const glm::vec3& center, const glm::vec3& u,
                           const glm::vec3& v, const glm::vec3& w, float depth, const glm::vec4& sideColor,
                           const glm::vec4& capColor) {
    if (outline.size() < 3) {
        Log::Warn("MeshBuilder: extrusion outline needs at least 3 points, got {}", outline.size());
        return;
    }
    std::vector<glm::vec2> poly = outline;
    // Counter-clockwise order is what makes the side facing below point outwards. It must be
    // settled before triangulating, because tris indexes poly and so both caps.
    if (SignedArea(poly) < 0.0f) std::reverse(poly.begin(), poly.end());
    const std::vector<uint32_t> tris = Triangulate(poly);
    const float hd = depth * 0.5f;
    std::vector<glm::vec3> cap0, cap1;
    for (const auto& p : poly) {
        cap0.push_back(center + u * p.x + v * p.y - w * hd);
        cap1.push_back(center + u * p.x + v * p.y + w * hd);
    }
    // Both caps share one triangulation; AddFace turns the winding to suit each facing.
    AddFace(cap0, tris, capColor, -w);
    AddFace(cap1, tris, capColor, w);
    for (size_t i = 0; i < poly.size(); ++i) {
        const size_t j = (i + 1) % poly.size();
        const glm::vec2 d = poly[j] - poly[i];
        // Neighbouring points that coincide, such as a closing point repeating the first, have no
        // wall between them.
        if (glm::length(d) < 1e-7f) continue;
        // For a counter-clockwise outline the outward side of edge d is (d.y, -d.x): a bottom edge
        // running along +u has d = (1, 0) and faces -v.
        AddFace({cap0[i], cap0[j], cap1[j], cap1[i]}, {0, 1, 2, 0, 2, 3}, sideColor, u * d.y - v * d.x);
    }
}

void MeshBuilder::AddProfileX(const std::vector<glm::vec2>& outlineZY, const glm::vec3& center, float width,
                              const glm::vec4& color) {
    // The outline's x runs along Z and its y along Y. These axes are ordered differently from
    // those of AddExtrusion, which does no harm because AddFace orients by facing, not by point
    // order.
    AddPrism(outlineZY, center, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}, width, color, color);
}

void MeshBuilder::AddExtrusion(const std::vector<glm::vec2>& outlineXY, const glm::vec3& center, float depth,
                               const glm::vec4& color) {
    AddPrism(outlineXY, center, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, depth, color, color);
}

void MeshBuilder::AddExtrusion(const std::vector<glm::vec2>& outlineXY, const glm::vec3& center, float depth,
                               const glm::vec4& sideColor, const glm::vec4& capColor) {
    AddPrism(outlineXY, center, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, depth, sideColor, capColor);
}

void MeshBuilder::AddPlaneY(const glm::vec3& center, const glm::vec2& sizeXZ, const glm::vec4& color) {
    const float hx = sizeXZ.x * 0.5f, hz = sizeXZ.y * 0.5f;
    // The facing is +Y in the local frame, so a rotated current transform tilts the quad. The y of
    // sizeXZ is its extent along Z.
    AddFace({center + glm::vec3(-hx, 0, -hz), center + glm::vec3(-hx, 0, hz), center + glm::vec3(hx, 0, hz),
             center + glm::vec3(hx, 0, -hz)},
            {0, 1, 2, 0, 2, 3}, color, {0, 1, 0});
}

void MeshBuilder::AddSphere(const glm::vec3& center, float radius, int subdivisions, const glm::vec4& color) {
    // With zero jitter the seed has no effect.
    AddBlob(center, glm::vec3(radius), subdivisions, color, 0.0f, 1);
}

void MeshBuilder::AddBlob(const glm::vec3& center, const glm::vec3& radii, int subdivisions,
                          const glm::vec4& color, float jitter, uint32_t seed) {
    std::vector<glm::vec3> verts;
    std::vector<std::array<uint32_t, 3>> faces;
    Icosphere(std::clamp(subdivisions, 0, 3), verts, faces);
    jitter = std::clamp(jitter, 0.0f, 0.3f);
    for (size_t i = 0; i < verts.size(); ++i) {
        // Jitter the shared vertices before splitting faces, so the surface stays closed.
        const float k =
            jitter > 0.0f
                ? 1.0f + jitter * ((Hash(static_cast<uint32_t>(i) * 2654435761U ^ seed) & 0xFFFF) / 32767.5f -
                                   1.0f)
                : 1.0f;
        // The low 16 hash bits map 0..65535 to -1..1, so k lies in 1 - jitter to 1 + jitter, for
        // example 0.7 to 1.3 at the maximum. Scaling from the centre moves vertices only along
        // their own ray, so the centre stays a valid interior point for every face.
        verts[i] = center + verts[i] * radii * k;
    }
    for (const auto& f : faces) AddConvexFace({verts[f[0]], verts[f[1]], verts[f[2]]}, color, center);
}

// Unlike AddFace this keeps the incoming vertices shared and their normals as given, only
// transformed. Missing or zero-length normals become +Y and missing colours white, so the vertex
// arrays stay equally long.
void MeshBuilder::AddMeshData(const std::vector<glm::vec3>& p, const std::vector<glm::vec3>& n,
                              const std::vector<glm::vec4>& c, const std::vector<uint32_t>& idx,
                              const glm::mat4& m) {
    const glm::mat4 full = current * m;
    const glm::mat3 nm = NormalMatrix(full);
    const bool mirror = glm::determinant(glm::mat3(full)) < 0.0f;
    const auto base = static_cast<uint32_t>(positions.size());
    for (size_t i = 0; i < p.size(); ++i) {
        glm::vec3 wn = i < n.size() ? nm * n[i] : glm::vec3(0, 1, 0);
        const float len = glm::length(wn);
        wn = len > 1e-12f ? wn / len : glm::vec3(0, 1, 0);
        AddVertex(glm::vec3(full * glm::vec4(p[i], 1.0f)), wn, i < c.size() ? c[i] : glm::vec4(1.0f));
    }
    size_t skipped = 0;
    for (size_t t = 0; t + 2 < idx.size(); t += 3) {
        // Checked against the incoming vertex count before base is added; otherwise a bad index
        // could reach vertices of other parts. The unused vertices remain.
        if (idx[t] >= p.size() || idx[t + 1] >= p.size() || idx[t + 2] >= p.size()) {
            ++skipped;
            continue;
        }
        // A mirroring matrix reverses the winding, and swapping two corners restores it.
        if (mirror) indices.insert(indices.end(), {base + idx[t], base + idx[t + 2], base + idx[t + 1]});
        else indices.insert(indices.end(), {base + idx[t], base + idx[t + 1], base + idx[t + 2]});
    }
    if (skipped > 0) Log::Warn("MeshBuilder: dropped {} triangles with indices out of range", skipped);
}

void MeshBuilder::Append(const MeshBuilder& other, const glm::mat4& m) {
    if (&other == this) {
        // Appending to itself needs a copy: the loop in AddMeshData runs to p.size(), which would
        // grow with every vertex added.
        const MeshBuilder copy = other;
        AddMeshData(copy.positions, copy.normals, copy.colors, copy.indices, m);
        return;
    }
    // The other builder's vertices already include its own transforms; its current matrix is not
    // applied.
    AddMeshData(other.positions, other.normals, other.colors, other.indices, m);
}

void MeshBuilder::Append(const MeshData& mesh, const glm::mat4& m) {
    AddMeshData(mesh.positions, mesh.normals, mesh.colors, mesh.indices, m);
}

// Works on the stored positions, so m acts in the builder's root frame and the current transform
// plays no part. Take firstVertex from VertexCount() before adding the sub-part.
void MeshBuilder::TransformFrom(size_t firstVertex, const glm::mat4& m) {
    const glm::mat3 nm = NormalMatrix(m);
    for (size_t i = firstVertex; i < positions.size(); ++i) {
        positions[i] = glm::vec3(m * glm::vec4(positions[i], 1.0f));
        normals[i] = glm::normalize(nm * normals[i]);
    }
    if (glm::determinant(glm::mat3(m)) < 0.0f) {
        // Testing the first corner is enough, because every triangle refers only to vertices added
        // in the same call.
        for (size_t t = 0; t + 2 < indices.size(); t += 3)
            if (indices[t] >= firstVertex) std::swap(indices[t + 1], indices[t + 2]);
    }
}

void MeshBuilder::TintFrom(size_t firstVertex, const glm::vec4& tint) {
    // Alpha is multiplied too, and results are not clamped.
    for (size_t i = firstVertex; i < colors.size(); ++i) colors[i] *= tint;
}

MeshBounds MeshBuilder::Bounds() const {
    MeshBounds b;
    for (const auto& p : positions) {
        if (b.empty) {
            // The first vertex sets both corners, so the default zeros never pull the box towards
            // the origin.
            b.min = b.max = p;
            b.empty = false;
        } else {
            b.min = glm::min(b.min, p);
            b.max = glm::max(b.max, p);
        }
    }
    return b;
}

// Copies the arrays, so the builder can go on adding afterwards without changing the returned
// mesh.
MeshData MeshBuilder::ToMeshData() const {
    MeshData m;
    m.positions = positions;
    m.normals = normals;
    m.colors = colors;
    m.indices = indices;
    return m;
}

void MeshBuilder::Clear() {
    positions.clear();
    normals.clear();
    colors.clear();
    indices.clear();
    // The transform state is reset along with the geometry, so pushes still open are forgotten and
    // must not be popped afterwards.
    current = glm::mat4(1.0f);
    stack.clear();
}

}  // namespace rv
