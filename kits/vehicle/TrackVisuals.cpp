// Road, barrier and crate meshes for the proving ground; one mesh per size, shared.
#include "kits/vehicle/TrackVisuals.h"

#include <map>
#include <memory>
#include <tuple>

#include "engine/core/AppEvents.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace rv::vehicle {
namespace {

// Builds the road, barrier and crate meshes and attaches them with one shared lit material. Each
// Add method asks Cached for the slot of its kind and size, builds the mesh only if the slot is
// empty, and then adds a renderer that uses it.
std::shared_ptr<Material> Lit() {
    static std::shared_ptr<Material> m = Material::Create(ShaderKind::Lit, glm::vec4(1.0f), "TrackLit");
    return m;
}

using Key = std::tuple<int, float, float, float>;

// The key's first number is the kind (0 road, 1 barrier, 2 crate), so equal dimensions of
// different kinds do not share a mesh. The result is a reference because the caller stores the new
// mesh through it.
std::shared_ptr<Mesh>& Cached(const Key& k) {
    static std::map<Key, std::shared_ptr<Mesh>> cache;
    // Short of memory: sizes nothing shows any more go.
    AppEvents::DropUnusedOnLowMemory(cache);
    return cache[k];
}

}  // namespace

void TrackVisuals::AddRoadPiece(GameObject* piece, float width, float length, float thickness) {
    auto& mesh = Cached({0, width, length, thickness});
    if (!mesh) {
        MeshBuilder b;
        // Lowered by half its thickness, so the driving surface lies at local y = 0 for any
        // thickness.
        b.AddBox({0, -thickness * 0.5f, 0}, {width, thickness, length}, MeshBuilder::Hex(0x3A3D42));
        // Dashed lane lines every 3.5 m and solid edge lines, just above the surface.
        const glm::vec4 white = MeshBuilder::Hex(0xF2F2F2);
        // A 14 m road gets lines at x = -3.5, 0 and 3.5. Dashes are 3 m long every 10 m, so pieces
        // whose length is a multiple of 10 m keep the 7 m gap across a joint.
        for (float x = -width * 0.5f + 3.5f; x < width * 0.5f - 1.0f; x += 3.5f)
            for (float z = -length * 0.5f + 2.0f; z + 3.0f < length * 0.5f; z += 10.0f)
                b.AddPlaneY({x, 0.01f, z + 1.5f}, {0.15f, 3.0f}, white);
        b.AddPlaneY({-width * 0.5f + 0.4f, 0.01f, 0}, {0.15f, length}, white);
        b.AddPlaneY({width * 0.5f - 0.4f, 0.01f, 0}, {0.15f, length}, white);
        mesh = Mesh::Create(b.ToMeshData(), "RoadPiece");
    }
    piece->AddComponent<MeshRenderer>(mesh, Lit());
}

void TrackVisuals::AddBarrier(GameObject* barrier, const glm::vec3& size) {
    auto& mesh = Cached({1, size.x, size.y, size.z});
    if (!mesh) {
        MeshBuilder b;
        b.AddBox({0, 0, 0}, size, MeshBuilder::Hex(0xC9CCD1));
        // The coloured band sits three quarters of the way up and is 5% wider in x, so it stands
        // out from both sides.
        b.AddBox({0, size.y * 0.25f, 0}, {size.x * 1.05f, size.y * 0.12f, size.z},
                 MeshBuilder::Hex(0xD23B2B));
        mesh = Mesh::Create(b.ToMeshData(), "Barrier");
    }
    barrier->AddComponent<MeshRenderer>(mesh, Lit());
}

void TrackVisuals::AddCrate(GameObject* crate) {
    // The key is constant because the crate is always a unit cube.
    auto& mesh = Cached({2, 1, 1, 1});
    if (!mesh) {
        MeshBuilder b;
        b.AddBevelBox({0, 0, 0}, {1, 1, 1}, 0.06f, MeshBuilder::Hex(0xD88A2B));
        mesh = Mesh::Create(b.ToMeshData(), "Crate");
    }
    crate->AddComponent<MeshRenderer>(mesh, Lit());
}

}  // namespace rv::vehicle
