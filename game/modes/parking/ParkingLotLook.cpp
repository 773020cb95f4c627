// The ground is cut into a grid of bands (far grass, road reach, road, lot) so each band is
// laid once; variation comes from a hash of the tile's cell, not from a random source, so
// the lot never changes between runs or redraws and the game's random sequence is untouched.
#include "game/modes/parking/ParkingLotLook.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/MathConstants.h"
#include "engine/render/MeshBuilder.h"
#include "kits/parking/ParkingEnvironment.h"

namespace game {

namespace {

using rv::MeshBuilder;

// 0..1 from three integers (a small integer hash: cheap, and stable across platforms).
float Hash(int x, int y, int salt) {
    uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u ^
                 static_cast<uint32_t>(salt) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xFFFFu) / 65535.0f;
}

glm::vec4 Shade(const glm::vec4& c, float k) { return glm::vec4(glm::vec3(c) * k, c.a); }

// A flat face on the ground at height y, facing up.
void Flat(MeshBuilder& b, float x0, float z0, float x1, float z1, float y, const glm::vec4& c) {
    b.AddConvexFace({{x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0}}, c,
                    {(x0 + x1) / 2, y - 1, (z0 + z1) / 2});
}

// A blotch: an irregular polygon around (x, z), radius r, flat at y.
void Blotch(MeshBuilder& b, float x, float z, float rx, float rz, float y, const glm::vec4& c, int seed) {
    std::vector<glm::vec3> pts;
    constexpr int kSides = 9;
    for (int i = 0; i < kSides; ++i) {
        const float a = 2.0f * rv::kPi * static_cast<float>(i) / kSides;
        const float k = 0.65f + 0.35f * Hash(seed, i, 7);
        pts.push_back({x + std::cos(a) * rx * k, y, z + std::sin(a) * rz * k});
    }
    b.AddConvexFace(pts, c, {x, y - 1, z});
}

// Tiles of asphalt (or grass) of about `tile` metres over [x0,x1] x [z0,z1], each a little
// lighter or darker than `base` (`spread` is the largest change, 0..1).
void Tiled(MeshBuilder& b, float x0, float z0, float x1, float z1, float tile, const glm::vec4& base,
           float spread, int salt) {
    const int nx = std::max(1, static_cast<int>(std::round((x1 - x0) / tile)));
    const int nz = std::max(1, static_cast<int>(std::round((z1 - z0) / tile)));
    const float dx = (x1 - x0) / nx, dz = (z1 - z0) / nz;
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < nz; ++j) {
            const float ax = x0 + dx * i, az = z0 + dz * j;
            // Two octaves: broad patches of resurfacing and a fine grain.
            const int cx = static_cast<int>(std::floor(ax)), cz = static_cast<int>(std::floor(az));
            const float broad = Hash(cx / 3, cz / 3, salt) - 0.5f,
                        fine = Hash(cx * 7 + i, cz * 7 + j, salt + 1) - 0.5f;
            Flat(b, ax, az, ax + dx, az + dz, 0.0f,
                 Shade(base, 1.0f + spread * (1.2f * broad + 0.8f * fine)));
        }
}

void Tree(MeshBuilder& b, glm::vec3 at, float size, int seed) {
    const glm::vec4 trunk = MeshBuilder::Hex(0x6B4A2E);
    const glm::vec4 leaf = Shade(MeshBuilder::Hex(Hash(seed, 1, 3) < 0.5f ? 0x3E7A32 : 0x4F8A2C),
                                 0.85f + 0.3f * Hash(seed, 2, 3));
    // Seen from above: the crown's base is hidden, so it is left open.
    b.AddBox(at + glm::vec3(0, 0.6f * size, 0), glm::vec3(0.2f, 1.2f, 0.2f) * size, trunk);
    b.AddFrustum(at + glm::vec3(0, 1.0f * size, 0), 1.1f * size, 0.55f * size, 1.1f * size, 6, leaf, false);
    b.AddFrustum(at + glm::vec3(0, 2.1f * size, 0), 0.75f * size, 0.0f, 1.1f * size, 6, Shade(leaf, 1.12f),
                 false);
}

