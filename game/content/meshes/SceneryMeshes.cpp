// Roadside scenery. Variants come from a seeded hash so a given seed always dresses a
// road piece the same way; shapes are blobs and stacked cones with a little jitter for
// a hand-made, low-poly look.
#include "game/content/meshes/SceneryMeshes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/render/MeshBuilder.h"

namespace game {

namespace content {
namespace {

using rv::MeshBuilder;

// Deterministic stream of numbers in [0, 1).
struct Dice {
    uint32_t state;
    explicit Dice(uint32_t seed) : state(MeshBuilder::Hash(seed + 0x9e3779b9U)) {}
    float Next() {
        state = MeshBuilder::Hash(state + 0x6d2b79f5U);
        return static_cast<float>(state >> 8) / 16777216.0f;
    }
    float Range(float a, float b) { return a + (b - a) * Next(); }
    int Int(int n) { return std::min(n - 1, static_cast<int>(Next() * static_cast<float>(n))); }
};

int Wrap(int v, int n) { return ((v % n) + n) % n; }

// Windows: mostly dark glass in two tones, now and then a lit (warm) one, from a hash of
// the building and the window so a building keeps its pattern.
glm::vec4 WindowColor(uint32_t building, uint32_t window) {
    const uint32_t h = MeshBuilder::Hash(building * 0x9e3779b1U + window * 0x85ebca6bU);
    const float r = static_cast<float>(h >> 8) / 16777216.0f;
    if (r < 0.18f) return MeshBuilder::Hex(r < 0.07f ? 0xffe3a0 : 0xf7cf7a);
    return MeshBuilder::Hex(r < 0.55f ? 0x2c4a6b : 0x3b5f86);
}

// A window pane on a wall facing `normal` (+-x or +-z): one quad just off the wall, as
// only its face can be seen.
void AddPane(MeshBuilder& b, const glm::vec3& c, const glm::vec3& normal, float width, float height,
             const glm::vec4& color) {
    const glm::vec3 across = std::abs(normal.x) > 0.5f ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0), up(0, 1, 0);
    const glm::vec3 u = across * (width * 0.5f), v = up * (height * 0.5f);
    b.AddConvexFace({c - u - v, c - u + v, c + u + v, c + u - v}, color, c - normal);
}

// Glass floors of an office or tower: each floor a band of panes on the faces the road
// sees (its own face and both ends), panes told apart by the window colours.
void AddGlassFloor(MeshBuilder& b, float y, float h, float w, float depth, uint32_t building,
                   uint32_t floor) {
    const int panes = std::max(2, static_cast<int>(depth / 3.2f));
    const float pw = depth / static_cast<float>(panes);
    for (int i = 0; i < panes; ++i) {
        const float z = -depth * 0.5f + pw * (static_cast<float>(i) + 0.5f);
        AddPane(b, {-w * 0.5f - 0.03f, y, z}, {-1, 0, 0}, pw - 0.25f, h,
                WindowColor(building, floor * 16U + static_cast<uint32_t>(i)));
    }
    const int front = std::max(2, static_cast<int>(w / 3.2f));
    const float fw = w / static_cast<float>(front);
    for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < front; ++i) {
            const float x = -w * 0.5f + fw * (static_cast<float>(i) + 0.5f);
            AddPane(
                b, {x, y, side * (depth * 0.5f + 0.03f)}, {0, 0, side}, fw - 0.25f, h,
                WindowColor(building, floor * 16U + 8U + static_cast<uint32_t>(i) + (side > 0 ? 4U : 0U)));
        }
}

void AddBuilding(MeshBuilder& b, int variant, Detail detail) {
    // Windows go into `b` first and the walls behind them after: drawn in that order, the
    // depth test spares the wall pixels the panes cover.
    MeshBuilder shell;
    const int v = Wrap(variant, 4);
    const bool far = detail == Detail::Far;
    const uint32_t id = static_cast<uint32_t>(variant);
    Dice d(static_cast<uint32_t>(variant) * 31U + 7U);
    const glm::vec4 glass = MeshBuilder::Hex(0x6fa8dc), darkGlass = MeshBuilder::Hex(0x2c4a6b);
    if (v == 0) {  // glass office: banded floors
        const float w = d.Range(10, 14), depth = d.Range(10, 14), h = d.Range(22, 34);
        const glm::vec4 wall = MeshBuilder::Hex(0xe6e2da);
        if (far) {
            // Far away the floors read as a few broad bands.
            b.AddBox({0, h * 0.75f, 0}, {w + 0.06f, h * 0.12f, depth + 0.06f}, glass);
            b.AddBox({0, h * 0.35f, 0}, {w + 0.06f, h * 0.12f, depth + 0.06f}, glass);
            shell.AddBox({0, h * 0.5f, 0}, {w, h, depth}, glm::mix(wall, glass, 0.55f));
        } else {
            shell.AddBox({0, h * 0.5f, 0}, {w, h, depth}, wall);
            uint32_t floor = 0;
            for (float y = 2.0f; y < h - 1.5f; y += 3.2f)
                AddGlassFloor(b, y + 0.9f, 1.9f, w, depth, id, floor++);
        }
        shell.AddBox({0, h + 0.6f, 0}, {w * 0.4f, 1.2f, depth * 0.4f}, MeshBuilder::Hex(0x9aa0a6));
    } else if (v == 1) {  // brick apartments with window grid
        const float w = d.Range(12, 16), depth = 10.0f, h = d.Range(12, 18);
        const glm::vec4 brick = MeshBuilder::Hex(0xb5593e);
        shell.AddBox({0, h * 0.5f, 0}, {w, h, depth},
                     far ? brick * glm::vec4(0.82f, 0.84f, 0.9f, 1.0f) : brick);
        shell.AddBox({0, h + 0.2f, 0}, {w + 0.4f, 0.4f, depth + 0.4f}, MeshBuilder::Hex(0x7d3a2a));
        if (!far) {
            uint32_t n = 0;
            for (float y = 2.0f; y < h - 1.5f; y += 3.0f)
                for (float x = -w * 0.5f + 1.5f; x < w * 0.5f - 1.0f; x += 2.5f)
                    for (float side : {-1.0f, 1.0f}) {
                        AddPane(b, {x, y + 0.7f, side * (depth * 0.5f + 0.03f)}, {0, 0, side}, 1.3f, 1.5f,
                                WindowColor(id, n++));
                        AddPane(b, {side * (w * 0.5f + 0.03f), y + 0.7f, x * depth / w}, {side, 0, 0}, 1.3f,
                                1.5f, WindowColor(id, n++));
                    }
        }
    } else if (v == 2) {  // tower with setbacks
        const float w = d.Range(9, 12), h = d.Range(30, 40);
        const glm::vec4 base = MeshBuilder::Hex(0x8fa3b5), top = MeshBuilder::Hex(0xa9bccb);
        shell.AddBox({0, h * 0.3f, 0}, {w + 4, h * 0.6f, w + 4},
                     far ? glm::mix(base, darkGlass, 0.4f) : base);
        shell.AddBox({0, h * 0.6f + h * 0.2f, 0}, {w, h * 0.4f, w},
                     far ? glm::mix(top, darkGlass, 0.4f) : top);
        if (!far) {
            uint32_t floor = 0;
            for (float y = 1.5f; y < h * 0.6f - 1.0f; y += 2.8f)
                AddGlassFloor(b, y + 0.8f, 1.2f, w + 4.0f, w + 4.0f, id, floor++);
            for (float y = h * 0.6f + 1.0f; y < h - 1.0f; y += 2.8f)
                AddGlassFloor(b, y + 0.8f, 1.2f, w, w, id, floor++);
            shell.AddCylinder({0, h + 2.0f, 0}, 0.15f, 4.0f, 6, rv::Axis::Y, MeshBuilder::Hex(0xd0d0d0));
        }
    } else {  // low shop with awning
        const float w = d.Range(10, 14), depth = 9.0f, h = 6.5f;
        const uint32_t walls[] = {0xf2d7a0, 0xa8d5c2, 0xf0b8a8};
        shell.AddBox({0, h * 0.5f, 0}, {w, h, depth}, MeshBuilder::Hex(walls[d.Int(3)]));
        for (float side : {-1.0f, 1.0f}) {
            // Shop windows lit from inside.
            AddPane(
                b, {0, 1.6f, side * (depth * 0.5f + 0.03f)}, {0, 0, side}, w - 2.0f, 2.2f,
                MeshBuilder::Hash(id + (side > 0 ? 1U : 0U)) % 3U == 0U ? MeshBuilder::Hex(0xf7dc9a) : glass);
            if (far)
                shell.AddBox({0, 3.3f, side * (depth * 0.5f + 0.8f)}, {w - 1.0f, 0.3f, 1.6f},
                             MeshBuilder::Hex(0xd8413a));
            else
                shell.AddWedge({0, 3.3f, side * (depth * 0.5f + 0.8f)}, {w - 1.0f, 0.5f, 1.6f},
                               MeshBuilder::Hex(0xd8413a), {0, side > 0 ? 0.0f : 180.0f, 0});
        }
        if (!far) shell.AddBox({0, h + 0.8f, 0}, {3.0f, 1.6f, 2.0f}, MeshBuilder::Hex(0x9a9a9a));
    }
    b.Append(shell);
}

void AddStreetLight(MeshBuilder& b, Detail detail) {
    const glm::vec4 pole = MeshBuilder::Hex(0x5b6168);
    if (detail == Detail::Far) {
        b.AddBox({0, 3.95f, 0}, {0.16f, 7.9f, 0.16f}, pole);
        b.AddBox({1.2f, 7.85f, 0}, {2.4f, 0.2f, 0.3f}, pole);
        return;
    }
    b.AddCylinder({0, 0.25f, 0}, 0.22f, 0.5f, 8, rv::Axis::Y, pole);
    b.AddFrustum({0, 0.5f, 0}, 0.12f, 0.08f, 7.5f, 8, pole);
    b.AddBox({0.9f, 7.9f, 0}, {1.9f, 0.12f, 0.12f}, pole);
    b.AddBevelBox({1.9f, 7.85f, 0}, {0.8f, 0.2f, 0.35f}, 0.05f, pole);
    b.AddBox({1.9f, 7.74f, 0}, {0.6f, 0.03f, 0.25f}, MeshBuilder::Hex(0xfff4c8));
}

void AddSnowPine(MeshBuilder& b, int variant, Detail detail) {
    Dice d(static_cast<uint32_t>(variant) * 13U + 3U);
    const float h = d.Range(5.0f, 9.0f), r = h * 0.3f;
    const glm::vec4 green = MeshBuilder::Hex(d.Next() < 0.5f ? 0x24573f : 0x2d6147),
                    snow = MeshBuilder::Hex(0xf4f8fb);
    if (detail == Detail::Far) {
        // One tall cone with a snowy top: the tiers' outline at a distance.
        b.AddCone({0, 0.6f, 0}, r, h * 0.95f, 5, green);
        b.AddCone({0, 0.6f + h * 0.45f, 0}, r * 0.5f, h * 0.5f, 5, snow);
        return;
    }
    // From the top down and the trunk last: the tiers above cover the tops of those below.
    // Each snow cap still follows its tier: their tips all but meet, and the later of two
    // equal depths is the one that shows.
    for (int i = 2; i >= 0; --i) {
        const float k = 1.0f - 0.26f * static_cast<float>(i);
        const float y = 1.0f + h * 0.24f * static_cast<float>(i);
        b.AddCone({0, y, 0}, r * k, h * 0.42f, 7, green);
        b.AddCone({0, y + h * 0.42f * 0.45f, 0}, r * k * 0.56f, h * 0.42f * 0.56f, 7, snow);
    }
    b.AddCylinder({0, 0.6f, 0}, 0.22f, 1.2f, 6, rv::Axis::Y, MeshBuilder::Hex(0x5a3d2b));
}

void AddSnowBank(MeshBuilder& b, int variant, Detail detail) {
    if (detail == Detail::Far) return;  // white on white and knee high: nothing to see far off
    Dice d(static_cast<uint32_t>(variant) * 7U + 11U);
    b.AddBlob({0, 0, 0}, {d.Range(1.5f, 3.0f), d.Range(0.5f, 0.9f), d.Range(2.5f, 5.0f)}, 1,
              MeshBuilder::Hex(0xeef4f8), 0.15f, static_cast<uint32_t>(variant));
}

void AddDune(MeshBuilder& b, int variant, Detail detail) {
    Dice d(static_cast<uint32_t>(variant) * 5U + 1U);
    b.AddBlob({0, -0.5f, 0}, {d.Range(8, 14), d.Range(2.5f, 4.5f), d.Range(10, 18)},
              detail == Detail::Far ? 0 : 1, MeshBuilder::Hex(d.Next() < 0.5f ? 0xe3c27f : 0xd9b56e), 0.12f,
              static_cast<uint32_t>(variant) + 5U);
}

void AddCactus(MeshBuilder& b, int variant, Detail detail) {
    Dice d(static_cast<uint32_t>(variant) * 17U + 2U);
    const glm::vec4 green = MeshBuilder::Hex(0x3f8a4a);
    const bool far = detail == Detail::Far;
    const int seg = far ? 4 : 8;
    const float h = d.Range(2.5f, 4.0f);
    b.AddCylinder({0, h * 0.5f, 0}, 0.3f, h, seg, rv::Axis::Y, green);
    if (!far) b.AddSphere({0, h, 0}, 0.3f, 0, green);
    for (float side : {-1.0f, 1.0f}) {
        if (d.Next() < 0.25f) continue;
        const float y = d.Range(h * 0.35f, h * 0.6f), up = d.Range(0.6f, 1.1f);
        if (far) {  // the arm as one upright block from its elbow
            b.AddBox({side * 0.6f, y + up * 0.5f - 0.1f, 0}, {0.5f, up + 0.2f, 0.3f}, green);
            continue;
        }
        b.AddCylinder({side * 0.5f, y, 0}, 0.18f, 0.6f, 6, rv::Axis::X, green);
        b.AddCylinder({side * 0.75f, y + up * 0.5f, 0}, 0.18f, up, 6, rv::Axis::Y, green);
        b.AddSphere({side * 0.75f, y + up, 0}, 0.18f, 0, green);
    }
}

void AddRock(MeshBuilder& b, int variant, Detail detail) {
    Dice d(static_cast<uint32_t>(variant) * 23U + 9U);
    const float s = d.Range(0.6f, 1.8f);
    if (detail == Detail::Far && s < 1.2f) return;  // a few pixels at most
    b.AddBlob({0, s * 0.35f, 0}, {s, s * 0.7f, s * d.Range(0.8f, 1.3f)}, 0,
              MeshBuilder::Hex(d.Next() < 0.5f ? 0xa0785a : 0x8c6e58), 0.25f,
              static_cast<uint32_t>(variant) + 1U);
}

void AddTree(MeshBuilder& b, int variant, Detail detail) {
    Dice d(static_cast<uint32_t>(variant) * 19U + 4U);
    const float h = d.Range(6.0f, 10.0f);
    const bool far = detail == Detail::Far;
    // The crown before the trunk it hides the top of, so the depth test spares that part.
    const auto trunk = [&] {
        b.AddFrustum({0, 0, 0}, 0.32f, 0.2f, h * 0.5f, far ? 3 : 6, MeshBuilder::Hex(0x6b4a32), false);
    };
    const uint32_t greens[] = {0x4c9a3a, 0x5aa83f, 0x3f8a3a};
    const glm::vec4 g = MeshBuilder::Hex(greens[d.Int(3)]);
    const float r = h * 0.28f;
    if (far) {
        // The three blobs' outline as one.
        b.AddBlob({0, h * 0.64f, 0}, {r * 1.15f, r * 1.05f, r * 1.15f}, 0, g, 0.12f,
                  static_cast<uint32_t>(variant) + 3U);
        trunk();
        return;
    }
    // The crown: one rounder main blob and two coarse side ones (the faceted look suits
    // them, and a tree costs half the faces).
    b.AddBlob({0, h * 0.62f, 0}, {r, r * 0.9f, r}, 1, g, 0.18f, static_cast<uint32_t>(variant) + 3U);
    b.AddBlob({r * 0.45f, h * 0.5f, r * 0.2f}, {r * 0.6f, r * 0.55f, r * 0.6f}, 0,
              g * glm::vec4(0.9f, 0.9f, 0.9f, 1.0f), 0.18f, static_cast<uint32_t>(variant) + 4U);
    b.AddBlob({-r * 0.4f, h * 0.78f, -r * 0.2f}, {r * 0.55f, r * 0.5f, r * 0.55f}, 0,
              g * glm::vec4(1.1f, 1.1f, 1.05f, 1.0f), 0.18f, static_cast<uint32_t>(variant) + 5U);
    trunk();
}

void AddBush(MeshBuilder& b, int variant, Detail detail) {
    Dice d(static_cast<uint32_t>(variant) * 29U + 6U);
    const float s = d.Range(0.7f, 1.4f);
    const glm::vec4 g = MeshBuilder::Hex(d.Next() < 0.5f ? 0x4f9440 : 0x3d7d3a);
    if (detail == Detail::Far) {
        b.AddBlob({s * 0.3f, s * 0.45f, 0}, {s * 1.3f, s * 0.75f, s}, 0, g, 0.2f,
                  static_cast<uint32_t>(variant) + 9U);
        return;
    }
    b.AddBlob({0, s * 0.5f, 0}, {s, s * 0.75f, s}, 1, g, 0.2f, static_cast<uint32_t>(variant) + 9U);
    b.AddBlob({s * 0.7f, s * 0.35f, 0.2f}, {s * 0.6f, s * 0.5f, s * 0.6f}, 0, g, 0.2f,
              static_cast<uint32_t>(variant) + 8U);
}

// A run of a mesh's triangles that is drawn as one: a placed shape or a side's ground.
struct Part {
    size_t firstTriangle, endTriangle;
    float reach;  // metres: least z + |x| over the part's corners; the ground: infinity
};

// Reorders the triangles of `m` by part, nearest first (each part keeps its own order). The
// eye travels along +z over the road and looks ahead, so along each of its sight lines
// through a roadside both z and |x| grow: of two shapes on one sight line, the one with the
// smaller z + |x| is in front. Drawn in that order, the depth test spares the hidden pixels
// instead of shading them and painting over them. The ground goes last, under everything.
// Only the order of the triangles changes, not a vertex.
void NearestFirst(rv::MeshData& m, std::vector<Part>& parts) {
    for (Part& p : parts) {
        if (std::isinf(p.reach)) continue;
        p.reach = std::numeric_limits<float>::max();
        for (size_t i = p.firstTriangle * 3; i < p.endTriangle * 3 && i < m.indices.size(); ++i) {
            const glm::vec3& q = m.positions[m.indices[i]];
            p.reach = std::min(p.reach, q.z + std::abs(q.x));
        }
    }
    std::stable_sort(parts.begin(), parts.end(),
                     [](const Part& a, const Part& b) { return a.reach < b.reach; });
    std::vector<uint32_t> sorted;
    sorted.reserve(m.indices.size());
    for (const Part& p : parts) {
        const size_t end = std::min(p.endTriangle * 3, m.indices.size());
        for (size_t i = p.firstTriangle * 3; i < end; ++i) sorted.push_back(m.indices[i]);
    }
    if (sorted.size() == m.indices.size()) m.indices = std::move(sorted);  // the parts cover every triangle
}

template <class F>
rv::MeshData Make(F f) {
    MeshBuilder b;
    f(b);
    return b.ToMeshData();
}

}  // namespace

