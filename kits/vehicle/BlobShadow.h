// A soft dark blob on the ground under an object (a car, a zombie, a parked car), so it
// stands on the road instead of floating. The component only says how big and how dark the
// blob is; BlobShadowBatch finds the ground under every blob each frame and draws them all
// as one mesh in one draw call. Adding the component is all a builder does:
//   BlobShadow::Add(car, {1.9f, 4.6f});
#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace rv::vehicle {

class BlobShadow : public Component {
public:
    glm::vec2 size{1.8f, 4.4f};  // footprint across (x) and along (z) the object, metres
    glm::vec3 offset{0.0f};      // blob centre in the object's frame (only x and z used), metres
    float opacity = 0.55f;       // darkness at the middle, 0..1
    float fadeStart = 1.5f;      // metres above the ground where the blob starts to fade
    float fadeEnd = 5.0f;        // metres above the ground where it is gone (> fadeStart)
    // Ground from a ray cast down (any ground), or the fixed `fallbackGroundY` (a flat road):
    // a physics query brings the physics world up to date with moved objects as every query
    // does, so a scene whose seeded runs must not change by a look uses the fixed height.
    bool groundFromRay = true;
    float rayLift = 1.0f;             // the ground ray starts this far above the object's origin, metres
    float maxGroundDistance = 30.0f;  // metres below the ray's start searched for ground
    int groundLayerMask = ~0;         // layers the ground ray may hit
    // Used without the ray, or when the ray finds nothing (an object over a gap, a scene
    // without colliders) and `useFallbackGround` is set.
    bool useFallbackGround = true;
    float fallbackGroundY = 0.0f;  // metres

    // Adds a blob of `size` to `g` and makes sure the scene has a batch drawing it.
    static BlobShadow* Add(GameObject* g, const glm::vec2& size, float opacity = 0.55f);
    // The same on a flat ground at `groundY` (no ray casts).
    static BlobShadow* AddOnFlatGround(GameObject* g, const glm::vec2& size, float groundY,
                                       float opacity = 0.55f);

    // Every blob alive, for the batch.
    static const std::vector<BlobShadow*>& All();

    BlobShadow();
    ~BlobShadow() override;
    const char* TypeName() const override { return "BlobShadow"; }
};

}  // namespace rv::vehicle