// A road arrow 2 m long centred on `at`, pointing along `dir` (a unit x or z direction).
void Arrow(MeshBuilder& b, glm::vec2 at, glm::vec2 dir, float y, const glm::vec4& c) {
    const glm::vec2 side(dir.y, -dir.x);
    auto P = [&](float along, float across) {
        const glm::vec2 p = at + dir * along + side * across;
        return glm::vec3(p.x, y, p.y);
    };
    const glm::vec3 below = P(0, 0) - glm::vec3(0, 1, 0);
    b.AddConvexFace({P(-1.0f, -0.1f), P(0.35f, -0.1f), P(0.35f, 0.1f), P(-1.0f, 0.1f)}, c, below);
    b.AddConvexFace({P(0.3f, -0.32f), P(1.0f, 0.0f), P(0.3f, 0.32f)}, c, P(0.5f, 0) - glm::vec3(0, 1, 0));
}

// A short bollard with a reflective yellow band (a tall lamp post would lean across the
// screen from the high, narrow view).
void Bollard(MeshBuilder& b, glm::vec3 at) {
    b.AddBox(at + glm::vec3(0, 0.3f, 0), {0.16f, 0.6f, 0.16f}, MeshBuilder::Hex(0x55595F));
    b.AddBox(at + glm::vec3(0, 0.66f, 0), {0.17f, 0.12f, 0.17f}, MeshBuilder::Hex(0xE8B923));
}

// What every step of the lot shares: its size, the bands of the ground and the colours.
struct Lot {
    using Env = rv::parking::ParkingEnvironment;
    explicit Lot(glm::ivec2 cells)
        : cells(cells),
          w(static_cast<float>(std::max(cells.x, 1))),
          h(static_cast<float>(std::max(cells.y, 1))),
          xs{-reach - far, -reach, -rw, 0, w, w + rw, w + reach, w + reach + far},
          zs{-reach - far, -reach, -rw, 0, h, h + rw, h + reach, h + reach + far} {}

    glm::ivec2 cells;
    float w, h;  // metres, one cell a metre
    static constexpr float rw = Env::kRoadWidth, reach = Env::kRoadReach, far = 70.0f;
    // Bands along x and z: far grass | grass | road | lot | road | grass | far grass.
    float xs[8], zs[8];
    const glm::vec4 grass = MeshBuilder::Hex(0x4E8C3A), lotTar = MeshBuilder::Hex(0x6A6E74),
                    roadTar = MeshBuilder::Hex(0x46494F), paint = MeshBuilder::Hex(0xE9E7DC),
                    yellow = MeshBuilder::Hex(0xE8B923), kerbA = MeshBuilder::Hex(0xBDBDB5),
                    kerbB = MeshBuilder::Hex(0x94948E), stain = MeshBuilder::Hex(0x505358),
                    hedge = MeshBuilder::Hex(0x356B2B);

    bool InLot(float cx, float cz) const { return cx > 0 && cx < w && cz > 0 && cz < h; }
    bool InRoad(float cx, float cz) const {
        const bool alongX =
            ((cz > h && cz < h + rw) || (cz > -rw && cz < 0)) && cx > -reach && cx < w + reach;
        const bool alongZ =
            ((cx > -rw && cx < 0) || (cx > w && cx < w + rw)) && cz > -reach && cz < h + reach;
        return alongX || alongZ;
    }
};

// Heights of the paint above the ground: worn tracks and stains, then lines.
constexpr float kLowPaint = 0.004f, kPaint = 0.008f;

// Every band of the ground once: the lot's asphalt, the roads', the grass and the far grass.
void LayGround(MeshBuilder& b, const Lot& lot) {
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 7; ++j) {
            const float x0 = lot.xs[i], x1 = lot.xs[i + 1], z0 = lot.zs[j], z1 = lot.zs[j + 1];
            const float cx = (x0 + x1) / 2, cz = (z0 + z1) / 2;
            const bool farBand = i == 0 || i == 6 || j == 0 || j == 6;
            if (lot.InLot(cx, cz)) Tiled(b, x0, z0, x1, z1, 0.5f, lot.lotTar, 0.16f, 11);
            else if (lot.InRoad(cx, cz)) Tiled(b, x0, z0, x1, z1, 1.0f, lot.roadTar, 0.14f, 23);
            else if (farBand) Flat(b, x0, z0, x1, z1, 0.0f, Shade(lot.grass, 0.92f));
            else Tiled(b, x0, z0, x1, z1, 2.0f, lot.grass, 0.1f, 37);
        }
}

