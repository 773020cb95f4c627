// The shield of shield mode made visible: a glowing bubble over the player's car, shown
// while the car's shield is on (HWY_PlayerHandler::shieldIsOn). Its colour tells the shield's
// hit points (blue when whole, amber, then red before the hit that ends the run), it breathes
// slowly and flashes when it absorbs a hit. It sits under the chase-view body, so the
// cockpit view never looks out through it.
#pragma once
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace rv {
class GameObject;
class Material;
class MeshRenderer;
}  // namespace rv

namespace game {

class HWY_PlayerHandler;

class ShieldBubble : public rv::Behaviour {
public:
    static constexpr float kPulseHz = 0.7f;       // breaths a second
    static constexpr float kPulseDepth = 0.18f;   // share of the alpha the breath takes away
    static constexpr float kRest = 0.75f;         // alpha share at rest; a flash takes it to 1
    static constexpr float kFlashSeconds = 0.4f;  // an absorbed hit's flash fades over this
    static constexpr float kGlow = 0.8f;          // emission: how much it glows rather than takes light
    static constexpr glm::vec3 kMargin{0.5f, 0.45f,
                                       0.8f};  // m of bubble round the body (x, over the roof, z)

    // The bubble over a car body of `bodySize` (metres; its floor on the parent's y 0), on a
    // new child "ShieldBubble" of `parent`, following `handler`'s shield.
    static ShieldBubble* Build(rv::GameObject* parent, const glm::vec3& bodySize, HWY_PlayerHandler* handler);
    // The bubble's colour for a shield with `hitPoints` left.
    static glm::vec4 ColourFor(float hitPoints);

    rv::Handle<HWY_PlayerHandler> handler;
    rv::Handle<rv::MeshRenderer> bubble;

    bool shown() const;

    void Update() override;
    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "ShieldBubble"; }

private:
    float phase_ = 0.0f;  // of the breath, 0..1
    float flash_ = 0.0f;  // 1 at an absorbed hit, falling to 0
    int seenImpacts_ = 0;
};

}  // namespace game