rv::MeshData SceneryMeshes::Building(int variant, Detail detail) {
    return Make([&](MeshBuilder& b) { AddBuilding(b, variant, detail); });
}
rv::MeshData SceneryMeshes::StreetLight(Detail detail) {
    return Make([&](MeshBuilder& b) { AddStreetLight(b, detail); });
}
rv::MeshData SceneryMeshes::SnowPine(int variant, Detail detail) {
    return Make([&](MeshBuilder& b) { AddSnowPine(b, variant, detail); });
}
rv::MeshData SceneryMeshes::SnowBank(int variant, Detail detail) {
    return Make([&](MeshBuilder& b) { AddSnowBank(b, variant, detail); });
}
rv::MeshData SceneryMeshes::Dune(int variant, Detail detail) {
    return Make([&](MeshBuilder& b) { AddDune(b, variant, detail); });
}
rv::MeshData SceneryMeshes::Cactus(int variant, Detail detail) {
    return Make([&](MeshBuilder& b) { AddCactus(b, variant, detail); });
}
rv::MeshData SceneryMeshes::Rock(int variant, Detail detail) {
    return Make([&](MeshBuilder& b) { AddRock(b, variant, detail); });
}
rv::MeshData SceneryMeshes::Tree(int variant, Detail detail) {
    return Make([&](MeshBuilder& b) { AddTree(b, variant, detail); });
}
rv::MeshData SceneryMeshes::Bush(int variant, Detail detail) {
    return Make([&](MeshBuilder& b) { AddBush(b, variant, detail); });
}