// A road along x centred on z = zc: darker tyre tracks in each lane, a dashed centre line,
// solid edge lines.
void RoadAlongX(MeshBuilder& b, const Lot& lot, float zc) {
    const float rw = Lot::rw, reach = Lot::reach, w = lot.w;
    for (float lane : {-1.25f, 1.25f})
        for (float t : {-0.45f, 0.45f})
            Flat(b, -reach, zc + lane + t - 0.18f, w + reach, zc + lane + t + 0.18f, kLowPaint,
                 Shade(lot.roadTar, 0.82f));
    for (float x = -reach; x < w + reach - 0.5f; x += 2.0f)
        Flat(b, x + 0.5f, zc - 0.07f, x + 1.5f, zc + 0.07f, kPaint, lot.paint);
    for (float e : {-rw / 2 + 0.25f, rw / 2 - 0.25f})
        Flat(b, -reach, zc + e - 0.06f, w + reach, zc + e + 0.06f, kPaint, Shade(lot.paint, 0.9f));
}

// The same along z centred on x = xc, a hair higher where the two cross.
void RoadAlongZ(MeshBuilder& b, const Lot& lot, float xc) {
    const float rw = Lot::rw, reach = Lot::reach, h = lot.h;
    for (float lane : {-1.25f, 1.25f})
        for (float t : {-0.45f, 0.45f})
            Flat(b, xc + lane + t - 0.18f, -reach, xc + lane + t + 0.18f, h + reach, kLowPaint + 0.001f,
                 Shade(lot.roadTar, 0.82f));
    for (float z = -reach; z < h + reach - 0.5f; z += 2.0f)
        Flat(b, xc - 0.07f, z + 0.5f, xc + 0.07f, z + 1.5f, kPaint + 0.001f, lot.paint);
    for (float e : {-rw / 2 + 0.25f, rw / 2 - 0.25f})
        Flat(b, xc + e - 0.06f, -reach, xc + e + 0.06f, h + reach, kPaint + 0.001f, Shade(lot.paint, 0.9f));
}

// The ring of roads and their painted arrows.
void PaintRoads(MeshBuilder& b, const Lot& lot) {
    const float rw = Lot::rw, w = lot.w, h = lot.h;
    RoadAlongX(b, lot, h + rw / 2);
    RoadAlongX(b, lot, -rw / 2);
    RoadAlongZ(b, lot, -rw / 2);
    RoadAlongZ(b, lot, w + rw / 2);
    // Painted arrows in both lanes beside the middle of each side of the lot, the way the
    // ring's traffic runs (clockwise from above: the top road to the right, the right road
    // down, the bottom road to the left, the left road up).
    const struct {
        glm::vec2 at, dir;
    } arrows[] = {{{w / 2, h + rw / 2}, {1, 0}},
                  {{w + rw / 2, h / 2}, {0, -1}},
                  {{w / 2, -rw / 2}, {-1, 0}},
                  {{-rw / 2, h / 2}, {0, 1}}};
    for (const auto& a : arrows)
        for (float lane : {-1.25f, 1.25f})
            Arrow(b, a.at + glm::vec2(a.dir.y, -a.dir.x) * lane, a.dir, kPaint + 0.002f, lot.paint);
}

