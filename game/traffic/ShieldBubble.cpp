// The look changes through the renderer's tint, alpha and glow only: the mesh is made once.
#include "game/traffic/ShieldBubble.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/MathConstants.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/meshes/ShieldMeshes.h"
#include "game/traffic/HWY_PlayerHandler.h"

namespace game {

ShieldBubble* ShieldBubble::Build(rv::GameObject* parent, const glm::vec3& bodySize,
                                  HWY_PlayerHandler* handler) {
    rv::GameObject* g = rv::GameObject::Create("ShieldBubble", parent ? parent->transform() : nullptr);
    const glm::vec3 size = bodySize + glm::vec3(2.0f * kMargin.x, kMargin.y, 2.0f * kMargin.z);
    auto mesh = rv::Mesh::Create(content::ShieldMeshes::Bubble(size), "ShieldBubble");
    auto mat = rv::Material::Create(rv::ShaderKind::Transparent, glm::vec4(1.0f), "ShieldBubble");
    mat->doubleSided = true;  // the far side shows through the near one, as a bubble's does
    auto* r = g->AddComponent<rv::MeshRenderer>(mesh, mat);
    auto* s = g->AddComponent<ShieldBubble>();
    s->handler = handler;
    s->bubble = r;
    s->Update();  // the first frame already has the right look
    return s;
}

glm::vec4 ShieldBubble::ColourFor(float hitPoints) {
    if (hitPoints > 2.5f) return {0.3f, 0.78f, 1.0f, 1.0f};   // whole: cool blue
    if (hitPoints > 1.5f) return {1.0f, 0.74f, 0.25f, 1.0f};  // one hit taken: amber
    return {1.0f, 0.3f, 0.22f, 1.0f};                         // the next hit ends the run: red
}

bool ShieldBubble::shown() const {
    const rv::MeshRenderer* r = bubble.Get();
    return r && r->isVisible();
}

void ShieldBubble::Update() {
    rv::MeshRenderer* r = bubble.Get();
    if (!r) return;
    const HWY_PlayerHandler* h = handler.Get();
    const bool on = h && HWY_PlayerHandler::shieldIsOn;
    if (r->enabled() != on) r->SetEnabled(on);
    if (!on) return;
    const float dt = rv::Time::DeltaTime();
    if (h->shieldImpacts != seenImpacts_) {
        seenImpacts_ = h->shieldImpacts;
        flash_ = 1.0f;
    }
    flash_ = std::max(0.0f, flash_ - dt / kFlashSeconds);
    phase_ = std::fmod(phase_ + dt * kPulseHz, 1.0f);
    const float breath = 0.5f + 0.5f * std::sin(2.0f * rv::kPi * phase_);
    r->alphaMultiplier = std::min(1.0f, kRest * (1.0f - kPulseDepth * breath) + (1.0f - kRest) * flash_);
    rv::MaterialPropertyBlock block;
    block.SetColor("_Color", ColourFor(h->hitCounter));
    block.SetFloat("_Emission", std::min(1.0f, kGlow + 0.2f * flash_));
    r->SetPropertyBlock(block);
}

void ShieldBubble::Describe(nlohmann::json& out) const {
    out["shown"] = shown();
    out["flash"] = flash_;
}

}  // namespace game
