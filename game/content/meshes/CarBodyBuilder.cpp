// The lower body is one extruded side profile (arches cut into it, so wheels show), the
// cabin a loft whose width narrows towards the roof; windows sit a few millimetres proud
// of the cabin faces so they never fight with them in the depth buffer.
#include "game/content/meshes/CarBodyBuilder.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/MathConstants.h"
#include "engine/render/MeshBuilder.h"

namespace game {

namespace content {
namespace {

using rv::kPi;
using rv::MeshBuilder;

const glm::vec4 kGlass = MeshBuilder::Hex(0x1d2b3a);
const glm::vec4 kHeadlight = MeshBuilder::Hex(0xfff6d8);
const glm::vec4 kTaillight = MeshBuilder::Hex(0xd0161b);
const glm::vec4 kIndicator = MeshBuilder::Hex(0xff9a1a);
const glm::vec4 kPlate = MeshBuilder::Hex(0xf2f2ea);
const glm::vec4 kWell = MeshBuilder::Hex(0x141416);
const glm::vec4 kFloorPan = MeshBuilder::Hex(0x4a4c52);
const glm::vec4 kChrome = MeshBuilder::Hex(0xb8bec6);

// How far the rear valance and bumper sit above the sills, metres.
float RearLift(const CarShape& s) { return std::min(0.12f, s.wheelRadius * 0.4f); }

// Lower-body side profile (z, y), counter-clockwise, with round arches over both axles.
std::vector<glm::vec2> BodyProfile(const CarShape& s) {
    const float zr = -s.length * 0.5f, zf = s.length * 0.5f, g = s.clearance;
    const float arch = s.wheelRadius + 0.07f;
    // The rear valance rises towards the tail, so a camera behind the car sees the bottoms
    // of the rear tyres under it.
    const float lift = RearLift(s);
    std::vector<glm::vec2> p;
    p.emplace_back(zr + 0.12f, g + lift);
    for (float axle : {-s.wheelbase * 0.5f, s.wheelbase * 0.5f}) {
        p.emplace_back(axle - arch, g);
        for (int i = 0; i <= 6; ++i) {
            const float t = kPi - kPi * static_cast<float>(i) / 6.0f;
            p.emplace_back(axle + arch * std::cos(t), s.wheelRadius + arch * std::sin(t) * 0.92f);
        }
        p.emplace_back(axle + arch, g);
    }
    p.emplace_back(zf - 0.12f, g);
    p.emplace_back(zf, g + 0.14f);
    p.emplace_back(zf, s.noseY - 0.04f);
    p.emplace_back(zf - 0.1f, s.noseY + 0.02f);
    p.emplace_back(s.windscreenZ, s.bonnetY);
    p.emplace_back(s.rearWindowZ, s.deckY);
    p.emplace_back(zr + 0.1f, s.tailY);
    p.emplace_back(zr, s.tailY - 0.08f);
    p.emplace_back(zr, g + lift + 0.14f);
    return p;
}

struct Cabin {
    std::vector<glm::vec2> profile;  // (z, y): windscreen base, roof front, roof rear, rear window base
    float belt = 0.0f, roof = 0.0f, halfBottom = 0.0f, halfTop = 0.0f;
    float HalfWidthAt(float y) const {
        const float t = roof > belt ? std::clamp((y - belt) / (roof - belt), 0.0f, 1.0f) : 0.0f;
        return halfBottom + (halfTop - halfBottom) * t;
    }
    glm::vec3 Point(const glm::vec2& zy, float side) const { return {side * HalfWidthAt(zy.y), zy.y, zy.x}; }
};

Cabin MakeCabin(const CarShape& s) {
    Cabin c;
    const float sink = 0.03f;  // sits into the body so no gap shows along the belt
    c.profile = {{s.windscreenZ, s.bonnetY - sink},
                 {s.roofFrontZ, s.roofY},
                 {s.roofRearZ, s.roofY},
                 {s.rearWindowZ, s.deckY - sink}};
    c.belt = std::min(s.bonnetY, s.deckY) - sink;
    c.roof = s.roofY;
    c.halfBottom = s.width * s.cabinWidth * 0.5f;
    c.halfTop = s.width * s.roofWidth * 0.5f;
    return c;
}

void AddCabin(MeshBuilder& b, const Cabin& c, const glm::vec4& color) {
    const glm::vec3 inner(0.0f, (c.belt + c.roof) * 0.5f,
                          (c.profile[0].x + c.profile[1].x + c.profile[2].x + c.profile[3].x) * 0.25f);
    std::vector<glm::vec3> left, right;
    for (const auto& p : c.profile) {
        left.push_back(c.Point(p, -1.0f));
        right.push_back(c.Point(p, 1.0f));
    }
    b.AddConvexFace(left, color, inner);
    b.AddConvexFace(right, color, inner);
    for (size_t i = 0; i < c.profile.size(); ++i) {
        const size_t j = (i + 1) % c.profile.size();
        b.AddConvexFace({left[i], left[j], right[j], right[i]}, color, inner);
    }
}

// Windows: inset copies of the cabin faces, pushed out along the face normal.
void AddWindows(MeshBuilder& b, const Cabin& c, bool splitSide) {
    const float proud = 0.012f;
    auto inset = [](const std::vector<glm::vec3>& quad, float kx, float ky) {
        glm::vec3 centre(0.0f);
        for (const auto& q : quad) centre += q;
        centre /= static_cast<float>(quad.size());
        std::vector<glm::vec3> out;
        for (const auto& q : quad) {
            glm::vec3 d = q - centre;
            out.push_back(centre + glm::vec3(d.x * kx, d.y * ky, d.z * ky));
        }
        return out;
    };
    const glm::vec3 inner(0.0f, (c.belt + c.roof) * 0.5f, (c.profile[0].x + c.profile[3].x) * 0.5f);
    for (int face : {0, 2}) {  // windscreen, rear window
        const glm::vec2 a = c.profile[face], d = c.profile[face + 1];
        std::vector<glm::vec3> quad = {c.Point(a, -1), c.Point(d, -1), c.Point(d, 1), c.Point(a, 1)};
        const glm::vec3 n = glm::normalize(glm::cross(quad[1] - quad[0], quad[3] - quad[0]));
        const float sign = glm::dot(n, (quad[0] + quad[2]) * 0.5f - inner) > 0.0f ? 1.0f : -1.0f;
        for (auto& q : quad) q += n * sign * proud;
        b.AddConvexFace(inset(quad, 0.86f, 0.82f), kGlass, inner);
    }
    // Side glass follows the cabin outline, shrunk towards its middle, with a pillar split.
    for (float side : {-1.0f, 1.0f}) {
        std::vector<glm::vec2> prof = c.profile;
        glm::vec2 mid(0.0f);
        for (const auto& p : prof) mid += p;
        mid *= 0.25f;
        for (auto& p : prof) p = mid + (p - mid) * glm::vec2(0.9f, 0.78f);
        auto at = [&](const glm::vec2& zy) {
            glm::vec3 q = c.Point(zy, side);
            q.x += side * proud;
            return q;
        };
        if (!splitSide) {
            b.AddConvexFace({at(prof[0]), at(prof[1]), at(prof[2]), at(prof[3])}, kGlass, inner);
            continue;
        }
        // Split with a pillar just ahead of the middle of the roof.
        const float zs = (prof[1].x + prof[2].x) * 0.5f + 0.1f;
        auto yOnEdge = [](const glm::vec2& p0, const glm::vec2& p1, float z) {
            const float t = std::abs(p1.x - p0.x) > 1e-5f ? (z - p0.x) / (p1.x - p0.x) : 0.0f;
            return p0.y + (p1.y - p0.y) * std::clamp(t, 0.0f, 1.0f);
        };
        const float yb = yOnEdge(prof[3], prof[0], zs), gap = 0.07f;
        b.AddConvexFace({at(prof[0]), at(prof[1]), at({zs + gap, prof[1].y}), at({zs + gap, yb})}, kGlass,
                        inner);
        b.AddConvexFace({at({zs - gap, yb}), at({zs - gap, prof[2].y}), at(prof[2]), at(prof[3])}, kGlass,
                        inner);
    }
}

}  // namespace

CarModel CarBodyBuilder::Build(const std::string& name, const CarShape& s, const CarStyle& st) {
    CarModel model;
    model.name = name;
    MeshBuilder body, det;
    // Bevels are a few centimetres: from afar a plain box draws the same pixels.
    auto bevelBox = [&st](MeshBuilder& b, const glm::vec3& c, const glm::vec3& size, float bevel,
                          const glm::vec4& color, const glm::vec3& euler = glm::vec3(0.0f)) {
        if (st.far) b.AddBox(c, size, color, euler);
        else b.AddBevelBox(c, size, bevel, color, euler);
    };
    const float zr = -s.length * 0.5f, zf = s.length * 0.5f, hw = s.width * 0.5f;

    body.AddProfileX(BodyProfile(s), {0, 0, 0}, s.width, st.paint);
    const Cabin cabin = MakeCabin(s);
    AddCabin(body, cabin, st.paint);
    AddWindows(det, cabin, cabin.profile[0].x - cabin.profile[3].x > 1.9f);

    // Dark wheel wells inside the arches, between the wheels' inner faces: any wider and
    // they would cover the tyres seen from the side.
    // Wheel centres off the middle: the tyres flush with the body sides.
    const float wx = hw - s.wheelWidth * 0.5f - 0.01f;
    for (float axle : {-s.wheelbase * 0.5f, s.wheelbase * 0.5f}) {
        const float arch = s.wheelRadius + 0.06f;
        det.AddBox({0, s.wheelRadius + arch * 0.3f, axle},
                   {2.0f * wx - s.wheelWidth - 0.04f, arch * 1.3f, arch * 2.0f}, kWell);
    }
    // Underside, so the car does not look hollow from low cameras: a grey floor pan between
    // the wheels, lighter than the tyres so the rear tyres stand out against it from behind.
    det.AddBox({0, s.clearance + 0.04f, 0},
               {2.0f * wx - s.wheelWidth - 0.04f, 0.06f, s.wheelbase + 2.0f * s.wheelRadius}, kFloorPan);

    // Front: bumper, grille, headlights, indicators.
    const float bumperH = std::min(0.22f, (s.noseY - s.clearance) * 0.45f);
    bevelBox(det, {0, s.clearance + bumperH * 0.5f + 0.04f, zf - 0.05f}, {s.width + 0.04f, bumperH, 0.2f},
             0.04f, st.trim);
    const float lightY = s.noseY - 0.1f;
    det.AddBox({0, (s.clearance + bumperH + 0.04f + lightY) * 0.5f, zf + 0.005f},
               {s.width * 0.42f, std::max(0.06f, lightY - s.clearance - bumperH - 0.08f), 0.04f}, st.trim);
    for (float side : {-1.0f, 1.0f}) {
        bevelBox(det, {side * (hw - 0.28f), lightY, zf - 0.01f}, {0.36f, 0.11f, 0.06f}, 0.02f, kHeadlight);
        det.AddBox({side * (hw - 0.06f), lightY, zf - 0.06f}, {0.08f, 0.08f, 0.08f}, kIndicator);
        // Rear lights.
        bevelBox(det, {side * (hw - 0.24f), s.tailY - 0.14f, zr + 0.01f}, {0.34f, 0.12f, 0.06f}, 0.02f,
                 kTaillight);
        // Mirrors.
        // Mirrors stand out at most 8 cm past the body side.
        bevelBox(
            body,
            {side * std::min(cabin.halfBottom + 0.07f, hw + 0.02f), s.bonnetY + 0.1f, s.windscreenZ - 0.12f},
            {0.12f, 0.1f, 0.1f}, 0.02f, st.paint);
    }
    // Rear: bumper, number plate, exhaust.
    bevelBox(det, {0, s.clearance + RearLift(s) + bumperH * 0.5f + 0.04f, zr + 0.05f},
             {s.width + 0.04f, bumperH, 0.2f}, 0.04f, st.trim);
    model.rearPlate = {0, s.tailY - 0.32f, zr - 0.005f};
    det.AddBox(model.rearPlate, {0.5f, 0.12f, 0.02f}, kPlate);
    for (float side : st.twinExhaust ? std::vector<float>{-1.0f, 1.0f} : std::vector<float>{-1.0f}) {
        det.AddCylinder({side * (hw - 0.45f), s.clearance + RearLift(s) + 0.06f, zr - 0.02f}, 0.045f, 0.2f, 8,
                        rv::Axis::Z, kChrome, kWell);
    }

    if (st.stripe.a > 0.0f) {
        for (float side : {-0.16f, 0.16f}) {
            det.AddBox(
                {side, (s.noseY + s.bonnetY) * 0.5f + 0.035f, (zf - 0.1f + s.windscreenZ) * 0.5f},
                {0.16f, 0.01f, zf - 0.1f - s.windscreenZ}, st.stripe,
                {glm::degrees(std::atan2(s.bonnetY - s.noseY, zf - 0.1f - s.windscreenZ)), 0.0f, 0.0f});
            det.AddBox({side, s.roofY + 0.006f, (s.roofFrontZ + s.roofRearZ) * 0.5f},
                       {0.16f, 0.01f, s.roofFrontZ - s.roofRearZ - 0.04f}, st.stripe);
        }
    }
    if (st.bonnetScoop) {
        body.AddTaperedBox({0, (s.noseY + s.bonnetY) * 0.5f + 0.08f, (zf + s.windscreenZ) * 0.5f - 0.1f},
                           {0.6f, 0.12f, 0.8f}, {0.05f, 0.15f}, -0.1f, st.paint);
        det.AddBox({0, (s.noseY + s.bonnetY) * 0.5f + 0.1f, (zf + s.windscreenZ) * 0.5f + 0.2f},
                   {0.45f, 0.05f, 0.04f}, kWell);
    }
    if (st.spoiler) {
        body.AddWedge({0, s.deckY + 0.05f, zr + 0.22f}, {s.width * 0.86f, 0.1f, 0.3f}, st.paint, {0, 180, 0});
    }
    if (st.wing) {
        bevelBox(det, {0, s.deckY + 0.32f, zr + 0.25f}, {s.width * 0.92f, 0.05f, 0.34f}, 0.015f, st.trim,
                 {-6, 0, 0});
        for (float side : {-1.0f, 1.0f})
            det.AddBox({side * s.width * 0.3f, s.deckY + 0.16f, zr + 0.26f}, {0.05f, 0.3f, 0.16f}, st.trim);
    }
    if (st.sideIntakes) {
        for (float side : {-1.0f, 1.0f})
            det.AddBox(
                {side * (hw + 0.002f), (s.clearance + s.deckY) * 0.5f + 0.05f, -s.wheelbase * 0.5f + 0.7f},
                {0.02f, 0.16f, 0.55f}, kWell);
    }
    if (st.roofRails) {
        for (float side : {-1.0f, 1.0f}) {
            det.AddBox({side * (cabin.halfTop - 0.08f), s.roofY + 0.06f, (s.roofFrontZ + s.roofRearZ) * 0.5f},
                       {0.05f, 0.05f, s.roofFrontZ - s.roofRearZ - 0.1f}, kChrome);
            for (float z : {s.roofFrontZ - 0.1f, s.roofRearZ + 0.1f})
                det.AddBox({side * (cabin.halfTop - 0.08f), s.roofY + 0.03f, z}, {0.06f, 0.06f, 0.08f},
                           st.trim);
        }
    }
    if (st.pickupBed) {
        // Bed walls over the rear of the body, floor a shade darker than the paint.
        const float z0 = zr + 0.02f, z1 = s.rearWindowZ - 0.05f, h = 0.42f;
        const float y = s.deckY + h * 0.5f - 0.02f;
        for (float side : {-1.0f, 1.0f})
            body.AddBox({side * (hw - 0.05f), y, (z0 + z1) * 0.5f}, {0.1f, h, z1 - z0}, st.paint);
        body.AddBox({0, y, z0 + 0.05f}, {s.width, h, 0.1f}, st.paint);
        body.AddBox({0, y, z1 - 0.04f}, {s.width, h, 0.08f}, st.paint);
        det.AddBox({0, s.deckY + 0.005f, (z0 + z1) * 0.5f}, {s.width - 0.2f, 0.01f, z1 - z0 - 0.18f},
                   MeshBuilder::Hex(0x2a2a2e));
        for (float side : {-1.0f, 1.0f})
            det.AddBox({side * (hw - 0.24f), s.deckY + h - 0.12f, zr - 0.002f}, {0.3f, 0.1f, 0.02f},
                       kTaillight);
    }
    if (st.taxiSign) {
        const float zc = (s.roofFrontZ + s.roofRearZ) * 0.5f;
        det.AddTaperedBox({0, s.roofY + 0.1f, zc}, {0.6f, 0.18f, 0.22f}, {0.04f, 0.04f}, 0.0f,
                          MeshBuilder::Hex(0xfff3b0));
        // Chequered band along both sides.
        for (float side : {-1.0f, 1.0f})
            for (int i = 0; i < 8; ++i)
                det.AddBox({side * (hw + 0.004f), (s.clearance + s.deckY) * 0.5f + 0.12f + (i % 2) * 0.08f,
                            -0.6f + 0.16f * static_cast<float>(i)},
                           {0.01f, 0.08f, 0.16f}, MeshBuilder::Hex(0x141414));
    }

    // Wheels: one mesh, axle along X, centred.
    MeshBuilder wheel;
    if (st.far) {
        // The tyre, the rim and the hub as AddWheel lays them, with fewer sides and no slots.
        const glm::vec4 tyre = MeshBuilder::Hex(0x1e1e21);
        const glm::vec4 hub = glm::vec4(glm::vec3(st.rim) * 0.55f, st.rim.a);
        wheel.AddCylinder({0, 0, 0}, s.wheelRadius, s.wheelWidth, 10, rv::Axis::X, tyre, tyre);
        wheel.AddCylinder({0, 0, 0}, s.wheelRadius * 0.62f, s.wheelWidth + 0.02f, 10, rv::Axis::X, st.rim,
                          st.rim);
        wheel.AddCylinder({0, 0, 0}, s.wheelRadius * 0.22f, s.wheelWidth + 0.05f, 6, rv::Axis::X, hub, hub);
    } else {
        wheel.AddWheel({0, 0, 0}, s.wheelRadius, s.wheelWidth, 14, MeshBuilder::Hex(0x1e1e21), st.rim);
    }
    model.wheelPositions[FrontLeft] = {-wx, s.wheelRadius, s.wheelbase * 0.5f};
    model.wheelPositions[FrontRight] = {wx, s.wheelRadius, s.wheelbase * 0.5f};
    model.wheelPositions[RearLeft] = {-wx, s.wheelRadius, -s.wheelbase * 0.5f};
    model.wheelPositions[RearRight] = {wx, s.wheelRadius, -s.wheelbase * 0.5f};
    model.wheelRadius = s.wheelRadius;
    model.wheelWidth = s.wheelWidth;

    MeshBuilder all;
    all.Append(body);
    all.Append(det);
    const rv::MeshBounds bounds = all.Bounds();
    model.size = bounds.Size();
    const float top = std::max(s.roofY, bounds.max.y);
    model.colliderCenter = {0.0f, (s.clearance + top) * 0.5f, 0.0f};
    model.colliderSize = {s.width, top - s.clearance, s.length};
    model.driverSeat = {-s.width * 0.22f, s.bonnetY + 0.38f, s.windscreenZ - 0.55f};
    model.body = body.ToMeshData();
    model.details = det.ToMeshData();
    model.wheel = wheel.ToMeshData();
    return model;
}

}  // namespace content

}  // namespace game
