// Blob registry and the one-line way to give an object a blob.
#include "kits/vehicle/BlobShadow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "kits/vehicle/BlobShadowBatch.h"

namespace rv::vehicle {
namespace {
// Keeps a list of living blobs that the constructor joins and the destructor leaves, so the batch
// can walk them without searching the scene. Add also sets the look and ensures that a batch
// exists to draw it.
std::vector<BlobShadow*>& Registry() {
    static std::vector<BlobShadow*> all;
    return all;
}
}  // namespace

BlobShadow::BlobShadow() { Registry().push_back(this); }

BlobShadow::~BlobShadow() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<BlobShadow*>& BlobShadow::All() { return Registry(); }

BlobShadow* BlobShadow::Add(GameObject* g, const glm::vec2& size, float opacity) {
    if (!g) return nullptr;
    auto* b = g->AddComponent<BlobShadow>();
    b->size = size;
    b->opacity = std::clamp(opacity, 0.0f, 1.0f);
    BlobShadowBatch::Ensure();
    return b;
}

BlobShadow* BlobShadow::AddOnFlatGround(GameObject* g, const glm::vec2& size, float groundY, float opacity) {
    BlobShadow* b = Add(g, size, opacity);
    if (!b) return nullptr;
    // Set after Add returns, which is early enough: the batch reads both fields when it places the
    // blob in LateUpdate.
    b->groundFromRay = false;
    b->fallbackGroundY = groundY;
    return b;
}

}  // namespace rv::vehicle
