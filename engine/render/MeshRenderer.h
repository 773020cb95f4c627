// Draws a mesh with a material at its object's transform. The renderer keeps a shared
// material (many cars, one material) and an optional per-renderer property block; asking
// for material() makes a private copy the first time, like a per-object material instance.
// The alpha hook (Fadeable) multiplies the colour's alpha; below 1 an opaque material is
// drawn as transparent so a fading object actually fades.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Fadeable.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderBounds.h"

namespace rv {

class MeshRenderer : public Component, public Fadeable {
public:
    MeshRenderer();
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);
    ~MeshRenderer() override;

    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> sharedMaterial;
    bool castShadows = false;  // kept for scene data; no shadows are drawn
    bool receiveShadows = false;

    // The renderer's own material (copied from sharedMaterial on first use).
    Material* material();
    void SetMaterial(std::shared_ptr<Material> m) { sharedMaterial = std::move(m), ownsMaterial_ = false; }

    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    const MaterialPropertyBlock& propertyBlock() const { return block_; }
    bool HasPropertyBlock() const { return !block_.isEmpty(); }

    // World-space box around the mesh at the object's current placement.
    RenderBounds worldBounds() const;
    // Drawn this frame: enabled, on an active object, with a mesh and a material.
    bool isVisible() const;

    // Every renderer alive, for the render system.
    static const std::vector<MeshRenderer*>& All();

    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "MeshRenderer"; }

private:
    MaterialPropertyBlock block_;
    bool ownsMaterial_ = false;
};

}  // namespace rv
