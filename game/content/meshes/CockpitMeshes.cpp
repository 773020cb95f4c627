// Cockpit layout, from the eye: the dashboard's top runs from about 22 degrees below the
// view's middle to the frame's foot at the cockpit camera's 65 degree field of view, the
// steering wheel's rim reaches about 15 degrees below it, so the upper two thirds of the
// frame stay road. The hands hold the wheel at ten to two, where the eye still sees them;
// the shoulders sit low beside the seat, out of the frame.
#include "game/content/meshes/CockpitMeshes.h"

#include <cmath>

#include "engine/core/MathConstants.h"
#include "engine/render/MeshBuilder.h"
#include "kits/vehicle/SteeringWheelModel.h"

namespace game {

namespace content {
namespace {
using rv::MeshBuilder;

constexpr float kWheelRadius = 0.17f;  // metres, rim centre line
constexpr int kRimSegments = 14;

void AddPillar(MeshBuilder& b, const glm::vec3& bottom, const glm::vec3& top, const glm::vec4& color) {
    const glm::vec3 d = top - bottom;
    const float len = std::sqrt(d.y * d.y + d.z * d.z);
    const float pitch = glm::degrees(std::atan2(d.z, d.y));  // about x, turning the box's y axis towards z
    b.AddBox((bottom + top) * 0.5f, {0.035f, len, 0.035f}, color, {pitch, 0.0f, 0.0f});
}
}  // namespace

CockpitModel CockpitMeshes::Build(const CarModel& car, const glm::vec4& accent) {
    CockpitModel m;
    const glm::vec3 eye = car.driverSeat;
    const float W = car.size.x > 0.5f ? car.size.x : 1.8f;
    const glm::vec4 dash = MeshBuilder::Hex(kDashboardRgb);
    const glm::vec4 hood = MeshBuilder::Hex(0x1A1716);
    const glm::vec4 dial = MeshBuilder::Hex(0xA9B0B8);
    const glm::vec4 needle = MeshBuilder::Hex(0xE53935);
    const glm::vec4 pillar = MeshBuilder::Hex(0x1F1F22);

    // The layers go nearest the eye first (needles, dials, the hood, the pillars, then the
    // slab they stand on), so the depth test spares what each covers.
    MeshBuilder d;
    // Instrument hood in front of the driver, its back face carrying two dials.
    for (float side : {-1.0f, 1.0f}) {
        const glm::vec3 c{eye.x + side * 0.1f, eye.y - 0.25f, eye.z + 0.527f};
        d.AddBox(c + glm::vec3(side * 0.012f, 0.012f, -0.007f), {0.006f, 0.04f, 0.004f}, needle,
                 {0.0f, 0.0f, side * 40.0f});
    }
    for (float side : {-1.0f, 1.0f})
        d.AddCylinder({eye.x + side * 0.1f, eye.y - 0.25f, eye.z + 0.527f}, 0.04f, 0.01f, 12, rv::Axis::Z,
                      dial);
    d.AddBevelBox({eye.x, eye.y - 0.25f, eye.z + 0.62f}, {0.46f, 0.12f, 0.18f}, 0.02f, hood);
    // Windscreen pillars, from the dashboard's corners up and back towards the roof.
    for (float side : {-1.0f, 1.0f}) {
        AddPillar(d, {side * (W * 0.5f - 0.03f), eye.y - 0.3f, eye.z + 0.9f},
                  {side * (W * 0.5f - 0.07f), eye.y + 0.3f, eye.z + 0.45f}, pillar);
    }
    // Dashboard slab: top 0.30 m under the eye, from 0.25 m to 0.85 m ahead of it.
    d.AddBox({0.0f, eye.y - 0.45f, eye.z + 0.55f}, {W - 0.12f, 0.3f, 0.6f}, dash);
    m.dashboard = d.ToMeshData();

    // Steering wheel in its own frame: rim in the xy plane, column along +z, the driver on
    // the -z side. Nearest the driver first: hands, hub badge, hub, rim, then the spokes
    // behind them, so the depth test spares what each covers.
    MeshBuilder w;
    // Hands at ten to two, a little on the driver's side of the rim.
    const glm::vec4 skin = MeshBuilder::Hex(0xC68642), sleeve = MeshBuilder::Hex(0x2E4A7A);
    for (int i = 0; i < 2; ++i) {
        const float side = i == 0 ? -1.0f : 1.0f;
        const glm::vec3 grip = rv::vehicle::SteeringWheelModel::RimPoint(kWheelRadius, side * 60.0f, -0.012f);
        w.AddBevelBox(grip, {0.065f, 0.1f, 0.075f}, 0.015f, skin, {0.0f, 0.0f, side * 60.0f});
        // The shoulders: beside the seat's middle, well below the eye and a little ahead of
        // it, so each forearm leaves the frame at its foot whatever the wheel's turn.
        m.arms[static_cast<size_t>(i)] = {{side * 0.2f, -0.04f, -0.38f}, grip};
    }
    const glm::vec4 rim = MeshBuilder::Hex(0x18181A), spoke = MeshBuilder::Hex(0x3A3A40);
    w.AddBox({0.0f, 0.0f, -0.022f}, {0.03f, 0.012f, 0.004f},
             glm::vec4(glm::vec3(accent) * 0.5f, 1.0f));  // hub badge
    w.AddCylinder({0.0f, 0.0f, 0.005f}, 0.055f, 0.05f, 10, rv::Axis::Z, spoke, MeshBuilder::Hex(0x2A2A30));
    const float seg = 2.0f * rv::kPi * kWheelRadius / kRimSegments * 1.08f;
    for (int i = 0; i < kRimSegments; ++i) {
        const float a = 2.0f * rv::kPi * (static_cast<float>(i) + 0.5f) / kRimSegments;
        w.AddBox({kWheelRadius * std::cos(a), kWheelRadius * std::sin(a), 0.0f}, {0.032f, seg, 0.036f}, rim,
                 {0.0f, 0.0f, glm::degrees(a)});
    }
    w.AddBox({-kWheelRadius * 0.5f, -0.01f, 0.012f}, {kWheelRadius, 0.045f, 0.02f}, spoke);
    w.AddBox({kWheelRadius * 0.5f, -0.01f, 0.012f}, {kWheelRadius, 0.045f, 0.02f}, spoke);
    w.AddBox({0.0f, -kWheelRadius * 0.5f, 0.012f}, {0.05f, kWheelRadius, 0.02f}, spoke);
    m.wheel = w.ToMeshData();
    MeshBuilder f;
    f.AddBox({0.0f, 0.0f, 0.5f}, {0.062f, 0.062f, 1.0f}, sleeve);
    m.forearm = f.ToMeshData();
    m.wheelRadius = kWheelRadius;
    m.wheelCentre = {eye.x, eye.y - 0.3f, eye.z + 0.48f};
    m.wheelTiltDegrees = 25.0f;
    return m;
}

}  // namespace content

}  // namespace game
