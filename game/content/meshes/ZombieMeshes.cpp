// The zombie figure and dead body as objects. Parts hang from their joints (PropMeshes
// models each part around its pivot), so one Euler angle about X swings a limb; the gait
// curves are plain sines, which read well at phone size and cost nothing.
#include "game/content/meshes/ZombieMeshes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/MathConstants.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/meshes/ZombieLimbs.h"

namespace game {

namespace content {

namespace {
using Z = ZombieMeshes;

// One row of the table that both builders walk, BuildFigure for the living figure and
// BuildDeadBody for the thrown one. The member pointers pick the same part out of whichever
// variant is being built, so one table serves all the wardrobes.
struct PartSpec {
    const char* name;
    std::shared_ptr<rv::Mesh> ZombieMeshSet::Variant::*mesh;
    glm::vec3 ZombieModel::*pivot;
    // The part's origin is its joint, so a limb's box has its centre half its length below: an arm
    // 0.66 long is centred at -0.33 and reaches from the shoulder down. Only the dead body uses
    // the boxes and the mass.
    glm::vec3 colliderCenter, colliderSize;  // in the part's frame, metres
    float mass;                              // kg, for the dead body
};

// The torso has to stay first: both builders take the first row as the parent of later ones.
// BuildFigure also goes by the first letter of a name, H or A, to hang a part on the torso, so a
// new or renamed part must fit that test.
const PartSpec kParts[] = {
    {"Torso",
     &ZombieMeshSet::Variant::torso,
     &ZombieModel::torsoPivot,
     {0, 0.3f, 0},
     {0.46f, 0.66f, 0.26f},
     30.0f},
    {"Head",
     &ZombieMeshSet::Variant::head,
     &ZombieModel::headPivot,
     {0, 0.16f, 0.02f},
     {0.28f, 0.3f, 0.28f},
     5.0f},
    {"ArmLeft",
     &ZombieMeshSet::Variant::armLeft,
     &ZombieModel::armLeftPivot,
     {0, -0.33f, 0},
     {0.13f, 0.66f, 0.13f},
     4.0f},
    {"ArmRight",
     &ZombieMeshSet::Variant::armRight,
     &ZombieModel::armRightPivot,
     {0, -0.33f, 0},
     {0.13f, 0.66f, 0.13f},
     4.0f},
    {"LegLeft",
     &ZombieMeshSet::Variant::legLeft,
     &ZombieModel::legLeftPivot,
     {0, -0.46f, 0.02f},
     {0.17f, 0.92f, 0.2f},
     8.0f},
    {"LegRight",
     &ZombieMeshSet::Variant::legRight,
     &ZombieModel::legRightPivot,
     {0, -0.46f, 0.02f},
     {0.17f, 0.92f, 0.2f},
     8.0f},
};

// Adds nothing for a set without meshes, so callers must expect a part to have no renderer.
void AddRenderer(rv::GameObject* g, const ZombieMeshSet& set, const std::shared_ptr<rv::Mesh>& mesh) {
    if (set.meshes && mesh) g->AddComponent<rv::MeshRenderer>(mesh, set.material);
}

// The phase counts whole cycles and the offset is in radians. A phase of 0.25 gives the full
// positive amplitude, 0.75 the full negative one.
float Swing(float phase, float amplitude, float offset = 0.0f) {
    return std::sin(phase * 2.0f * rv::kPi + offset) * amplitude;
}

// The zombies' wardrobe: one palette and build per variant. Colours are sRGB hex.
struct Wardrobe {
    uint32_t skin, shirt, trousers, shoes;
    // Since 0 means none here and for the tie, pure black cannot be used for either; take a near
    // black instead.
    uint32_t hair;    // 0: bald
    uint32_t tie;     // 0: none
    float build;      // shoulders and belly, 1 = average
    bool bareArms;    // a vest: skin from the shoulders
    bool tornSleeve;  // the right sleeve torn off
};
// Needs one row per variant: if kVariants grows without a new row, the missing one is filled with
// zeros, and its build of 0 flattens the torso to no width.
const Wardrobe kWardrobes[ZombieMeshSet::kVariants] = {
    {0x8fb573, 0x5a6d8a, 0x3c4f7a, 0x2a2522, 0x3a2e24, 0, 1.0f, false, false},   // blue shirt, jeans
    {0x9fb08a, 0x8a4a3a, 0x4a3b2c, 0x1e1b19, 0, 0, 1.12f, false, true},          // big, bald, red shirt
    {0x7fa07a, 0x6b6b52, 0x2f3a34, 0x3b2a1e, 0x6a6a66, 0, 0.95f, false, false},  // grey hair, olive jacket
    {0xa9b59a, 0xd8d6cc, 0x24252a, 0x141414, 0x2a1c12, 0x7a1e28, 0.92f, false,
     false},                                                                    // office: white shirt, tie
    {0x7d9a86, 0xc9c2a8, 0x5e5a4a, 0x4a3a2a, 0xb89a4a, 0, 1.05f, true, false},  // vest and khakis, blond
    {0x95a47e, 0x3f6b3a, 0x3a3a40, 0x2a2522, 0x8a3a1e, 0, 0.9f, false, true},   // green hoodie, red hair
};

// A flat patch (an eye, a stain, a tie) facing +Z on the front of a part: two triangles
// where a thin box would be twelve.
void Patch(rv::MeshBuilder& b, glm::vec3 c, glm::vec2 size, const glm::vec4& color) {
    const float x = size.x / 2, y = size.y / 2;
    b.AddConvexFace(
        {{c.x - x, c.y - y, c.z}, {c.x - x, c.y + y, c.z}, {c.x + x, c.y + y, c.z}, {c.x + x, c.y - y, c.z}},
        color, c - glm::vec3(0, 0, 1));
}

// Models each part in its own frame with the joint at the origin; the pivots say where those
// joints sit on the standing figure. The geometry is made anew on each call.
ZombieModel Parts(int variant) {
    // The second modulo brings negative variants into range: -1 gives -1, then 5 after adding 6,
    // while 7 gives 1.
    const Wardrobe& w = kWardrobes[((variant % ZombieMeshSet::kVariants) + ZombieMeshSet::kVariants) %
                                   ZombieMeshSet::kVariants];
    using rv::MeshBuilder;
    const glm::vec4 skin = MeshBuilder::Hex(w.skin), shirt = MeshBuilder::Hex(w.shirt),
                    trousers = MeshBuilder::Hex(w.trousers), shoe = MeshBuilder::Hex(w.shoes),
                    blood = MeshBuilder::Hex(0x6e1212), dried = MeshBuilder::Hex(0x4a1a12),
                    eye = MeshBuilder::Hex(0xf0e04a), mouth = MeshBuilder::Hex(0x3a1a1a);
    const float bw = w.build;
    ZombieModel z;
    z.height = 1.8f;
    z.torsoPivot = {0, 0.95f, 0};
    z.headPivot = {0, 1.55f, 0.04f};
    z.armLeftPivot = {-0.27f, 1.47f, 0};
    z.armRightPivot = {0.27f, 1.47f, 0};
    // The hip height matches the leg below it: the shoe's underside is 0.95 under the hip, so the
    // soles rest on y = 0. Change one and the other has to follow.
    z.legLeftPivot = {-0.11f, 0.95f, 0};
    z.legRightPivot = {0.11f, 0.95f, 0};
    {
        MeshBuilder b;  // hips to neck, leaning slightly forward
        // Everything up to PopTransform leans by 8 degrees, patches and neck included, so they
        // stay in line with the shirt.
        b.PushTransform(MeshBuilder::Trs({0, 0, 0}, {8, 0, 0}));
        b.AddBevelBox({0, 0.08f, 0}, {0.4f * bw, 0.18f, 0.24f * bw}, 0.03f, trousers);
        b.AddBevelBox({0, 0.37f, 0}, {0.46f * bw, 0.44f, 0.26f * bw}, 0.04f, shirt);
        // Half the shirt's depth plus a millimetre, so that patches lie just in front of the cloth
        // and do not flicker against it. The tie goes one millimetre further out, ahead of the
        // stains.
        const float front = 0.13f * bw + 0.001f;
        // Torn, stained: where the stains sit differs with the variant.
        Patch(b, {variant % 2 ? -0.1f : 0.08f, 0.28f + 0.03f * (variant % 3), front}, {0.14f, 0.16f}, blood);
        Patch(b, {variant % 2 ? 0.12f : -0.12f, 0.5f, front}, {0.1f, 0.08f}, skin);
        if (variant % 3 == 1) Patch(b, {0.05f, 0.14f, front}, {0.2f, 0.05f}, dried);
        if (w.tie) Patch(b, {0, 0.42f, front + 0.001f}, {0.06f, 0.3f}, MeshBuilder::Hex(w.tie));
        b.AddBox({0, 0.6f, 0}, {0.14f, 0.06f, 0.14f}, skin);
        b.PopTransform();
        z.torso = b.ToMeshData();
    }
    {
        MeshBuilder b;  // neck up
        b.AddBevelBox({0, 0.16f, 0.02f}, {0.28f, 0.3f, 0.28f}, 0.04f, skin);
        // The face is at 0.02 + 0.14 = 0.16; the patches sit a millimetre before it.
        for (float side : {-1.0f, 1.0f}) Patch(b, {side * 0.065f, 0.2f, 0.161f}, {0.06f, 0.04f}, eye);
        Patch(b, {0, 0.08f, 0.161f}, {0.12f, 0.03f}, mouth);
        Patch(b, {0.09f, 0.03f, 0.161f}, {0.05f, 0.05f}, blood);  // a bite at the jaw
        if (w.hair) {
            const glm::vec4 hair = MeshBuilder::Hex(w.hair);
            // Both hair boxes are slightly wider than the skull and enclose its top and back
            // faces, so no skin shows through.
            b.AddBox({0, 0.31f, -0.01f}, {0.29f, 0.05f, 0.27f}, hair);
            b.AddBox({0, 0.22f, -0.14f}, {0.29f, 0.16f, 0.03f}, hair);
        }
        z.head = b.ToMeshData();
    }
    // The side is -1 for the left arm and 1 for the right, and pushes the boxes outwards from the
    // shoulder. Upper arm, forearm and hand overlap by a centimetre or two, which leaves no gaps.
    // Only the upper arm follows the build.
    auto arm = [&](float side) {
        MeshBuilder b;  // hangs from the shoulder
        const bool bare = w.bareArms || (w.tornSleeve && side > 0);
        // Limbs are a few pixels wide at play distance: plain boxes, no bevels.
        b.AddBox({side * 0.04f, -0.16f, 0}, {0.13f * bw, 0.32f, 0.13f * bw}, bare ? skin : shirt);
        b.AddBox({side * 0.04f, -0.44f, 0}, {0.11f, 0.28f, 0.11f}, skin);
        b.AddBox({side * 0.04f, -0.62f, 0.01f}, {0.1f, 0.1f, 0.12f}, skin);
        if (bare) Patch(b, {side * 0.04f, -0.2f, 0.066f * bw}, {0.08f, 0.1f}, dried);
        return b.ToMeshData();
    };
    auto leg = [&](float side) {
        MeshBuilder b;  // hangs from the hip
        b.AddBox({0, -0.44f, 0}, {0.16f, 0.84f, 0.17f}, trousers);
        // One knee per figure: the left leg for even variants, the right for odd ones.
        if (side * (variant % 2 ? 1 : -1) > 0)
            Patch(b, {0, -0.6f, 0.086f}, {0.12f, 0.14f}, dried);  // a torn knee
        b.AddBox({0, -0.9f, 0.05f}, {0.16f, 0.1f, 0.28f}, shoe);
        return b.ToMeshData();
    };
    z.armLeft = arm(-1.0f);
    z.armRight = arm(1.0f);
    z.legLeft = leg(-1.0f);
    z.legRight = leg(1.0f);
    return z;
}

// A small integer hash to 0..1 (the looks must not draw from the game's random source: the
// simulation stays the same whatever the zombies look like).
float Unit(uint32_t seed, uint32_t salt) {
    // Unsigned arithmetic wraps by definition, so a seed and salt give the same value everywhere.
    // Only the low 24 bits are kept because a float holds those exactly; both 0 and 1 can come
    // out.
    uint32_t h = seed * 0x9E3779B1u + salt * 0x85EBCA77u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFF);
}
}  // namespace

// Builds each wardrobe once for figures to share. Without meshes the part pointers and the
// material stay null, but the pivots are still filled in, so figures and bodies can be built from
// either kind of set.
std::shared_ptr<ZombieMeshSet> ZombieMeshes::MakeSet(bool meshes) {
    auto set = std::make_shared<ZombieMeshSet>();
    set->meshes = meshes;
    for (int v = 0; v < ZombieMeshSet::kVariants; ++v) {
        ZombieModel m = Parts(v);
        ZombieMeshSet::Variant& out = set->variants[static_cast<size_t>(v)];
        if (meshes) {
            out.torso = rv::Mesh::Create(std::move(m.torso), "ZombieTorso");
            out.head = rv::Mesh::Create(std::move(m.head), "ZombieHead");
            out.armLeft = rv::Mesh::Create(std::move(m.armLeft), "ZombieArmLeft");
            out.armRight = rv::Mesh::Create(std::move(m.armRight), "ZombieArmRight");
            out.legLeft = rv::Mesh::Create(std::move(m.legLeft), "ZombieLegLeft");
            out.legRight = rv::Mesh::Create(std::move(m.legRight), "ZombieLegRight");
        }
        // Copies just the pivots and the height, since the mesh data has been moved away or is not
        // wanted.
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

// Dead has no way out, and Attack is entered only from Run and left only for Dead. A runner that
// stops passes through Walk: Run turning false leads there, then Walk turning false leads on to
// Idle.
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
    // The condition is met while "Lunge" is not set, so the holder starts running without anyone
    // raising a flag.
    a->AddTransition({kStand, kLunge, "Lunge", rv::Animator::Condition::IfNot});
}

// Each property draws with its own salt, 1 to 6, so height says nothing about girth or tint.
// BuildFigure takes 9 for the starting phase; a new property needs an unused salt.
ZombieLook ZombieMeshes::LookFor(uint32_t seed) {
    ZombieLook l;
    auto between = [&](float lo, float hi, uint32_t salt) { return lo + (hi - lo) * Unit(seed, salt); };
    l.height = between(ZombieLook::kMinHeight, ZombieLook::kMaxHeight, 1);
    l.girth = between(ZombieLook::kMinGirth, ZombieLook::kMaxGirth, 2);
    // A shared brightness and a little drift per channel: paler, greener or greyer.
    const float light = between(0.86f, 1.04f, 3);
    // The extremes meet the bounds, 0.86 - 0.04 = 0.82 and 1.04 + 0.04 = 1.08, so the clamp
    // matters only for rounding unless the ranges are widened.
    for (int c = 0; c < 3; ++c)
        l.tint[c] = std::clamp(light + between(-0.04f, 0.04f, 4u + static_cast<uint32_t>(c)),
                               ZombieLook::kMinTint, ZombieLook::kMaxTint);
    l.tint.a = 1.0f;
    return l;
}

// The first seed is 1. As BuildFigure's default argument this runs anew for each call that leaves
// the seed out, so a figure's look depends on how many seeds were taken before it.
uint32_t ZombieMeshes::NextLookSeed() {
    static uint32_t next = 0;
    return ++next;
}

rv::Animator* ZombieMeshes::BuildFigure(rv::GameObject* zombie, std::shared_ptr<const ZombieMeshSet> set,
                                        int variant, uint32_t lookSeed) {
    const ZombieMeshSet::Variant& v = set->variants[static_cast<size_t>(
        ((variant % ZombieMeshSet::kVariants) + ZombieMeshSet::kVariants) % ZombieMeshSet::kVariants)];
    rv::GameObject* figure = rv::GameObject::Create("Figure", zombie->transform());
    const ZombieLook look = LookFor(lookSeed);
    // The scale goes on the figure and not on the zombie, whose own transform is left alone.
    // Heights run from 1.62 to 1.98 m, and the soles stay on the ground because the scaling is
    // about y = 0.
    figure->transform()->SetLocalScale({look.girth, look.height, look.girth});
    auto* limbs = figure->AddComponent<ZombieLimbs>();
    limbs->figure = figure;
    rv::Transform* torso = nullptr;
    for (const PartSpec& p : kParts) {
        // On the first pass there is no torso yet, so the torso itself goes under the figure, as
        // the legs do later. Head and arms follow the torso when it leans.
        const bool onTorso = torso && (p.name[0] == 'H' || p.name[0] == 'A');
        rv::GameObject* part = rv::GameObject::Create(p.name, onTorso ? torso : figure->transform());
        const glm::vec3 pivot = v.model.*p.pivot;
        // Pivots are given from the figure's origin, so a child of the torso needs the difference:
        // the head at 1.55 sits 0.6 above the torso's 0.95.
        part->transform()->SetLocalPosition(onTorso ? pivot - v.model.torsoPivot : pivot);
        AddRenderer(part, *set, v.*p.mesh);
        if (auto* r = part->GetComponent<rv::MeshRenderer>()) {
            rv::MaterialPropertyBlock block;
            block.SetColor("_TintColor", look.tint);
            r->SetPropertyBlock(block);
        }
        if (!torso) torso = part->transform();
    }
    // The legs are children of the figure, the head and arms of the torso, so both are searched. A
    // name found in neither gives an empty handle.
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
    limbs->phase = Unit(lookSeed, 9);  // neighbours out of step
    auto* anim = zombie->AddComponent<rv::Animator>();
    AddZombieGraph(anim);
    limbs->animator = anim;
    return anim;
}

// The first row becomes the root and the rest its children. No look is taken, so the body has the
// plain size and tint of its wardrobe.
rv::GameObject* ZombieMeshes::BuildDeadBody(std::shared_ptr<const ZombieMeshSet> set, int variant,
                                            float lift) {
    const ZombieMeshSet::Variant& v = set->variants[static_cast<size_t>(
        ((variant % ZombieMeshSet::kVariants) + ZombieMeshSet::kVariants) % ZombieMeshSet::kVariants)];
    rv::GameObject* root = nullptr;
    for (const PartSpec& p : kParts) {
        rv::GameObject* part =
            rv::GameObject::Create(root ? p.name : "DeadZombie", root ? root->transform() : nullptr);
        // The lift cancels out for the children and moves only the root: with a lift of 1 the
        // torso is at 1.95 and the head still 0.6 above it.
        const glm::vec3 pivot = v.model.*p.pivot + glm::vec3(0.0f, lift, 0.0f);
        part->transform()->SetLocalPosition(root ? pivot - (v.model.torsoPivot + glm::vec3(0, lift, 0))
                                                 : pivot);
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

// Dead and states not listed return 0, which holds the phase where it was. A walk cycle is two
// steps and takes about 1.1 s.
float ZombieMeshes::CycleRate(const std::string& state) {
    if (state == kWalk) return 0.9f;
    if (state == kRun) return 1.8f;
    if (state == kAttack) return 2.4f;
    if (state == kIdle) return 0.3f;
    return 0.0f;
}

// Depends on its arguments alone. Angles a branch does not set stay 0, so the fall is undone as
// soon as the state is not Dead.
ZombieMeshes::Pose ZombieMeshes::PoseFor(const std::string& state, float phase, float deadSeconds) {
    Pose p;
    if (state == kWalk) {  // the shamble: arms out in front, short stiff steps
        p.legLeft = Swing(phase, 22.0f);
        p.legRight = -p.legLeft;
        p.armLeft = -75.0f + Swing(phase, 6.0f);
        p.armRight = -80.0f - Swing(phase, 6.0f);
        // Twice the phase makes the torso dip once per step, not once per cycle.
        p.torso = 8.0f + Swing(phase * 2.0f, 2.0f);
        p.head = 10.0f;
    } else if (state == kRun) {  // leaning in, arms pumping
        p.legLeft = Swing(phase, 45.0f);
        p.legRight = -p.legLeft;
        // Each arm swings against the leg on its own side. At phase 0.25 the left leg is at 45,
        // the left arm at -56 and the right arm at 16.
        p.armLeft = -p.legLeft * 0.8f - 20.0f;
        p.armRight = p.legLeft * 0.8f - 20.0f;
        p.torso = 20.0f;
        p.head = -8.0f;
    } else if (state == kAttack) {  // reaching and clawing
        p.legLeft = Swing(phase, 15.0f);
        p.legRight = -p.legLeft;
        p.armLeft = -110.0f + Swing(phase, 35.0f);
        // Half a cycle apart, so the arms claw in turn: at phase 0.25 the left is at -75 and the
        // right at -145.
        p.armRight = -110.0f + Swing(phase, 35.0f, rv::kPi);
        p.torso = 15.0f;
        p.head = -5.0f;
    } else if (state == kDead) {  // knees give, then the body tips back flat
        // Runs from 0 to 1 in 0.6 s and then holds the final pose. Squaring it makes the fall
        // gather speed: after 0.3 s the body has tipped 22.5 degrees while the left arm is already
        // halfway, at -75.
        const float t = std::clamp(deadSeconds / 0.6f, 0.0f, 1.0f);
        p.fall = 90.0f * t * t;
        p.armLeft = -150.0f * t;
        p.armRight = -140.0f * t;
        p.legLeft = -10.0f * t;
        p.legRight = 12.0f * t;
        p.head = -20.0f * t;
    } else {  // idle sway
        // Also the pose for any state without a branch of its own, Stand and Lunge among them. The
        // head's offset of one radian keeps it from moving in time with the torso.
        p.torso = 5.0f + Swing(phase, 3.0f);
        p.armLeft = Swing(phase, 4.0f);
        p.armRight = -p.armLeft;
        p.head = Swing(phase, 6.0f, 1.0f);
    }
    return p;
}

ZombieModel ZombieMeshes::Model(int variant) { return Parts(variant); }

}  // namespace content

}  // namespace game
