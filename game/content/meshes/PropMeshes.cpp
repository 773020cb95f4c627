// Pickups are bright and chunky so they read at speed; obstacles use road-works orange
// and white; the zombie is blocky with a hunched, torn look and is split at its joints.
#include "game/content/meshes/PropMeshes.h"

#include <cmath>
#include <vector>

#include "engine/core/MathConstants.h"
#include "engine/render/MeshBuilder.h"

namespace game {

namespace content {
namespace {

using rv::kPi;
using rv::MeshBuilder;

// Corners alternate between `outer` (even i) and `inner` (odd i), starting at the top because x
// takes the sine and y the cosine. Five points give 10 corners 36 degrees apart, running clockwise
// as seen with +X right and +Y up.
std::vector<glm::vec2> Star(float outer, float inner, int points) {
    std::vector<glm::vec2> s;
    for (int i = 0; i < points * 2; ++i) {
        const float t = kPi * static_cast<float>(i) / static_cast<float>(points);
        const float r = i % 2 ? inner : outer;
        s.emplace_back(std::sin(t) * r, std::cos(t) * r);
    }
    return s;
}

}  // namespace

// Both versions share the same layer depths either side of z = 0: rim 0.045, face 0.055, star
// 0.07. The near coin gets them as half of each thickness, the far one as plain z values, so a
// changed thickness needs the matching far z changed too.
rv::MeshData PropMeshes::Coin(Detail detail) {
    MeshBuilder b;
    const glm::vec4 gold = MeshBuilder::Hex(0xffc21f), rim = MeshBuilder::Hex(0xe09a10),
                    face = MeshBuilder::Hex(0xffd95a);
    if (detail == Detail::Far) {
        b.AddCylinder({0, 0, 0}, 0.4f, 0.09f, 10, rv::Axis::Z, rim, gold);
        // The face and the star as flat polygons where the near coin's raised parts end.
        const std::vector<glm::vec2> star = Star(0.2f, 0.085f, 5);
        for (float side : {-1.0f, 1.0f}) {
            std::vector<glm::vec3> disc;
            for (int i = 0; i < 10; ++i) {
                const float t = 2.0f * kPi * static_cast<float>(i) / 10.0f;
                disc.emplace_back(std::cos(t) * 0.3f, std::sin(t) * 0.3f, side * 0.055f);
            }
            // The last argument is a point inside the coin that tells the face which way is
            // outwards, so the same corner order serves both sides.
            b.AddConvexFace(disc, face, {0, 0, 0});
            // Star-shaped about its centre: a fan of convex triangles.
            const glm::vec3 c(0.0f, 0.0f, side * 0.07f);
            for (size_t i = 0; i < star.size(); ++i) {
                // The modulo closes the fan: after corner 9 comes corner 0 again.
                const glm::vec2 p = star[i], q = star[(i + 1) % star.size()];
                b.AddConvexFace({c, {p, c.z}, {q, c.z}}, gold, {0, 0, 0});
            }
        }
        return b.ToMeshData();
    }
    b.AddCylinder({0, 0, 0}, 0.4f, 0.09f, 20, rv::Axis::Z, rim, gold);
    b.AddCylinder({0, 0, 0}, 0.3f, 0.11f, 20, rv::Axis::Z, rim, face);
    b.AddExtrusion(Star(0.2f, 0.085f, 5), {0, 0, 0}, 0.14f, rim, gold);
    return b.ToMeshData();
}

// The outline is one closed loop: outer arch from right to left, down and across the left leg,
// inner arch back, then the right leg.
rv::MeshData PropMeshes::Magnet() {
    MeshBuilder b;
    // U opening downwards: an arch on top, two legs.
    std::vector<glm::vec2> u;
    const float ro = 0.45f, ri = 0.2f, leg = 0.45f;
    for (int i = 0; i <= 10; ++i) {
        const float t = kPi * static_cast<float>(i) / 10.0f;
        u.emplace_back(std::cos(t) * ro, 0.05f + std::sin(t) * ro);
    }
    u.emplace_back(-ro, 0.05f - leg);
    u.emplace_back(-ri, 0.05f - leg);
    // Counts down so the inner arch runs from left to right. Counting up would make the outline
    // cross itself.
    for (int i = 10; i >= 0; --i) {
        const float t = kPi * static_cast<float>(i) / 10.0f;
        u.emplace_back(std::cos(t) * ri, 0.05f + std::sin(t) * ri);
    }
    u.emplace_back(ri, 0.05f - leg);
    u.emplace_back(ro, 0.05f - leg);
    b.AddExtrusion(u, {0, 0, 0}, 0.28f, MeshBuilder::Hex(0xb81d24), MeshBuilder::Hex(0xe8333a));
    // Pale tips start at y = -0.4, where the legs end. They are 1 cm wider and deeper than a leg,
    // so each side stands 5 mm proud instead of sharing a plane with the red.
    for (float side : {-1.0f, 1.0f})
        b.AddBox({side * (ro + ri) * 0.5f, 0.05f - leg - 0.1f, 0}, {ro - ri + 0.01f, 0.2f, 0.29f},
                 MeshBuilder::Hex(0xdfe4ea));
    return b.ToMeshData();
}

rv::MeshData PropMeshes::TrafficCone() {
    MeshBuilder b;
    const glm::vec4 orange = MeshBuilder::Hex(0xff6a13), white = MeshBuilder::Hex(0xf5f5f5);
    b.AddBevelBox({0, 0.025f, 0}, {0.45f, 0.05f, 0.45f}, 0.02f, MeshBuilder::Hex(0x2a2a2a));
    // Each section starts at the height and radius where the one below ends: 0.05 + 0.25 = 0.3,
    // then 0.46, with the tip at 0.72. Change one and the next must follow.
    b.AddFrustum({0, 0.05f, 0}, 0.18f, 0.12f, 0.25f, 12, orange);
    b.AddFrustum({0, 0.3f, 0}, 0.12f, 0.085f, 0.16f, 12, white);
    b.AddFrustum({0, 0.46f, 0}, 0.085f, 0.03f, 0.26f, 12, orange);
    return b.ToMeshData();
}

rv::MeshData PropMeshes::Barrel() {
    MeshBuilder b;
    const glm::vec4 orange = MeshBuilder::Hex(0xf25c12), white = MeshBuilder::Hex(0xf4f4f4);
    b.AddCylinder({0, 0.5f, 0}, 0.3f, 1.0f, 14, rv::Axis::Y, orange);
    // The bands stand only 5 mm proud, so they need the barrel's own 14 sides. With another count
    // the flats of a band, about 0.297 from the axis, could sink behind the barrel's corners at
    // 0.3.
    for (float y : {0.35f, 0.7f}) b.AddCylinder({0, y, 0}, 0.305f, 0.12f, 14, rv::Axis::Y, white);
    b.AddCylinder({0, 1.02f, 0}, 0.22f, 0.05f, 14, rv::Axis::Y, MeshBuilder::Hex(0x2a2a2a));
    return b.ToMeshData();
}

rv::MeshData PropMeshes::RoadBarrier() {
    MeshBuilder b;
    const glm::vec4 red = MeshBuilder::Hex(0xd8262b), white = MeshBuilder::Hex(0xf4f4f4),
                    leg = MeshBuilder::Hex(0x4a4d52);
    // Each pair of legs forms an A: the 12 degree tilt brings the tops to about 3 cm from the
    // middle plane and spreads the feet to about 27 cm.
    for (float side : {-1.0f, 1.0f}) {
        b.AddBox({side * 1.05f, 0.55f, 0.15f}, {0.08f, 1.15f, 0.08f}, leg, {-12, 0, 0});
        b.AddBox({side * 1.05f, 0.55f, -0.15f}, {0.08f, 1.15f, 0.08f}, leg, {12, 0, 0});
    }
    for (float y : {0.55f, 0.95f}) {
        for (int i = 0; i < 6; ++i) {
            b.AddBox({-1.0f + 0.4f * static_cast<float>(i) + 0.2f, y, 0}, {0.4f, 0.26f, 0.06f},
                     i % 2 ? white : red);
        }
    }
    b.AddBox({-0.9f, 1.18f, 0}, {0.14f, 0.12f, 0.12f}, MeshBuilder::Hex(0xffb020));
    b.AddBox({0.9f, 1.18f, 0}, {0.14f, 0.12f, 0.12f}, MeshBuilder::Hex(0xffb020));
    return b.ToMeshData();
}

rv::MeshData PropMeshes::SpareTyre() {
    MeshBuilder b;
    // Turns the axle from X to upright so the tyre lies flat. The lift is half the 0.26 width,
    // which puts its lower side on y = 0.
    b.PushTransform(MeshBuilder::Trs({0, 0.13f, 0}, {0, 0, 90}));
    b.AddWheel({0, 0, 0}, 0.36f, 0.26f, 16, MeshBuilder::Hex(0x1e1e21), MeshBuilder::Hex(0xc0c6cc));
    b.PopTransform();
    return b.ToMeshData();
}

rv::MeshData PropMeshes::Wrench() {
    MeshBuilder b;
    const glm::vec4 steel = MeshBuilder::Hex(0xc3cad2), grip = MeshBuilder::Hex(0xd8332a);
    b.AddBox({0, 0.04f, 0}, {0.09f, 0.06f, 0.6f}, steel);
    b.AddBox({0, 0.05f, -0.1f}, {0.11f, 0.08f, 0.3f}, grip);
    // An open-ended jaw drawn in the xy plane: two prongs with a gap 0.08 wide and 0.08 deep
    // between them.
    std::vector<glm::vec2> jaw = {{-0.1f, 0.0f},  {-0.1f, 0.14f}, {-0.04f, 0.14f}, {-0.04f, 0.06f},
                                  {0.04f, 0.06f}, {0.04f, 0.14f}, {0.1f, 0.14f},   {0.1f, 0.0f}};
    // The quarter turn about X points the jaw's +Y along +Z, so it opens away from the shaft's end
    // at z = 0.3. Its 0.06 thickness then matches the shaft's height.
    b.PushTransform(MeshBuilder::Trs({0, 0.04f, 0.3f}, {90, 0, 0}));
    b.AddExtrusion(jaw, {0, 0, 0}, 0.06f, steel);
    b.PopTransform();
    b.AddCylinder({0, 0.04f, -0.33f}, 0.07f, 0.06f, 10, rv::Axis::Y, steel);
    return b.ToMeshData();
}

rv::MeshData PropMeshes::Gear() {
    MeshBuilder b;
    std::vector<glm::vec2> g;
    const int teeth = 10;
    for (int i = 0; i < teeth * 4; ++i) {
        const float t = 2.0f * kPi * static_cast<float>(i) / (teeth * 4.0f);
        // Four corners make one 36 degree tooth: two on the tip circle, two on the root circle, 9
        // degrees apart. Tip, valley and both flanks so take equal angles.
        const float r = (i % 4 == 1 || i % 4 == 2) ? 0.4f : 0.32f;
        g.emplace_back(std::cos(t) * r, std::sin(t) * r);
    }
    // Lays the gear flat, lifted by half its 0.1 thickness. The hub must be added before the pop
    // to turn with it.
    b.PushTransform(MeshBuilder::Trs({0, 0.05f, 0}, {90, 0, 0}));
    b.AddExtrusion(g, {0, 0, 0}, 0.1f, MeshBuilder::Hex(0x8d959e), MeshBuilder::Hex(0xb7bfc8));
    // Thicker than the gear by 0.02, so the hub shows 1 cm proud on both faces.
    b.AddCylinder({0, 0, 0}, 0.12f, 0.12f, 12, rv::Axis::Z, MeshBuilder::Hex(0x4a4f55));
    b.PopTransform();
    return b.ToMeshData();
}

}  // namespace content

}  // namespace game