// The lot's surface: oil stains where cars stand, pale worn patches, then the painted bays
// and the yellow outline.
void MarkLot(MeshBuilder& b, const Lot& lot) {
    const glm::ivec2 lotSize = lot.cells;
    for (int cx = 0; cx < lotSize.x; ++cx)
        for (int cz = 0; cz < lotSize.y; ++cz) {
            const float r = Hash(cx, cz, 51);
            if (r < 0.3f)
                Blotch(b, cx + 0.3f + 0.4f * Hash(cx, cz, 52), cz + 0.3f + 0.4f * Hash(cx, cz, 53),
                       0.14f + 0.14f * Hash(cx, cz, 54), 0.1f + 0.16f * Hash(cx, cz, 55), kLowPaint,
                       Shade(lot.stain, 0.85f + 0.5f * r), cx * 131 + cz);
            else if (r > 0.86f)
                Blotch(b, cx + 0.5f, cz + 0.5f, 0.35f, 0.28f, kLowPaint, Shade(lot.lotTar, 1.18f),
                       cx * 37 + cz * 3);
        }
    // Bay lines: one painted stroke per cell edge, stopping short of the corners as real
    // markings do, each a little more or less worn.
    constexpr float kLine = 0.07f, kGap = 0.08f;
    for (int x = 1; x < lotSize.x; ++x)
        for (int z = 0; z < lotSize.y; ++z)
            Flat(b, x - kLine / 2, z + kGap, x + kLine / 2, z + 1 - kGap, kPaint,
                 Shade(lot.paint, 0.8f + 0.2f * Hash(x, z, 61)));
    for (int z = 1; z < lotSize.y; ++z)
        for (int x = 0; x < lotSize.x; ++x)
            Flat(b, x + kGap, z - kLine / 2, x + 1 - kGap, z + kLine / 2, kPaint,
                 Shade(lot.paint, 0.8f + 0.2f * Hash(x, z, 62)));
    // The lot's outline in yellow, just inside the kerb.
    const float w = lot.w, h = lot.h, yl = 0.1f;
    Flat(b, 0, 0, w, yl, kPaint, lot.yellow);
    Flat(b, 0, h - yl, w, h, kPaint, lot.yellow);
    Flat(b, 0, yl, yl, h - yl, kPaint, lot.yellow);
    Flat(b, w - yl, yl, w, h - yl, kPaint, lot.yellow);
}

// Kerb stones round the lot, alternating light and dark, low enough to drive over.
void LayKerb(MeshBuilder& b, const Lot& lot) {
    constexpr float kKerb = 0.22f, kKerbH = 0.07f;
    auto kerbRun = [&](glm::vec3 from, glm::vec3 dir, float length) {
        const int n = std::max(1, static_cast<int>(std::round(length / 0.5f)));
        const float step = length / n;
        for (int i = 0; i < n; ++i) {
            const glm::vec3 c = from + dir * (step * (i + 0.5f)) + glm::vec3(0, kKerbH / 2, 0);
            const glm::vec3 size =
                dir.x != 0 ? glm::vec3(step * 0.96f, kKerbH, kKerb) : glm::vec3(kKerb, kKerbH, step * 0.96f);
            b.AddBox(c, size, i % 2 ? lot.kerbB : lot.kerbA);
        }
    };
    const float w = lot.w, h = lot.h;
    kerbRun({-kKerb / 2, 0, -kKerb / 2}, {1, 0, 0}, w + kKerb);
    kerbRun({-kKerb / 2, 0, h + kKerb / 2}, {1, 0, 0}, w + kKerb);
    kerbRun({-kKerb / 2, 0, kKerb / 2}, {0, 0, 1}, h - kKerb);
    kerbRun({w + kKerb / 2, 0, kKerb / 2}, {0, 0, 1}, h - kKerb);
}

// One grass square [x0,x1] x [z0,z1] of the ring round the roads.
struct Verge {
    float x0, x1, z0, z1;
    float cx() const { return (x0 + x1) / 2; }
    float cz() const { return (z0 + z1) / 2; }
};