rv::MeshData SceneryMeshes::CullUnseenFromRoad(const rv::MeshData& m, float roadHalfWidth, float eyeTop) {
    // A face whose normal lies across the road (no component along it) and that every eye
    // over the road sees from behind is never drawn: backs of buildings, undersides at the
    // ground, faces below the ground. Faces with any along-road slant can be seen from
    // some z, so they stay. The eye box corners bound every eye, as the test is linear.
    const float eyeXs[2] = {-roadHalfWidth, roadHalfWidth}, eyeYs[2] = {0.3f, eyeTop};
    rv::MeshData out;
    std::vector<int64_t> remap(m.positions.size(), -1);
    auto keep = [&](uint32_t i) {
        if (remap[i] < 0) {
            remap[i] = static_cast<int64_t>(out.positions.size());
            out.positions.push_back(m.positions[i]);
            if (!m.normals.empty()) out.normals.push_back(m.normals[i]);
            if (!m.colors.empty()) out.colors.push_back(m.colors[i]);
            if (!m.uvs.empty()) out.uvs.push_back(m.uvs[i]);
        }
        out.indices.push_back(static_cast<uint32_t>(remap[i]));
    };
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const uint32_t idx[3] = {m.indices[t], m.indices[t + 1], m.indices[t + 2]};
        const glm::vec3 &a = m.positions[idx[0]], &b = m.positions[idx[1]], &c = m.positions[idx[2]];
        bool hidden = std::max({a.y, b.y, c.y}) < -0.04f;  // under the ground planes
        const glm::vec3 n = m.normals.empty() ? glm::vec3(0.0f) : m.normals[idx[0]];  // flat: the face normal
        const float len = glm::length(n);
        if (!hidden && len > 1e-6f && std::abs(n.z / len) < 0.02f) {
            const glm::vec3 front = n / len;
            hidden = true;
            for (const glm::vec3* p : {&a, &b, &c})
                for (float ex : eyeXs)
                    for (float ey : eyeYs)
                        if (glm::dot(front, glm::vec3(ex, ey, p->z) - *p) > 0.0f) hidden = false;
        }
        if (hidden) continue;
        for (uint32_t i : idx) keep(i);
    }
    return out;
}

