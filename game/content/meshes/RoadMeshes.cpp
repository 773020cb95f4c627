// Road pieces are flat quads with markings a centimetre above the asphalt (enough for the
// depth buffer at driving distances, too little to see). The tunnel is a thick shell:
// inner faces look inwards, outer faces outwards, so it reads from the road and the sky.
#include "game/content/meshes/RoadMeshes.h"

#include <cmath>
#include <vector>

#include "engine/core/MathConstants.h"
#include "engine/render/MeshBuilder.h"

namespace content {
namespace {

using rv::MeshBuilder;
using rv::kPi;
constexpr float kMark = 0.01f;  // marking height above the asphalt, metres

glm::vec4 Asphalt(Location l) {
    switch (l) {
        case Location::Snow: return MeshBuilder::Hex(0x4b5058);
        case Location::Desert: return MeshBuilder::Hex(0x57504a);
        case Location::Forest: return MeshBuilder::Hex(0x3e4143);
        default: return MeshBuilder::Hex(0x3b3e44);
    }
}

void Dashes(MeshBuilder& b, float x, float width, const glm::vec4& c) {
    const float period = RoadMeshes::Length / 8.0f, dash = 3.0f;
    for (int i = 0; i < 8; ++i)
        b.AddPlaneY({x, kMark, period * (static_cast<float>(i) + 0.5f)}, {width, dash}, c);
}

}  // namespace

rv::MeshData RoadMeshes::RoadPiece(bool twoWay, Location location) {
    MeshBuilder b;
    const float L = Length, mid = L * 0.5f;
    const glm::vec4 white = MeshBuilder::Hex(0xf2f2ee), yellow = MeshBuilder::Hex(0xf2c21b);
    b.AddPlaneY({0, 0, mid}, {CarriagewayHalfWidth * 2.0f, L}, Asphalt(location));
    const glm::vec4 shoulder = Asphalt(location) * glm::vec4(1.18f, 1.18f, 1.18f, 1.0f);
    for (float side : {-1.0f, 1.0f}) {
        b.AddPlaneY({side * (CarriagewayHalfWidth + ShoulderWidth * 0.5f), 0, mid}, {ShoulderWidth, L}, shoulder);
        // Solid edge line, just inside the carriageway.
        b.AddPlaneY({side * (CarriagewayHalfWidth - 0.2f), kMark, mid}, {0.15f, L}, white);
        // Kerb: a low concrete step with a red and white face every 2 m.
        const float kx = side * (KerbHalfWidth + 0.2f);
        b.AddBox({kx, 0.08f, mid}, {0.4f, 0.16f, L}, MeshBuilder::Hex(0xbdbcb5));
        for (int i = 0; i < static_cast<int>(L / 2.0f); ++i)
            b.AddBox({side * (KerbHalfWidth + 0.005f), 0.08f, 1.0f + 2.0f * static_cast<float>(i)}, {0.02f, 0.12f, 2.0f},
                     i % 2 ? white : MeshBuilder::Hex(0xc8302c));
        // The slab's outer face down to the ground beside the road.
        b.AddBox({side * (KerbHalfWidth + 0.55f), -0.05f, mid}, {0.3f, 0.1f, L}, MeshBuilder::Hex(0x8e8d88));
    }
    if (twoWay) {
        for (float x : {-0.12f, 0.12f}) b.AddPlaneY({x, kMark, mid}, {0.12f, L}, yellow);
        for (float x : {-LaneWidth, LaneWidth}) Dashes(b, x, 0.14f, white);
    } else {
        for (float x : {-LaneWidth, 0.0f, LaneWidth}) Dashes(b, x, 0.14f, white);
    }
    return b.ToMeshData();
}

rv::MeshData RoadMeshes::Barrier(bool left) {
    MeshBuilder b;
    const float side = left ? -1.0f : 1.0f, x = side * BarrierX;
    const glm::vec4 steel = MeshBuilder::Hex(0xb4bcc4), post = MeshBuilder::Hex(0x6f767e);
    for (float z = 2.0f; z < Length; z += 4.0f) {
        b.AddBox({x + side * 0.08f, BarrierHeight * 0.45f, z}, {0.12f, BarrierHeight * 0.9f, 0.12f}, post);
        // Reflector on every other post.
        if (static_cast<int>(z) % 8 == 2)
            b.AddBox({x - side * 0.0f, BarrierHeight - 0.05f, z}, {0.14f, 0.08f, 0.04f}, MeshBuilder::Hex(0xffa21f));
    }
    // W-beam rail: two ridges and a flat middle, facing the road.
    b.AddBox({x - side * 0.04f, BarrierHeight - 0.3f, Length * 0.5f}, {0.06f, 0.34f, Length}, steel);
    for (float dy : {-0.1f, 0.1f})
        b.AddBox({x - side * 0.08f, BarrierHeight - 0.3f + dy, Length * 0.5f}, {0.04f, 0.08f, Length},
                 MeshBuilder::Hex(0xd2d8de));
    return b.ToMeshData();
}

glm::vec3 RoadMeshes::BarrierColliderCenter(bool left) {
    return {(left ? -1.0f : 1.0f) * BarrierX, BarrierHeight * 0.5f, Length * 0.5f};
}

glm::vec3 RoadMeshes::BarrierColliderSize() { return {0.4f, BarrierHeight, Length}; }

rv::MeshData RoadMeshes::Tunnel(Location location) {
    MeshBuilder b;
    const float L = Length, wallX = 9.8f, wallTop = 4.2f, thick = 0.7f;
    const glm::vec4 concrete = MeshBuilder::Hex(location == Location::Desert ? 0xc9b08a : 0xa7a9ab);
    const glm::vec4 inner = MeshBuilder::Hex(0x8c9094), tile = MeshBuilder::Hex(0xd9dcd6);
    // Opening outline from the right foot, up the wall, over the vault, down the left wall.
    std::vector<glm::vec2> open;
    open.emplace_back(wallX, 0.0f);
    open.emplace_back(wallX, wallTop);
    const int arcSteps = 10;
    for (int i = 1; i < arcSteps; ++i) {
        const float t = kPi * static_cast<float>(i) / arcSteps;
        open.emplace_back(wallX * std::cos(t), wallTop + (TunnelHeight - wallTop) * std::sin(t));
    }
    open.emplace_back(-wallX, wallTop);
    open.emplace_back(-wallX, 0.0f);
    const glm::vec2 c(0.0f, wallTop * 0.6f);
    std::vector<glm::vec2> outer;
    for (const auto& p : open) {
        const glm::vec2 d = p - c;
        const float len = glm::length(d);
        outer.push_back(p + (len > 1e-4f ? d / len : glm::vec2(0, 1)) * thick);
    }
    outer.front().y = outer.back().y = 0.0f;
    for (size_t i = 0; i + 1 < open.size(); ++i) {
        const glm::vec2 a = open[i], bb = open[i + 1], oa = outer[i], ob = outer[i + 1];
        const glm::vec2 mid = (a + bb) * 0.5f, out = glm::normalize(mid - c);
        // Inner face looks towards the road: the "inside" of that face is behind it, in the rock.
        const glm::vec3 behindInner(mid.x + out.x, mid.y + out.y, L * 0.5f);
        b.AddConvexFace({{a.x, a.y, 0}, {bb.x, bb.y, 0}, {bb.x, bb.y, L}, {a.x, a.y, L}}, i == 0 || i + 2 == open.size() ? inner : inner * glm::vec4(0.9f, 0.9f, 0.92f, 1.0f), behindInner);
        const glm::vec3 inside(mid.x, mid.y, L * 0.5f);
        b.AddConvexFace({{oa.x, oa.y, 0}, {ob.x, ob.y, 0}, {ob.x, ob.y, L}, {oa.x, oa.y, L}}, concrete, inside);
        // Portal rings at both ends.
        b.AddConvexFace({{a.x, a.y, 0}, {bb.x, bb.y, 0}, {ob.x, ob.y, 0}, {oa.x, oa.y, 0}}, concrete,
                        {mid.x, mid.y, 1.0f});
        b.AddConvexFace({{a.x, a.y, L}, {bb.x, bb.y, L}, {ob.x, ob.y, L}, {oa.x, oa.y, L}}, concrete,
                        {mid.x, mid.y, L - 1.0f});
    }
    // Tiled band on both walls, lights along the vault, a headwall over each portal.
    for (float side : {-1.0f, 1.0f}) {
        b.AddBox({side * (wallX - 0.03f), 1.2f, L * 0.5f}, {0.06f, 1.8f, L}, tile);
        b.AddBox({side * (wallX - 0.04f), 0.4f, L * 0.5f}, {0.08f, 0.15f, L}, MeshBuilder::Hex(0xf0a020));
    }
    for (float z = 3.0f; z < L; z += 6.0f) {
        for (float x : {-2.5f, 2.5f})
            b.AddBox({x, TunnelHeight - 0.35f, z}, {0.5f, 0.12f, 2.4f}, MeshBuilder::Hex(0xfff1c4));
    }
    for (float z : {-0.6f, L + 0.6f}) {
        b.AddBox({0, TunnelHeight + thick + 0.6f, z}, {2.0f * (wallX + thick + 1.5f), 1.2f, 1.2f}, concrete);
        for (float side : {-1.0f, 1.0f})
            b.AddBox({side * (wallX + thick + 0.9f), (TunnelHeight + thick) * 0.5f, z},
                     {1.2f, TunnelHeight + thick, 1.2f}, concrete);
        b.AddBox({0, TunnelHeight + thick + 0.6f, z < 0 ? z - 0.61f : z + 0.61f}, {6.0f, 0.6f, 0.02f},
                 MeshBuilder::Hex(0x2b6fd6));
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