// Along edge `e` of the verge (west, east, south, north), which faces a road: a kerb, a low
// hedge and bollards along the kerb.
void VergeEdge(MeshBuilder& b, const Lot& lot, const Verge& v, int e) {
    const float x0 = v.x0, x1 = v.x1, z0 = v.z0, z1 = v.z1, cx = v.cx(), cz = v.cz();
    const bool alongZ = e < 2;
    const float s = e % 2 ? -1.0f : 1.0f;  // towards the square's inside
    const float edge = alongZ ? (e == 0 ? x0 : x1) : (e == 2 ? z0 : z1);
    const float len = alongZ ? z1 - z0 : x1 - x0, mid = alongZ ? cz : cx;
    auto at = [&](float across, float y, float along) {
        return alongZ ? glm::vec3(edge + s * across, y, along) : glm::vec3(along, y, edge + s * across);
    };
    auto size = [&](float across, float y, float along) {
        return alongZ ? glm::vec3(across, y, along) : glm::vec3(along, y, across);
    };
    b.AddBox(at(0.1f, 0.06f, mid), size(0.2f, 0.12f, len), lot.kerbA);
    if (len > 3.0f) b.AddBox(at(1.2f, 0.3f, mid), size(0.7f, 0.6f, len - 2.6f), lot.hedge);
    for (float t = 1.0f; t < len - 0.5f; t += 3.0f) Bollard(b, at(0.5f, 0, (alongZ ? z0 : x0) + t));
}

// Trees on a grid of about 3.6 m inside the verge's insets (west, east, south, north), some
// left out; `seed` counts on across the verges so no two trees share one.
void VergeTrees(MeshBuilder& b, const Verge& v, const float inset[4], int& seed) {
    for (float tx = v.x0 + inset[0]; tx < v.x1 - inset[1]; tx += 3.6f)
        for (float tz = v.z0 + inset[2]; tz < v.z1 - inset[3]; tz += 3.6f) {
            ++seed;
            if (Hash(seed, 0, 71) < 0.3f) continue;
            const glm::vec3 p{tx + 0.9f + (Hash(seed, 1, 72) - 0.5f) * 1.2f, 0,
                              tz + 0.9f + (Hash(seed, 2, 73) - 0.5f) * 1.2f};
            if (p.x > v.x1 - inset[1] + 0.6f || p.z > v.z1 - inset[3] + 0.6f) continue;
            Tree(b, p, 0.8f + 0.45f * Hash(seed, 3, 74), seed);
        }
}

// The grass round the roads: a kerb and a low hedge along every road edge, bollards along
// the kerb, and trees behind the hedges.
void PlantVerges(MeshBuilder& b, const Lot& lot) {
    int seed = 0;
    for (int i = 1; i < 6; ++i)
        for (int j = 1; j < 6; ++j) {
            const Verge v{lot.xs[i], lot.xs[i + 1], lot.zs[j], lot.zs[j + 1]};
            const float cx = v.cx(), cz = v.cz();
            if (lot.InLot(cx, cz) || lot.InRoad(cx, cz)) continue;
            // Which edges of this grass square face a road (west, east, south, north).
            const bool road[4] = {lot.InRoad(v.x0 - 0.5f, cz), lot.InRoad(v.x1 + 0.5f, cz),
                                  lot.InRoad(cx, v.z0 - 0.5f), lot.InRoad(cx, v.z1 + 0.5f)};
            const float inset[4] = {road[0] ? 2.2f : 0.8f, road[1] ? 2.2f : 0.8f, road[2] ? 2.2f : 0.8f,
                                    road[3] ? 2.2f : 0.8f};
            for (int e = 0; e < 4; ++e)
                if (road[e]) VergeEdge(b, lot, v, e);
            VergeTrees(b, v, inset, seed);
        }
}

}  // namespace

rv::MeshData ParkingLotLook::Build(glm::ivec2 lotSize) {
    // A level change rebuilds the lot; lots of a size seen before come from the cache.
    static std::map<std::pair<int, int>, rv::MeshData> cache;
    const std::pair<int, int> key{lotSize.x, lotSize.y};
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    return cache.emplace(key, Make(lotSize)).first->second;
}

rv::MeshData ParkingLotLook::Make(glm::ivec2 lotSize) {
    const Lot lot(lotSize);
    MeshBuilder b;
    LayGround(b, lot);
    PaintRoads(b, lot);
    MarkLot(b, lot);
    LayKerb(b, lot);
    PlantVerges(b, lot);
    return b.ToMeshData();
}

}  // namespace game
