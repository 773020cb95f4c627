// Parking models. A car is: the root (layer 8, kinematic body, box collider, the
// MovableController) -> "collidablePart" (rests at local yaw 90, as the tilt expects)
// -> "Model" (turned back by -90 and scaled to the footprint) -> body, details, wheels.
#include "game/modes/parking/ParkingModels.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/content/meshes/CarMeshes.h"
#include "game/content/meshes/PropMeshes.h"
#include "game/modes/parking/MovableController.h"
#include "game/modes/parking/ParkedCarShadow.h"
#include "kits/parking/ParkingObstacle.h"
#include "kits/parking/ParkingSkins.h"
#include "kits/parking/ParkingTouchInput.h"
#include "kits/vehicle/BlobShadow.h"

namespace game {

using content::CarMeshes;
using content::TrafficBody;
using rv::GameObject;

namespace {

struct CarMeshSet {
    content::CarModel model;
    std::shared_ptr<rv::Mesh> body, details, wheel;
};

// One mesh set per body type (and per baked paint for the few models that keep one): the
// parked cars' bodies are white and painted by their material's colour, so every car of a
// body type is one instanced draw whatever its paint.
const CarMeshSet& CarMesh(TrafficBody type, const glm::vec4& bakedPaint = glm::vec4(0.0f), int paintKey = 0) {
    static std::map<int, CarMeshSet> cache;
    const int key = static_cast<int>(type) * 100 + paintKey;
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    CarMeshSet s;
    s.model = CarMeshes::TrafficCar(type, bakedPaint);
    s.body = rv::Mesh::Create(s.model.body, s.model.name + "_Body");
    s.details = rv::Mesh::Create(s.model.details, s.model.name + "_Details");
    // Seen from the lot's high camera a wheel is a few pixels of tyre beside the body: an
    // eight-sided tyre with a grey hub reads the same as the traffic wheel at a fifth of
    // its triangles (a level has over a hundred wheels).
    rv::MeshBuilder wheel;
    wheel.AddCylinder(glm::vec3(0.0f), s.model.wheelRadius, s.model.wheelWidth, 8, rv::Axis::X,
                      rv::MeshBuilder::Hex(0x1e1e21), rv::MeshBuilder::Hex(0x9a9ea6));
    s.wheel = rv::Mesh::Create(wheel.ToMeshData(), s.model.name + "_ParkedWheel");
    return cache.emplace(key, std::move(s)).first->second;
}

// Where the sun of the parking scene throws a car's shadow on the ground, from about 0.7 m
// up, metres in world x and z: the sun looks 55 degrees down towards -x, +z.
constexpr glm::vec2 kSunShadowOffset{-0.28f, 0.4f};
constexpr float kShadowOpacity = 0.6f;

std::shared_ptr<rv::Material> Lit(const char* name) {
    return rv::Material::Create(rv::ShaderKind::Lit, glm::vec4(1), name);
}

std::shared_ptr<rv::Mesh> Cached(const char* name, rv::MeshData (*make)()) {
    static std::map<std::string, std::shared_ptr<rv::Mesh>> cache;
    auto& m = cache[name];
    if (!m) m = rv::Mesh::Create(make(), name);
    return m;
}

// The warning sign over a hazard, lying flat for the lot's camera above: a black triangle,
// a yellow one inside it and a black "!", so a hazard reads by its shape and not only by its
// colours (police white and blue, a worker's orange vest). Both faces, apex towards +z.
rv::MeshData HazardMarkMesh() {
    rv::MeshBuilder b;
    auto flat = [&b](glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec4 c) {
        b.AddTriangle(p0, p1, p2, c);
        b.AddTriangle(p0, p2, p1, c);
    };
    auto triangle = [&](float side, float y, glm::vec4 c) {
        const float h = side * 0.866f;
        flat({-side * 0.5f, y, -h / 3}, {0, y, h * 2 / 3}, {side * 0.5f, y, -h / 3}, c);
    };
    const glm::vec4 black = rv::MeshBuilder::Hex(0x15151a), yellow = rv::MeshBuilder::Hex(0xffd21f);
    triangle(1.3f, 0.0f, black);
    triangle(1.0f, 0.01f, yellow);
    auto bar = [&](float z0, float z1, float w) {
        flat({-w, 0.02f, z0}, {-w, 0.02f, z1}, {w, 0.02f, z1}, black);
        flat({-w, 0.02f, z0}, {w, 0.02f, z1}, {w, 0.02f, z0}, black);
    };
    bar(-0.05f, 0.38f, 0.05f);  // the stroke of the "!"
    bar(-0.2f, -0.11f, 0.05f);  // its dot
    return b.ToMeshData();
}

// The warning sign `height` metres over a hazard's root (named "HazardMark"), as wide as the
// narrower side of its footprint so it never hangs over a neighbour.
void AddHazardMark(GameObject* root, float height, glm::ivec2 footprint) {
    GameObject* mark = GameObject::Create("HazardMark", root->transform());
    mark->transform()->SetLocalPosition({0, height, 0});
    mark->transform()->SetLocalScale(
        glm::vec3(static_cast<float>(std::max(1, std::min(footprint.x, footprint.y))) / 1.3f));
    mark->AddComponent<rv::MeshRenderer>(Cached("HazardMark", HazardMarkMesh), Lit("HazardMark"));
}

rv::MeshData WorkerMesh() {
    // A road worker in an orange vest and a white helmet, 1.7 m, facing +z.
    rv::MeshBuilder b;
    const glm::vec4 vest = rv::MeshBuilder::Hex(0xFF7A1A), skin = rv::MeshBuilder::Hex(0xE8B48A),
                    trousers = rv::MeshBuilder::Hex(0x2F3B66), helmet = rv::MeshBuilder::Hex(0xF6F6F0),
                    stripe = rv::MeshBuilder::Hex(0xF2F27A);
    b.AddBox({-0.12f, 0.42f, 0}, {0.18f, 0.84f, 0.22f}, trousers);
    b.AddBox({0.12f, 0.42f, 0}, {0.18f, 0.84f, 0.22f}, trousers);
    b.AddBox({0, 1.12f, 0}, {0.52f, 0.58f, 0.3f}, vest);
    b.AddBox({0, 1.05f, 0}, {0.54f, 0.07f, 0.32f}, stripe);
    b.AddBox({-0.33f, 1.08f, 0.05f}, {0.13f, 0.5f, 0.14f}, vest);
    b.AddBox({0.33f, 1.08f, 0.05f}, {0.13f, 0.5f, 0.14f}, vest);
    b.AddBox({0, 1.52f, 0}, {0.26f, 0.26f, 0.26f}, skin);
    b.AddBox({0, 1.68f, 0}, {0.32f, 0.1f, 0.34f}, helmet);
    // A stop sign in the hand.
    b.AddBox({0.42f, 1.2f, 0.16f}, {0.04f, 0.9f, 0.04f}, rv::MeshBuilder::Hex(0x9A9A9A));
    b.AddBox({0.42f, 1.7f, 0.18f}, {0.36f, 0.36f, 0.03f}, rv::MeshBuilder::Hex(0xD8262E));
    return b.ToMeshData();
}

rv::MeshData PoliceLights() {
    rv::MeshBuilder b;
    b.AddBox({-0.22f, 0, 0}, {0.4f, 0.14f, 0.26f}, rv::MeshBuilder::Hex(0x2060FF));
    b.AddBox({0.22f, 0, 0}, {0.4f, 0.14f, 0.26f}, rv::MeshBuilder::Hex(0xFF2030));
    return b.ToMeshData();
}

// How tall a parked car may stand, cells. The lot camera looks down at about 60 degrees, so
// a roof leans over the row beyond by three quarters of its height: a full-height van in
// the top row covered the kerb and reached the road. Taller bodies (vans, buses, the
// hatch) are made lower to this; sedans already are.
constexpr float kMaxParkedHeight = 0.5f;

// The scale that makes the car fill its footprint (width x length cells), lowered where the
// body would stand taller than kMaxParkedHeight. A body that its width keeps short of a long
// footprint (the van in three cells) is drawn out a little, so it is seen to take all three.
glm::vec3 CarScale(const CarMeshSet& s, glm::ivec2 footprint) {
    const glm::vec3 size = s.model.size;
    const float across = footprint.x * 0.84f / std::max(size.x, 0.1f),
                along = footprint.y * 0.9f / std::max(size.z, 0.1f), k = std::min(across, along);
    return {k, std::min(k, kMaxParkedHeight / std::max(size.y, 0.1f)), std::min(along, k * 1.2f)};
}

rv::MeshRenderer* AddCarMeshes(GameObject* model, const CarMeshSet& s, glm::ivec2 footprint,
                               const glm::vec4& paint = glm::vec4(1.0f)) {
    model->transform()->SetLocalScale(CarScale(s, footprint));
    auto body = Lit("ParkedCarBody");
    body->color = paint;
    auto* bodyRenderer = model->AddComponent<rv::MeshRenderer>(s.body, body);
    GameObject* details = GameObject::Create("details", model->transform());
    details->AddComponent<rv::MeshRenderer>(s.details, Lit("ParkedCarDetails"));
    for (const glm::vec3& w : s.model.wheelPositions) {
        GameObject* wheel = GameObject::Create("wheel", model->transform());
        wheel->transform()->SetLocalPosition(w);
        wheel->AddComponent<rv::MeshRenderer>(s.wheel, Lit("ParkedCarWheel"));
    }
    return bodyRenderer;
}

rv::ParticleSystem* Particles(const char* name, GameObject* parent, glm::vec3 at, glm::vec4 color,
                              bool exhaust) {
    GameObject* g = GameObject::Create(name, parent->transform());
    g->transform()->SetLocalPosition(at);
    auto* p = g->AddComponent<rv::ParticleSystem>();
    p->playOnAwake = false;
    p->looping = exhaust;
    p->duration = exhaust ? 1.0f : 0.2f;
    p->rateOverTime = exhaust ? 30.0f : 0.0f;
    if (!exhaust) p->bursts = {rv::ParticleBurst{0.0f, 14}};
    p->startColor = color;
    p->startSize = {0.12f, 0.25f};
    p->startSpeed = {1.0f, 3.0f};
    p->startLifetime = {0.25f, 0.5f};
    p->endSizeScale = 2.0f;
    return p;
}

}  // namespace

glm::vec4 ParkingModels::Paint(int shopIndex) {
    // Bright toy-like paints, one per shop index.
    static const glm::vec4 paints[] = {rv::MeshBuilder::Hex(0xE8423A), rv::MeshBuilder::Hex(0x2F7DE1),
                                       rv::MeshBuilder::Hex(0xF5B81C), rv::MeshBuilder::Hex(0x38B55A),
                                       rv::MeshBuilder::Hex(0x9B4DDB), rv::MeshBuilder::Hex(0xF07A2A)};
    return paints[((shopIndex % 6) + 6) % 6];
}

void ParkingModels::Register() {
    rv::parking::ParkingSkins::carModel = [](int shop, glm::ivec2 f) { return Car(shop, f); };
    rv::parking::ParkingSkins::obstacleModel = [](int shop, glm::ivec2 f) { return Obstacle(shop, f); };
}

GameObject* ParkingModels::Car(int shopIndex, glm::ivec2 footprint) {
    GameObject* root = GameObject::Create("Car");
    root->SetLayer(rv::parking::ParkingTouchInput::kCarLayer);
    auto* rb = root->AddComponent<rv::Rigidbody>();
    rb->SetIsKinematic(true);
    rb->SetUseGravity(false);
    auto* box = root->AddComponent<rv::BoxCollider>();
    box->SetSize({footprint.x * 0.9f, 0.9f, footprint.y * 0.94f});
    box->SetCenter({0, 0.45f, 0});
    GameObject* part = GameObject::Create("collidablePart", root->transform());
    part->transform()->SetLocalEulerAngles({0, 90, 0});
    GameObject* model = GameObject::Create("Model", part->transform());
    model->transform()->SetLocalEulerAngles({0, -90, 0});
    const TrafficBody type = footprint.y >= 3
                                 ? (shopIndex % 2 ? TrafficBody::Van : TrafficBody::Bus)
                                 : (shopIndex % 3 == 2 ? TrafficBody::Hatch : TrafficBody::Sedan);
    const CarMeshSet& set = CarMesh(type);
    auto* mc = root->AddComponent<MovableController>();
    mc->movableRenderer = AddCarMeshes(model, set, footprint, Paint(shopIndex));
    mc->collidablePart = part->transform();
    mc->hitParticle = Particles("hitParticle", root, {0, 0.4f, footprint.y * 0.5f}, {1, 1, 1, 0.9f}, false);
    mc->exhaustParticle =
        Particles("exhaustParticle", root, {0, 0.2f, -footprint.y * 0.5f}, {0.8f, 0.8f, 0.8f, 0.6f}, true);
    // The shadow lies on the lot towards where the sun throws it and follows the car's
    // visible part as the lot bounces it in and out.
    GameObject* shadow = GameObject::Create("shadowGo", root->transform());
    const glm::vec3 scale = CarScale(set, footprint);
    const glm::vec2 size{set.model.size.x * scale.x + 0.3f, set.model.size.z * scale.z + 0.3f};
    auto* blob = rv::vehicle::BlobShadow::Add(shadow, size, kShadowOpacity);
    // The lot has no ground colliders: the blob lies on y 0, and its ray must not land on
    // the roof of a neighbouring car or obstacle.
    blob->groundLayerMask = ~((1 << rv::parking::ParkingTouchInput::kCarLayer) |
                              (1 << rv::parking::ParkingTouchInput::kObstacleLayer));
    auto* follow = shadow->AddComponent<ParkedCarShadow>();
    follow->blob = blob;
    follow->visible = part;
    follow->worldOffset = kSunShadowOffset;
    follow->size = size;
    follow->opacity = kShadowOpacity;
    shadow->SetActive(false);
    mc->shadowGo = shadow;
    return root;
}

GameObject* ParkingModels::Obstacle(int shopIndex, glm::ivec2 footprint) {
    GameObject* root = GameObject::Create("Obstacle");
    root->SetLayer(rv::parking::ParkingTouchInput::kObstacleLayer);
    auto* box = root->AddComponent<rv::BoxCollider>();
    box->SetSize({footprint.x * 0.8f, 1.0f, footprint.y * 0.8f});
    box->SetCenter({0, 0.5f, 0});
    auto* o = root->AddComponent<rv::parking::ParkingObstacle>();
    o->footprint = footprint;
    GameObject* visual = GameObject::Create("Visual", root->transform());
    switch (shopIndex) {
        case kObstaclePolice: {
            root->SetName("PoliceCar");
            root->SetTag(MovableController::kHazardTag);  // touching it ends the level
            const CarMeshSet& s = CarMesh(TrafficBody::Sedan, rv::MeshBuilder::Hex(0xF4F6FA), 90);
            AddCarMeshes(visual, s, footprint);
            GameObject* lights = GameObject::Create("lights", visual->transform());
            lights->transform()->SetLocalPosition({0, s.model.size.y + 0.05f, 0});
            lights->AddComponent<rv::MeshRenderer>(Cached("PoliceLights", PoliceLights), Lit("PoliceLights"));
            AddHazardMark(root, kMaxParkedHeight + 0.5f, footprint);
            break;
        }
        case kObstacleWorker:
            root->SetName("ConstructionMan");
            root->SetTag(MovableController::kHazardTag);
            visual->transform()->SetLocalScale(glm::vec3(0.55f));
            visual->AddComponent<rv::MeshRenderer>(Cached("RoadWorker", WorkerMesh), Lit("RoadWorker"));
            AddHazardMark(root, 1.4f, footprint);  // over the helmet (1.7 m scaled by 0.55)
            break;
        case kObstacleBarrel:
            root->SetName("Barrel");
            visual->transform()->SetLocalScale(glm::vec3(0.7f));
            visual->AddComponent<rv::MeshRenderer>(Cached("ParkingBarrel", content::PropMeshes::Barrel),
                                                   Lit("Barrel"));
            break;
        default:
            root->SetName("Cone");
            visual->transform()->SetLocalScale(glm::vec3(0.9f));
            visual->AddComponent<rv::MeshRenderer>(Cached("ParkingCone", content::PropMeshes::TrafficCone),
                                                   Lit("Cone"));
            break;
    }
    return root;
}

}  // namespace game
