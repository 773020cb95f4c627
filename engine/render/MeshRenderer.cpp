// Renderers register themselves for the render system's pass over the scene.
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"

namespace rv {
namespace {
// Tracks live renderers in one process-wide list: both constructors append the object, the
// destructor erases it, and All() returns that same vector by reference, so creating or destroying
// a renderer while looping over it invalidates the iterators.
std::vector<MeshRenderer*>& Registry() {
    static std::vector<MeshRenderer*> all;
    return all;
}
}  // namespace

MeshRenderer::MeshRenderer() { Registry().push_back(this); }
MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> mat)
    : mesh(std::move(m)), sharedMaterial(std::move(mat)) {
    Registry().push_back(this);
}
MeshRenderer::~MeshRenderer() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

const std::vector<MeshRenderer*>& MeshRenderer::All() { return Registry(); }

Material* MeshRenderer::material() {
    // The clone replaces sharedMaterial itself, so isVisible() and Describe() see the private
    // copy. SetMaterial() clears the flag, so the next call clones again.
    if (!ownsMaterial_) {
        sharedMaterial = sharedMaterial ? sharedMaterial->Clone() : std::make_shared<Material>();
        ownsMaterial_ = true;
    }
    return sharedMaterial.get();
}

RenderBounds MeshRenderer::worldBounds() const {
    // Without a mesh or an owning object, the result is a default-constructed box.
    if (!mesh || !gameObject()) return {};
    return mesh->bounds().Transformed(gameObject()->transform()->localToWorldMatrix());
}

bool MeshRenderer::isVisible() const {
    return mesh && sharedMaterial && gameObject() && isActiveAndEnabled() && mesh->triangleCount() > 0;
}

void MeshRenderer::Describe(nlohmann::json& out) const {
    out["rendererEnabled"] = enabled();
    if (sharedMaterial) out["material"] = sharedMaterial->name;
}

}  // namespace rv
