// The zombie figure and dead body as objects. Parts hang from their joints (PropMeshes
// models each part around its pivot), so one Euler angle about X swings a limb; the gait
// curves are plain sines, which read well at phone size and cost nothing.
#include "game/content/meshes/ZombieMeshes.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/MathConstants.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/meshes/ZombieLimbs.h"

namespace content {

namespace {
using Z = ZombieMeshes;

struct PartSpec {
    const char* name;
    std::shared_ptr<rv::Mesh> ZombieMeshSet::Variant::*mesh;
    glm::vec3 ZombieModel::*pivot;
    glm::vec3 colliderCenter, colliderSize;  // in the part's frame, metres
    float mass;                              // kg, for the dead body
};

const PartSpec kParts[] = {
    {"Torso", &ZombieMeshSet::Variant::torso, &ZombieModel::torsoPivot, {0, 0.3f, 0}, {0.46f, 0.66f, 0.26f}, 30.0f},
    {"Head", &ZombieMeshSet::Variant::head, &ZombieModel::headPivot, {0, 0.16f, 0.02f}, {0.28f, 0.3f, 0.28f}, 5.0f},
    {"ArmLeft", &ZombieMeshSet::Variant::armLeft, &ZombieModel::armLeftPivot, {0, -0.33f, 0}, {0.13f, 0.66f, 0.13f}, 4.0f},
    {"ArmRight", &ZombieMeshSet::Variant::armRight, &ZombieModel::armRightPivot, {0, -0.33f, 0}, {0.13f, 0.66f, 0.13f}, 4.0f},
    {"LegLeft", &ZombieMeshSet::Variant::legLeft, &ZombieModel::legLeftPivot, {0, -0.46f, 0.02f}, {0.17f, 0.92f, 0.2f}, 8.0f},
    {"LegRight", &ZombieMeshSet::Variant::legRight, &ZombieModel::legRightPivot, {0, -0.46f, 0.02f}, {0.17f, 0.92f, 0.2f}, 8.0f},
};

void AddRenderer(rv::GameObject* g, const ZombieMeshSet& set, const std::shared_ptr<rv::Mesh>& mesh) {
    if (set.meshes && mesh) g->AddComponent<rv::MeshRenderer>(mesh, set.material);
}

float Swing(float phase, float amplitude, float offset = 0.0f) {
    return std::sin(phase * 2.0f * rv::kPi + offset) * amplitude;
}
}  // namespace

std::shared_ptr<ZombieMeshSet> ZombieMeshes::MakeSet(bool meshes) {
    auto set = std::make_shared<ZombieMeshSet>();
    set->meshes = meshes;
    for (int v = 0; v < ZombieMeshSet::kVariants; ++v) {
        ZombieModel m = PropMeshes::Zombie(v);
        ZombieMeshSet::Variant& out = set->variants[static_cast<size_t>(v)];
        if (meshes) {
            out.torso = rv::Mesh::Create(std::move(m.torso), "ZombieTorso");
            out.head = rv::Mesh::Create(std::move(m.head), "ZombieHead");
            out.armLeft = rv::Mesh::Create(std::move(m.armLeft), "ZombieArmLeft");
            out.armRight = rv::Mesh::Create(std::move(m.armRight), "ZombieArmRight");
            out.legLeft = rv::Mesh::Create(std::move(m.legLeft), "ZombieLegLeft");
            out.legRight = rv::Mesh::Create(std::move(m.legRight), "ZombieLegRight");
        }
        out.model = ZombieModel{};
        out.model.torsoPivot = m.torsoPivot;
        out.model.headPivot = m.headPivot;
        out.model.armLeftPivot = m.armLeftPivot;
        out.model.armRightPivot = m.armRightPivot;
        out.model.legLeftPivot = m.legLeftPivot;
        out.model.legRightPivot = m.legRightPivot;
        out.model.height = m.height;
    }
    if (meshes) set->material = rv::Material::Create(rv::ShaderKind::Lit, glm::vec4(1.0f), "Zombie");
    return set;
}

void ZombieMeshes::AddZombieGraph(rv::Animator* a) {
    using C = rv::Animator::Condition;
    a->AddState(kIdle);
    for (const char* from : {kIdle, kWalk, kRun, kAttack}) a->AddTransition({from, kDead, "death", C::If});
    a->AddTransition({kIdle, kWalk, "Walk", C::If});
    a->AddTransition({kIdle, kRun, "Run", C::If});
    a->AddTransition({kWalk, kRun, "Run", C::If});
    a->AddTransition({kRun, kAttack, "Attack", C::If});
    a->AddTransition({kRun, kWalk, "Run", C::IfNot});
    a->AddTransition({kWalk, kIdle, "Walk", C::IfNot});
}

void ZombieMeshes::AddHolderGraph(rv::Animator* a) {
    a->AddState(kStand);
    a->AddTransition({kStand, kLunge, "Lunge", rv::Animator::Condition::IfNot});
}

rv::Animator* ZombieMeshes::BuildFigure(rv::GameObject* zombie, std::shared_ptr<const ZombieMeshSet> set, int variant) {
    const ZombieMeshSet::Variant& v = set->variants[static_cast<size_t>(((variant % 3) + 3) % 3)];
    rv::GameObject* figure = rv::GameObject::Create("Figure", zombie->transform());
    auto* limbs = figure->AddComponent<ZombieLimbs>();
    limbs->figure = figure;
    rv::Transform* torso = nullptr;
    for (const PartSpec& p : kParts) {
        const bool onTorso = torso && (p.name[0] == 'H' || p.name[0] == 'A');
        rv::GameObject* part = rv::GameObject::Create(p.name, onTorso ? torso : figure->transform());
        const glm::vec3 pivot = v.model.*p.pivot;
        part->transform()->SetLocalPosition(onTorso ? pivot - v.model.torsoPivot : pivot);
        AddRenderer(part, *set, v.*p.mesh);
        if (!torso) torso = part->transform();
    }
    auto find = [&](const char* n) -> rv::Handle<rv::GameObject> {
        rv::Transform* t = figure->transform()->Find(n);
        if (!t) t = torso->Find(n);
        return rv::Handle<rv::GameObject>(t ? t->gameObject() : nullptr);
    };
    limbs->torso = torso->gameObject();
    limbs->head = find("Head");
    limbs->armLeft = find("ArmLeft");
    limbs->armRight = find("ArmRight");
    limbs->legLeft = find("LegLeft");
    limbs->legRight = find("LegRight");
    limbs->phase = static_cast<float>(variant) * 0.37f;  // neighbours out of step
    auto* anim = zombie->AddComponent<rv::Animator>();
    AddZombieGraph(anim);
    limbs->animator = anim;
    return anim;
}

rv::GameObject* ZombieMeshes::BuildDeadBody(std::shared_ptr<const ZombieMeshSet> set, int variant, float lift) {
    const ZombieMeshSet::Variant& v = set->variants[static_cast<size_t>(((variant % 3) + 3) % 3)];
    rv::GameObject* root = nullptr;
    for (const PartSpec& p : kParts) {
        rv::GameObject* part = rv::GameObject::Create(root ? p.name : "DeadZombie", root ? root->transform() : nullptr);
        const glm::vec3 pivot = v.model.*p.pivot + glm::vec3(0.0f, lift, 0.0f);
        part->transform()->SetLocalPosition(root ? pivot - (v.model.torsoPivot + glm::vec3(0, lift, 0)) : pivot);
        AddRenderer(part, *set, v.*p.mesh);
        auto* box = part->AddComponent<rv::BoxCollider>();
        box->SetCenter(p.colliderCenter);
        box->SetSize(p.colliderSize);
        auto* rb = part->AddComponent<rv::Rigidbody>();
        rb->SetMass(p.mass);
        rb->SetAngularDrag(0.5f);
        if (!root) root = part;
    }
    return root;
}

float ZombieMeshes::CycleRate(const std::string& state) {
    if (state == kWalk) return 0.9f;
    if (state == kRun) return 1.8f;
    if (state == kAttack) return 2.4f;
    if (state == kIdle) return 0.3f;
    return 0.0f;
}

ZombieMeshes::Pose ZombieMeshes::PoseFor(const std::string& state, float phase, float deadSeconds) {
    Pose p;
    if (state == kWalk) {  // the shamble: arms out in front, short stiff steps
        p.legLeft = Swing(phase, 22.0f);
        p.legRight = -p.legLeft;
        p.armLeft = -75.0f + Swing(phase, 6.0f);
        p.armRight = -80.0f - Swing(phase, 6.0f);
        p.torso = 8.0f + Swing(phase * 2.0f, 2.0f);
        p.head = 10.0f;
    } else if (state == kRun) {  // leaning in, arms pumping
        p.legLeft = Swing(phase, 45.0f);
        p.legRight = -p.legLeft;
        p.armLeft = -p.legLeft * 0.8f - 20.0f;
        p.armRight = p.legLeft * 0.8f - 20.0f;
        p.torso = 20.0f;
        p.head = -8.0f;
    } else if (state == kAttack) {  // reaching and clawing
        p.legLeft = Swing(phase, 15.0f);
        p.legRight = -p.legLeft;
        p.armLeft = -110.0f + Swing(phase, 35.0f);
        p.armRight = -110.0f + Swing(phase, 35.0f, rv::kPi);
        p.torso = 15.0f;
        p.head = -5.0f;
    } else if (state == kDead) {  // knees give, then the body tips back flat
        const float t = std::clamp(deadSeconds / 0.6f, 0.0f, 1.0f);
        p.fall = 90.0f * t * t;
        p.armLeft = -150.0f * t;
        p.armRight = -140.0f * t;
        p.legLeft = -10.0f * t;
        p.legRight = 12.0f * t;
        p.head = -20.0f * t;
    } else {  // idle sway
        p.torso = 5.0f + Swing(phase, 3.0f);
        p.armLeft = Swing(phase, 4.0f);
        p.armRight = -p.armLeft;
        p.head = Swing(phase, 6.0f, 1.0f);
    }
    return p;
}

}  // namespace content
