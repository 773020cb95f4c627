// Road pieces are flat quads with markings a centimetre above the asphalt (enough for the
// depth buffer at driving distances, too little to see). The tunnel is a thick shell:
// inner faces look inwards, outer faces outwards, so it reads from the road and the sky.
#include "game/content/meshes/RoadMeshes.h"

#include <cmath>
#include <vector>

#include "engine/core/MathConstants.h"
#include "engine/render/MeshBuilder.h"
#include "game/content/meshes/SceneryMeshes.h"

namespace game {

namespace content {
namespace {

using rv::kPi;
using rv::MeshBuilder;
constexpr float kMark = 0.01f;  // marking height above the asphalt, metres
// Where the game's cameras can be over the road (between the kerbs, up to 30 m): faces
// of the road and its barriers that show every such eye their back are left out.
constexpr float kEyeHalfWidth = RoadMeshes::KerbHalfWidth, kEyeTop = 30.0f;

float Unit(uint32_t x) { return static_cast<float>(MeshBuilder::Hash(x) >> 8) / 16777216.0f; }  // [0, 1)

glm::vec4 Shade(const glm::vec4& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

void Dashes(MeshBuilder& b, float x, float width, const glm::vec4& c, float lift = 0.0f) {
    const float period = RoadMeshes::Length / 8.0f, dash = 3.0f;
    for (int i = 0; i < 8; ++i)
        b.AddPlaneY({x, kMark + lift, period * (static_cast<float>(i) + 0.5f)}, {width, dash}, c);
}

// The carriageway's asphalt: each lane in bands across it (the two tyre tracks worn darker
// than the rest) and in patches along the road, each patch a shade of its own, so the
// surface has the variation of real asphalt in vertex colours alone.
void AddAsphalt(MeshBuilder& b, const glm::vec4& asphalt, float lift) {
    constexpr int kPatches = 3;
    // Band edges across one lane from its left edge, metres, and their shade.
    const float edges[] = {0.0f, 0.55f, 1.15f, 2.35f, 2.95f, RoadMeshes::LaneWidth};
    const float wear[] = {1.0f, 0.82f, 1.04f, 0.82f, 1.0f};
    const float patch = RoadMeshes::Length / kPatches;
    for (int lane = 0; lane < RoadMeshes::LaneCount; ++lane) {
        const float x0 = RoadMeshes::LaneX[static_cast<size_t>(lane)] - RoadMeshes::LaneWidth * 0.5f;
        for (int p = 0; p < kPatches; ++p) {
            const float k = 0.93f + 0.14f * Unit(static_cast<uint32_t>(lane * 31 + p * 7 + 3));
            for (int band = 0; band < 5; ++band) {
                const float w = edges[band + 1] - edges[band];
                b.AddPlaneY({x0 + edges[band] + w * 0.5f, lift, patch * (static_cast<float>(p) + 0.5f)},
                            {w, patch}, Shade(asphalt, k * wear[band]));
            }
        }
    }
}

}  // namespace

rv::MeshData RoadMeshes::RoadPiece(bool twoWay, const LocationStyle& style) {
    MeshBuilder b;
    const float L = Length, mid = L * 0.5f;
    const glm::vec4 white = MeshBuilder::Hex(0xf2f2ee), yellow = MeshBuilder::Hex(0xf2c21b);
    const glm::vec4 asphalt = MeshBuilder::Hex(style.asphalt);
    AddAsphalt(b, asphalt, 0.0f);
    const glm::vec4 shoulder = asphalt * glm::vec4(1.18f, 1.18f, 1.18f, 1.0f);
    for (float side : {-1.0f, 1.0f}) {
        b.AddPlaneY({side * (CarriagewayHalfWidth + ShoulderWidth * 0.5f), 0, mid}, {ShoulderWidth, L},
                    shoulder);
        // Solid edge line, just inside the carriageway.
        b.AddPlaneY({side * (CarriagewayHalfWidth - 0.2f), kMark, mid}, {0.15f, L}, white);
        // Kerb: a low concrete step with a red and white face every 2 m.
        const float kx = side * (KerbHalfWidth + 0.2f);
        b.AddBox({kx, 0.08f, mid}, {0.4f, 0.16f, L}, MeshBuilder::Hex(0xbdbcb5));
        for (int i = 0; i < static_cast<int>(L / 2.0f); ++i) {
            // Only the face towards the road shows: a quad, not a thin box.
            const float x = side * (KerbHalfWidth - 0.005f), z0 = 2.0f * static_cast<float>(i);
            b.AddConvexFace({{x, 0.02f, z0}, {x, 0.14f, z0}, {x, 0.14f, z0 + 2.0f}, {x, 0.02f, z0 + 2.0f}},
                            i % 2 ? white : MeshBuilder::Hex(0xc8302c), {x + side, 0.08f, z0 + 1.0f});
        }
        // The slab's outer face down to the ground beside the road.
        b.AddBox({side * (KerbHalfWidth + 0.55f), -0.05f, mid}, {0.3f, 0.1f, L}, MeshBuilder::Hex(0x8e8d88));
    }
    if (twoWay) {
        for (float x : {-0.12f, 0.12f}) b.AddPlaneY({x, kMark, mid}, {0.12f, L}, yellow);
        for (float x : {-LaneWidth, LaneWidth}) Dashes(b, x, 0.14f, white);
    } else {
        for (float x : {-LaneWidth, 0.0f, LaneWidth}) Dashes(b, x, 0.14f, white);
    }
    return SceneryMeshes::CullUnseenFromRoad(b.ToMeshData(), kEyeHalfWidth, kEyeTop);
}

rv::MeshData RoadMeshes::Barrier(bool left) {
    MeshBuilder b;
    const float side = left ? -1.0f : 1.0f, x = side * BarrierX;
    const glm::vec4 steel = MeshBuilder::Hex(0xb4bcc4), post = MeshBuilder::Hex(0x6f767e);
    for (float z = 2.0f; z < Length; z += 4.0f) {
        b.AddBox({x + side * 0.08f, BarrierHeight * 0.45f, z}, {0.12f, BarrierHeight * 0.9f, 0.12f}, post);
        // Reflector on every other post.
        if (static_cast<int>(z) % 8 == 2)
            b.AddBox({x - side * 0.0f, BarrierHeight - 0.05f, z}, {0.14f, 0.08f, 0.04f},
                     MeshBuilder::Hex(0xffa21f));
    }
    // W-beam rail: two ridges and a flat middle, facing the road.
    b.AddBox({x - side * 0.04f, BarrierHeight - 0.3f, Length * 0.5f}, {0.06f, 0.34f, Length}, steel);
    for (float dy : {-0.1f, 0.1f})
        b.AddBox({x - side * 0.08f, BarrierHeight - 0.3f + dy, Length * 0.5f}, {0.04f, 0.08f, Length},
                 MeshBuilder::Hex(0xd2d8de));
    return SceneryMeshes::CullUnseenFromRoad(b.ToMeshData(), kEyeHalfWidth, kEyeTop);
}

glm::vec3 RoadMeshes::BarrierColliderCenter(bool left) {
    return {(left ? -1.0f : 1.0f) * BarrierX, BarrierHeight * 0.5f, Length * 0.5f};
}

glm::vec3 RoadMeshes::BarrierColliderSize() { return {0.4f, BarrierHeight, Length}; }

namespace {

constexpr float kWallX = 9.8f, kWallTop = 4.2f,
                kThick = 0.7f;      // tunnel inner half width, wall height, shell, m
constexpr float kLampEvery = 6.0f;  // m between lamps along the tunnel

// The tunnel's opening from the right foot, up the wall, over the vault, down the left wall.
std::vector<glm::vec2> TunnelOpening() {
    std::vector<glm::vec2> open;
    open.emplace_back(kWallX, 0.0f);
    open.emplace_back(kWallX, kWallTop);
    const int arcSteps = 10;
    for (int i = 1; i < arcSteps; ++i) {
        const float t = kPi * static_cast<float>(i) / arcSteps;
        open.emplace_back(kWallX * std::cos(t),
                          kWallTop + (RoadMeshes::TunnelHeight - kWallTop) * std::sin(t));
    }
    open.emplace_back(-kWallX, kWallTop);
    open.emplace_back(-kWallX, 0.0f);
    return open;
}

const glm::vec2 kShellCentre(0.0f, kWallTop * 0.6f);

// How much lamplight reaches a point `z` m into the tunnel: 1 under a lamp, 0 between two.
float LampLight(float z) {
    const float c = std::cos(2.0f * kPi * (z - kLampEvery * 0.5f) / kLampEvery) * 0.5f + 0.5f;
    return c * c;
}

// A strip along z from z = 0 to the tunnel's length whose colour follows the lamps: rows
// every 1.5 m, each row lighter under a lamp. `across` gives the strip's two edges.
void AddLampLitStrip(rv::MeshData& m, const glm::vec3& a, const glm::vec3& bEdge, const glm::vec3& normal,
                     const glm::vec4& dark, const glm::vec4& lit) {
    const int rows = static_cast<int>(RoadMeshes::Length / 1.5f);
    const uint32_t base = static_cast<uint32_t>(m.positions.size());
    for (int r = 0; r <= rows; ++r) {
        const float z = RoadMeshes::Length * static_cast<float>(r) / static_cast<float>(rows);
        const glm::vec4 c = glm::mix(dark, lit, LampLight(z));
        for (const glm::vec3& e : {a, bEdge}) {
            m.positions.push_back({e.x, e.y, z});
            m.normals.push_back(normal);
            m.colors.push_back(c);
        }
    }
    // Clockwise seen from the side the normal points to: pick the winding that agrees.
    const glm::vec3 along(0, 0, 1), side = bEdge - a;
    const bool flip = glm::dot(glm::cross(side, along), normal) > 0.0f;
    for (int r = 0; r < rows; ++r) {
        const uint32_t i0 = base + static_cast<uint32_t>(r) * 2, i1 = i0 + 1, i2 = i0 + 2, i3 = i0 + 3;
        const uint32_t tri[6] = {i0, i2, i1, i1, i2, i3};
        for (int k = 0; k < 6; ++k) m.indices.push_back(tri[flip ? 5 - k : k]);
    }
}

}  // namespace

rv::MeshData RoadMeshes::Tunnel(const LocationStyle& style) {
    MeshBuilder b;
    const float L = Length;
    const glm::vec4 concrete = MeshBuilder::Hex(style.tunnelConcrete);
    const std::vector<glm::vec2> open = TunnelOpening();
    std::vector<glm::vec2> outer;
    for (const auto& p : open) {
        const glm::vec2 d = p - kShellCentre;
        const float len = glm::length(d);
        outer.push_back(p + (len > 1e-4f ? d / len : glm::vec2(0, 1)) * kThick);
    }
    outer.front().y = outer.back().y = 0.0f;
    // The sunlit outside: the shell, its portal rings and a headwall over each portal. The
    // inside is TunnelInside, drawn by its own (lamp) light.
    for (size_t i = 0; i + 1 < open.size(); ++i) {
        const glm::vec2 a = open[i], bb = open[i + 1], oa = outer[i], ob = outer[i + 1];
        const glm::vec2 mid = (a + bb) * 0.5f;
        const glm::vec3 inside(mid.x, mid.y, L * 0.5f);
        b.AddConvexFace({{oa.x, oa.y, 0}, {ob.x, ob.y, 0}, {ob.x, ob.y, L}, {oa.x, oa.y, L}}, concrete,
                        inside);
        b.AddConvexFace({{a.x, a.y, 0}, {bb.x, bb.y, 0}, {ob.x, ob.y, 0}, {oa.x, oa.y, 0}}, concrete,
                        {mid.x, mid.y, 1.0f});
        b.AddConvexFace({{a.x, a.y, L}, {bb.x, bb.y, L}, {ob.x, ob.y, L}, {oa.x, oa.y, L}}, concrete,
                        {mid.x, mid.y, L - 1.0f});
    }
    for (float z : {-0.6f, L + 0.6f}) {
        b.AddBox({0, TunnelHeight + kThick + 0.6f, z}, {2.0f * (kWallX + kThick + 1.5f), 1.2f, 1.2f},
                 concrete);
        for (float side : {-1.0f, 1.0f})
            b.AddBox({side * (kWallX + kThick + 0.9f), (TunnelHeight + kThick) * 0.5f, z},
                     {1.2f, TunnelHeight + kThick, 1.2f}, concrete);
        b.AddBox({0, TunnelHeight + kThick + 0.6f, z < 0 ? z - 0.61f : z + 0.61f}, {6.0f, 0.6f, 0.02f},
                 MeshBuilder::Hex(0x2b6fd6));
    }
    return b.ToMeshData();
}

rv::MeshData RoadMeshes::TunnelInside(bool twoWay, const LocationStyle& style) {
    // Drawn unlit: these colours are what the lamps make of the surfaces, far darker than
    // the sunlit road outside, brighter in a pool under each lamp.
    const float L = Length, mid = L * 0.5f;
    const float warm = style.tunnelWarmth;
    const glm::vec4 wallDark = MeshBuilder::Hex(0x2a2c30),
                    wallLit = MeshBuilder::Hex(0x55575a) * glm::vec4(warm, 1, 1, 1);
    const glm::vec4 roadDark = MeshBuilder::Hex(0x17181b),
                    roadLit = MeshBuilder::Hex(0x3a3a3a) * glm::vec4(warm, 1, 0.95f, 1);
    rv::MeshData lampLit;
    // Walls and vault, each facet lighter where the lamps shine on it.
    const std::vector<glm::vec2> open = TunnelOpening();
    for (size_t i = 0; i + 1 < open.size(); ++i) {
        const glm::vec2 a = open[i], bb = open[i + 1];
        const glm::vec2 inward = -glm::normalize((a + bb) * 0.5f - kShellCentre);
        const bool wall = i == 0 || i + 2 == open.size();
        AddLampLitStrip(lampLit, {a.x, a.y, 0}, {bb.x, bb.y, 0}, {inward.x, inward.y, 0},
                        Shade(wallDark, wall ? 1.0f : 0.8f), Shade(wallLit, wall ? 1.0f : 0.75f));
    }
    // The road under the tunnel, a couple of centimetres over the road piece's own surface.
    const float lift = 0.02f;
    AddLampLitStrip(lampLit, {-KerbHalfWidth, lift, 0}, {KerbHalfWidth, lift, 0}, {0, 1, 0}, roadDark,
                    roadLit);

    MeshBuilder b;
    b.Append(lampLit);
    const glm::vec4 line = MeshBuilder::Hex(0x8d8d88), yellow = MeshBuilder::Hex(0x8a7020);
    for (float side : {-1.0f, 1.0f}) {
        b.AddPlaneY({side * (CarriagewayHalfWidth - 0.2f), kMark + lift, mid}, {0.15f, L}, line);
        // A concrete safety kerb along each wall (over the kerb and the guard rail).
        b.AddBox({side * (KerbHalfWidth + 0.66f), 0.5f, mid},
                 {2.0f * (kWallX - KerbHalfWidth) - 0.04f, 1.0f, L}, MeshBuilder::Hex(0x3a3c40));
        b.AddBox({side * (KerbHalfWidth + 0.05f), 0.85f, mid}, {0.04f, 0.12f, L}, MeshBuilder::Hex(0xc08020));
        // Tiles on the wall above it, lamplit.
        b.AddBox({side * (kWallX - 0.03f), 1.9f, mid}, {0.06f, 1.6f, L}, MeshBuilder::Hex(0x5a5d5f));
    }
    if (twoWay) {
        for (float x : {-0.12f, 0.12f}) b.AddPlaneY({x, kMark + lift, mid}, {0.12f, L}, yellow);
        for (float x : {-LaneWidth, LaneWidth}) Dashes(b, x, 0.14f, line, lift);
    } else {
        for (float x : {-LaneWidth, 0.0f, LaneWidth}) Dashes(b, x, 0.14f, line, lift);
    }
    // The lamps themselves: two rows of strip lights under the vault, a row of small lamps
    // high on each wall between them. Unlit colours, so they glow in the dark.
    const glm::vec4 lamp = MeshBuilder::Hex(0xfff3cf), wallLamp = MeshBuilder::Hex(0xffd88a);
    for (float z = kLampEvery * 0.5f; z < L; z += kLampEvery) {
        for (float x : {-2.5f, 2.5f}) b.AddBox({x, TunnelHeight - 0.35f, z}, {0.5f, 0.12f, 2.4f}, lamp);
        const float wz = z + kLampEvery * 0.5f;
        if (wz + 0.6f > L) continue;
        for (float side : {-1.0f, 1.0f})
            b.AddBox({side * (kWallX - 0.06f), 3.6f, wz}, {0.1f, 0.25f, 1.2f}, wallLamp);
    }
    return b.ToMeshData();
}

rv::MeshData RoadMeshes::LaneMarker() {
    MeshBuilder b;
    b.AddBox({0, 0.04f, 0}, {0.16f, 0.08f, 0.2f}, MeshBuilder::Hex(0xeeeeee));
    b.AddBox({0, 0.05f, -0.101f}, {0.12f, 0.04f, 0.01f}, MeshBuilder::Hex(0xffb21a));
    return b.ToMeshData();
}

}  // namespace content

}  // namespace game
