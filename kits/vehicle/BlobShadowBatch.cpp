// One ray down per blob and one mesh for all of them. The rim is a superellipse (a rounded
// rectangle) so a car's blob is car-shaped and a person's, with a square footprint, round
// enough; the inner ring holds the full darkness and the outer ring fades it to nothing, so
// the edge is soft without a texture fetch per pixel (cheap on software GL).
#include "kits/vehicle/BlobShadowBatch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/MathConstants.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "kits/vehicle/BlobShadow.h"

namespace rv::vehicle {
namespace {

// The unit rim: a superellipse of exponent 4 through (+-1, 0) and (0, +-1).
const std::array<glm::vec2, BlobShadowBatch::kRimPoints>& UnitRim() {
    static const auto rim = [] {
        std::array<glm::vec2, BlobShadowBatch::kRimPoints> r{};
        for (int i = 0; i < BlobShadowBatch::kRimPoints; ++i) {
            const float t = 2.0f * kPi * static_cast<float>(i) / BlobShadowBatch::kRimPoints;
            const float c = std::cos(t), s = std::sin(t);
            r[static_cast<size_t>(i)] = {std::copysign(std::sqrt(std::abs(c)), c),
                                         std::copysign(std::sqrt(std::abs(s)), s)};
        }
        return r;
    }();
    return rim;
}

// Nearest ground under `from` that is not part of `self` (the ray may start inside the
// object's own colliders).
bool GroundHit(const BlobShadow& blob, const glm::vec3& from, RaycastHit& out) {
    const Transform* self = blob.transform()->root();
    auto isSelf = [&](const RaycastHit& h) {
        return h.collider && h.collider->gameObject() &&
               h.collider->gameObject()->transform()->IsChildOf(self);
    };
    const glm::vec3 down(0.0f, -1.0f, 0.0f);
    if (!Physics::Raycast(from, down, out, blob.maxGroundDistance, blob.groundLayerMask,
                          QueryTriggerInteraction::Ignore))
        return false;
    if (!isSelf(out)) return true;
    for (const RaycastHit& h : Physics::RaycastAll(from, down, blob.maxGroundDistance, blob.groundLayerMask,
                                                   QueryTriggerInteraction::Ignore)) {
        if (!isSelf(h)) {
            out = h;
            return true;
        }
    }
    return false;
}

}  // namespace

BlobShadowBatch* BlobShadowBatch::Ensure() {
    if (BlobShadowBatch* b = Instance()) return b;
    GameObject* g = GameObject::Create("BlobShadows");
    return g->AddComponent<BlobShadowBatch>();
}

float BlobShadowBatch::HeightFade(const BlobShadow& blob, float height) {
    if (height <= blob.fadeStart) return 1.0f;
    if (height >= blob.fadeEnd || blob.fadeEnd <= blob.fadeStart) return 0.0f;
    const float t = (height - blob.fadeStart) / (blob.fadeEnd - blob.fadeStart);
    return 1.0f - t * t * (3.0f - 2.0f * t);  // smooth both ends
}

bool BlobShadowBatch::Place(const BlobShadow& blob, Placement& out) {
    const Transform* t = blob.transform();
    const glm::vec3 origin = t->position();
    RaycastHit hit;
    glm::vec3 ground, normal(0.0f, 1.0f, 0.0f);
    if (!blob.groundFromRay) {
        ground = {origin.x, blob.fallbackGroundY, origin.z};
    } else if (GroundHit(blob, origin + glm::vec3(0.0f, blob.rayLift, 0.0f), hit)) {
        ground = hit.point;
        if (hit.normal.y > 0.5f) normal = hit.normal;  // walls and steep faces lay it flat
    } else if (blob.useFallbackGround) {
        ground = {origin.x, blob.fallbackGroundY, origin.z};
    } else {
        return false;
    }
    const float height = glm::dot(origin - ground, normal);
    const float fade = HeightFade(blob, height);
    out.alpha = std::clamp(blob.opacity, 0.0f, 1.0f) * fade;
    if (out.alpha <= 0.004f || height < -0.5f) return false;  // too faint, or under the ground

    // Heading: the object's forward laid onto the ground (world z when it points straight up).
    glm::vec3 fwd = t->forward();
    fwd -= normal * glm::dot(fwd, normal);
    if (glm::dot(fwd, fwd) < 1e-6f) fwd = {0.0f, 0.0f, 1.0f};
    fwd = glm::normalize(fwd);
    const glm::vec3 right = glm::normalize(glm::cross(normal, fwd));
    // A blob spreads a little as its object rises.
    const float spread = 1.0f + 0.25f * (1.0f - fade);
    glm::vec3 centre = origin + t->rotation() * glm::vec3(blob.offset.x, 0.0f, blob.offset.z);
    centre -= normal * glm::dot(centre - ground, normal);
    out.centre = centre + normal * kLift;
    out.across = right * (blob.size.x * 0.5f * spread);
    out.along = fwd * (blob.size.y * 0.5f * spread);
    out.normal = normal;
    return true;
}

void BlobShadowBatch::AppendBlob(MeshData& d, const Placement& p) {
    const auto base = static_cast<uint32_t>(d.positions.size());
    const glm::vec4 dark(0.0f, 0.0f, 0.0f, p.alpha), clear(0.0f, 0.0f, 0.0f, 0.0f);
    d.positions.push_back(p.centre);
    d.colors.push_back(dark);
    for (float ring : {kCore, 1.0f}) {
        for (const glm::vec2& u : UnitRim()) {
            d.positions.push_back(p.centre + p.across * (u.x * ring) + p.along * (u.y * ring));
            d.colors.push_back(ring < 1.0f ? dark : clear);
        }
    }
    d.normals.insert(d.normals.end(), 1 + 2 * kRimPoints, p.normal);
    const uint32_t n = kRimPoints, inner = base + 1, outer = base + 1 + n;
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t j = (i + 1) % n;
        // Clockwise seen from above (the material is double-sided anyway).
        d.indices.insert(d.indices.end(), {base, inner + j, inner + i});
        d.indices.insert(d.indices.end(), {inner + i, inner + j, outer + j});
        d.indices.insert(d.indices.end(), {inner + i, outer + j, outer + i});
    }
}

const MeshData& BlobShadowBatch::meshData() const { return mesh_->data(); }

void BlobShadowBatch::Awake() {
    Register(this);
    mesh_ = Mesh::Create(MeshData{}, "BlobShadows");
    auto mat = Material::Create(ShaderKind::Transparent, glm::vec4(1.0f), "BlobShadow");
    mat->doubleSided = true;
    renderer_ = gameObject()->AddComponent<MeshRenderer>(mesh_, mat);
    renderer_->SetEnabled(false);
}

void BlobShadowBatch::LateUpdate() {
    scratch_.positions.clear();
    scratch_.normals.clear();
    scratch_.colors.clear();
    scratch_.indices.clear();
    drawn_ = 0;
    Placement p;
    for (const BlobShadow* b : BlobShadow::All()) {
        if (!b->isActiveAndEnabled() || !Place(*b, p)) continue;
        AppendBlob(scratch_, p);
        ++drawn_;
    }
    if (drawn_ > 0) mesh_->SetData(scratch_);
    if (renderer_ && renderer_->enabled() != (drawn_ > 0)) renderer_->SetEnabled(drawn_ > 0);
}

void BlobShadowBatch::OnDestroy() { Unregister(this); }

void BlobShadowBatch::Describe(nlohmann::json& out) const { out["blobs"] = drawn_; }

}  // namespace rv::vehicle
