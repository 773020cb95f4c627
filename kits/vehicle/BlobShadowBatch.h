// Draws every BlobShadow of the scene: each frame (late update, after the cars have moved)
// it casts one ray down per blob, lays a soft rounded-rectangle fan on the ground there,
// turned with the object's heading and fading with its height, and puts all of them into
// one world-space mesh drawn once, alpha-blended (vertex alpha makes the soft edge, so no
// texture is needed). One per scene, on an object named "BlobShadows", made on first use.
#pragma once
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "engine/render/MeshData.h"

namespace rv {
class Mesh;
class MeshRenderer;
}  // namespace rv

namespace rv::vehicle {

class BlobShadow;

class BlobShadowBatch : public Behaviour, public SceneSingleton<BlobShadowBatch> {
public:
    static constexpr int kRimPoints = 16;  // points around one blob
    static constexpr float kLift = 0.03f;  // metres above the ground, clear of the road's depth
    static constexpr float kCore = 0.7f;   // share of the blob at full darkness

    // The scene's batch, made (object "BlobShadows") when there is none.
    static BlobShadowBatch* Ensure();

    // Where one blob lies this frame: its centre on the ground, its axes along the ground
    // (half the footprint each) and its darkness; false when it shows nothing.
    struct Placement {
        glm::vec3 centre{0.0f};
        glm::vec3 across{0.0f}, along{0.0f};  // half-size axes, metres
        glm::vec3 normal{0, 1, 0};
        float alpha = 0.0f;
    };
    static bool Place(const BlobShadow& blob, Placement& out);
    // The blob's darkness `height` metres above the ground (1 on it, 0 past fadeEnd).
    static float HeightFade(const BlobShadow& blob, float height);
    // Appends one blob's fan: a dark core ring and a clear rim ring round a centre point.
    static void AppendBlob(MeshData& data, const Placement& p);

    size_t blobsDrawn() const { return drawn_; }
    const MeshData& meshData() const;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "BlobShadowBatch"; }

private:
    std::shared_ptr<Mesh> mesh_;
    MeshRenderer* renderer_ = nullptr;
    MeshData scratch_;
    size_t drawn_ = 0;
};

}  // namespace rv::vehicle
