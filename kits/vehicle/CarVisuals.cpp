// Car meshes. Colours are the tuning's paint plus fixed glass, trim and tyre shades; lamps
// are unlit so they read as glowing in any light. Wheel meshes are shared per size.
#include "kits/vehicle/CarVisuals.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/core/AppEvents.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace rv::vehicle {
namespace {

// Builds a car's meshes from its tuning and hangs each on the caller's object as a MeshRenderer.
// AddBody builds a new mesh on every call, AddWheel takes its mesh from a cache by size, and
// AddLamp reuses one mesh but makes a material per lamp. Body and wheels share the single white
// material made here on first use, so their colours are the ones given to the mesh builder, and a
// change to that material shows on every car.
std::shared_ptr<Material> SharedLit() {
    static std::shared_ptr<Material> m = Material::Create(ShaderKind::Lit, glm::vec4(1.0f), "CarLit");
    return m;
}

std::shared_ptr<Mesh> LampMesh() {
    static std::shared_ptr<Mesh> m = [] {
        MeshBuilder b;
        b.AddBox({0, 0, 0}, {0.3f, 0.12f, 0.05f}, glm::vec4(1.0f));
        return Mesh::Create(b.ToMeshData(), "CarLamp");
    }();
    return m;
}

}  // namespace

void CarVisuals::AddBody(GameObject* body, const CarTuning& t) {
    MeshBuilder b;
    const float L = t.bodyLength, W = t.bodyWidth, H = t.bodyHeight;
    const float chassisH = H * kChassisShare;
    const glm::vec4 paint = MeshBuilder::Hex(t.color);
    const glm::vec4 glass = MeshBuilder::Hex(0x1C2633);
    const glm::vec4 trim = MeshBuilder::Hex(0x222222);
    b.AddBevelBox({0, 0, 0}, {W, chassisH, L}, std::min(0.12f, chassisH * 0.3f), paint);
    // Cabin: set back from the nose, glass all round, painted roof.
    const float cabinH = H - chassisH;
    const float cabinL = L * 0.5f;
    const float cabinZ = -L * 0.06f;
    // The body's origin is the chassis centre, so the cabin is lifted to stand on the chassis top.
    // With H = 1.4 the chassis is 0.77 high and the cabin 0.63, which puts the cabin's centre at
    // 0.385 + 0.315 = 0.70.
    b.AddTaperedBox({0, chassisH * 0.5f + cabinH * 0.5f, cabinZ}, {W * 0.86f, cabinH, cabinL},
                    {W * 0.08f, cabinL * 0.12f}, -cabinL * 0.05f, glass);
    // The roof panel is 0.05 thick and centred 0.02 below the cabin top, so 0.005 of paint stands
    // proud of the glass.
    b.AddBox({0, chassisH * 0.5f + cabinH - 0.02f, cabinZ - cabinL * 0.04f}, {W * 0.7f, 0.05f, cabinL * 0.7f},
             paint);
    b.AddBox({0, -chassisH * 0.3f, L * 0.5f}, {W * 0.96f, chassisH * 0.3f, 0.12f}, trim);
    b.AddBox({0, -chassisH * 0.3f, -L * 0.5f}, {W * 0.96f, chassisH * 0.3f, 0.12f}, trim);
    body->AddComponent<MeshRenderer>(Mesh::Create(b.ToMeshData(), "CarBody_" + t.name), SharedLit());
}

void CarVisuals::AddWheel(GameObject* wheel, const CarTuning& t) {
    static std::map<std::pair<float, float>, std::shared_ptr<Mesh>> cache;
    // Short of memory: sizes nothing shows any more go.
    AppEvents::DropUnusedOnLowMemory(cache);
    const std::pair<float, float> key{t.wheelRadius, t.wheelRadius * 0.65f};
    // A new size inserts a null pointer, and filling it through the reference stores the mesh in
    // the cache.
    auto& mesh = cache[key];
    if (!mesh) {
        MeshBuilder b;
        b.AddWheel({0, 0, 0}, key.first, key.second, 14, MeshBuilder::Hex(0x1A1A1A),
                   MeshBuilder::Hex(0xB8BCC2));
        mesh = Mesh::Create(b.ToMeshData(), "CarWheel");
    }
    wheel->AddComponent<MeshRenderer>(mesh, SharedLit());
}

void CarVisuals::AddLamp(GameObject* lamp, uint32_t rgb) {
    auto m = Material::Create(ShaderKind::Unlit, MeshBuilder::Hex(rgb), "CarLamp");
    m->SetFloat("_Emission", 1.0f);
    lamp->AddComponent<MeshRenderer>(LampMesh(), m);
}

}  // namespace rv::vehicle