rv::MeshData SceneryMeshes::Roadside(const LocationStyle& style, uint32_t seed, Detail detail) {
    MeshBuilder b;
    // Triangle ranges of the shapes and ground sheets, for the draw order at the end.
    std::vector<Part> parts;
    const float L = RoadMeshes::Length, mid = L * 0.5f;
    const float inner = RoadMeshes::KerbHalfWidth + 0.7f, outer = 90.0f;
    const glm::vec4 ground = MeshBuilder::Hex(style.ground), verge = MeshBuilder::Hex(style.verge);
    // Both detail levels throw the same dice in the same order, so the far strip's shapes
    // stand exactly where the near strip's do and the swap between them does not jump.
    Dice d(seed);
    for (float side : {-1.0f, 1.0f}) {
        // The ground in a few patches of slightly different shade, so it is not one flat
        // sheet. Added after the shapes that stand on it: the shapes are drawn first, so the
        // depth test spares the ground pixels they hide.
        const float gw = (outer - inner - 6.0f) / 3.0f;
        float shades[3];
        for (float& shade : shades) shade = d.Range(0.92f, 1.06f);
        // Foliage and rocks come in sizes and shades of their own (scale 0.8..1.25, tint
        // 0.88..1.1 with a touch of warmth), on top of the variants' own shapes.
        auto place = [&](const rv::MeshData& shape, float x, float z, float yaw, bool vary) {
            const float scale = vary ? d.Range(0.8f, 1.25f) : 1.0f;
            const float bright = vary ? d.Range(0.88f, 1.1f) : 1.0f,
                        warm = vary ? d.Range(-0.05f, 0.05f) : 0.0f;
            const size_t first = b.VertexCount(), firstTriangle = b.TriangleCount();
            // Objects on the left are turned to face the road too.
            b.Append(shape, MeshBuilder::Trs({side * x, 0.0f, z}, {0, side > 0 ? yaw : yaw + 180.0f, 0},
                                             glm::vec3(scale)));
            if (vary) b.TintFrom(first, {bright * (1.0f + warm), bright, bright * (1.0f - warm), 1.0f});
            parts.push_back({firstTriangle, b.TriangleCount(), 0.0f});
        };
        switch (style.scenery) {
            case ScenerySet::City: {
                for (float z = 0.0f; z < L; z += 30.0f)
                    place(StreetLight(detail), inner + 0.8f, z + 15.0f, 180.0f, false);
                float z = d.Range(0.0f, 4.0f);
                while (z < L) {
                    const int v = d.Int(4);
                    place(Building(v + static_cast<int>(seed) * 4, detail), inner + 22.0f + d.Range(0, 6),
                          z + 8.0f, 0.0f, false);
                    z += d.Range(18.0f, 24.0f);
                }
                for (int i = 0; i < 4; ++i)
                    place(Tree(d.Int(100), detail), inner + d.Range(8, 12), d.Range(0, L), d.Range(0, 360),
                          true);
                break;
            }
            case ScenerySet::Snow:
                for (int i = 0; i < 14; ++i)
                    place(SnowPine(d.Int(100), detail), inner + d.Range(6, 40), d.Range(0, L),
                          d.Range(0, 360), true);
                for (int i = 0; i < 4; ++i)
                    place(SnowBank(d.Int(100), detail), inner + d.Range(1.5f, 4.0f), d.Range(0, L), 0.0f,
                          false);
                break;
            case ScenerySet::Desert:
                for (int i = 0; i < 3; ++i)
                    place(Dune(d.Int(100), detail), inner + d.Range(30, 60), d.Range(0, L), d.Range(0, 360),
                          false);
                for (int i = 0; i < 5; ++i)
                    place(Cactus(d.Int(100), detail), inner + d.Range(4, 25), d.Range(0, L), d.Range(0, 360),
                          true);
                for (int i = 0; i < 6; ++i)
                    place(Rock(d.Int(100), detail), inner + d.Range(2, 30), d.Range(0, L), d.Range(0, 360),
                          true);
                break;
            case ScenerySet::Forest:
                for (int i = 0; i < 12; ++i)
                    place(Tree(d.Int(100), detail), inner + d.Range(5, 40), d.Range(0, L), d.Range(0, 360),
                          true);
                for (int i = 0; i < 8; ++i)
                    place(Bush(d.Int(100), detail), inner + d.Range(2, 12), d.Range(0, L), d.Range(0, 360),
                          true);
                break;
        }
        const size_t groundFirst = b.TriangleCount();
        b.AddPlaneY({side * (inner + 3.0f), -0.02f, mid}, {6.0f, L}, verge);
        for (int k = 0; k < 3; ++k)
            b.AddPlaneY({side * (inner + 6.0f + gw * (static_cast<float>(k) + 0.5f)), -0.03f, mid}, {gw, L},
                        ground * glm::vec4(shades[k], shades[k], shades[k], 1.0f));
        parts.push_back({groundFirst, b.TriangleCount(), std::numeric_limits<float>::infinity()});
    }
    rv::MeshData m = b.ToMeshData();
    NearestFirst(m, parts);
    return CullUnseenFromRoad(m, RoadMeshes::BarrierX, 30.0f);
}

}  // namespace content

}  // namespace game
