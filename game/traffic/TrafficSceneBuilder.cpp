// The traffic side of a highway scene, built in code. Meshes are made once per build and
// shared; each traffic car gets its own paint material so a realign repaints only that car.
#include "game/traffic/TrafficSceneBuilder.h"

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animation.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/content/meshes/CarMeshes.h"
#include "game/content/meshes/PropMeshes.h"
#include "game/content/meshes/RoadMeshes.h"
#include "game/content/sound/GameSounds.h"
#include "game/driving/CoinsMovment.h"
#include "game/driving/GoBLinkerCar.h"
#include "game/driving/HudDimmer.h"
#include "game/driving/Magnet.h"
#include "game/driving/TriggerEnterCar.h"
#include "game/scenery/SnowFollow.h"
#include "game/traffic/HWY_Autopilot.h"
#include "game/traffic/HWY_DrivingAids.h"
#include "game/traffic/HWY_GameplayHandler.h"
#include "game/traffic/HWY_MenuHandlerGameplay.h"
#include "game/traffic/HWY_PlayerHandler.h"
#include "game/traffic/HWY_Pool.h"
#include "game/traffic/HWY_Properties.h"
#include "game/traffic/HWY_RoadPooling.h"
#include "game/traffic/HWY_TrafficCarController.h"
#include "game/traffic/HWY_TrafficCarTwoController.h"
#include "game/traffic/HWY_TrafficPooling.h"
#include "game/traffic/HWY_Viewport.h"
#include "game/traffic/TrafficTuning.h"
#include "kits/vehicle/CarBuilder.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/CarTuningCatalog.h"
#include "kits/vehicle/ChaseCamera.h"

using content::CarMeshes;
using content::RoadMeshes;
using content::TrafficBody;
using rv::GameObject;
using rv::Transform;

namespace {
// Also handed to each controller as its lastYPosition, so the spawn height and the height the
// controller starts from agree.
constexpr float kTrafficLift = 0.05f;       // traffic bodies float this high so they never rub the road
constexpr float kParkedZ = -2000.0f;        // where pooled cars wait before their first realign
constexpr float kPlayerStartZ = 5.0f;       // units along the road
constexpr float kCoinHeight = 1.0f;

// Each call makes a new material. Sharing comes from keeping the returned pointer, as MeshSet::lit
// does for everything that is not repainted on its own.
std::shared_ptr<rv::Material> Lit(const glm::vec4& c = glm::vec4(1.0f), const char* name = "Lit") {
    return rv::Material::Create(rv::ShaderKind::Lit, c, name);
}

// A null mesh adds no renderer and leaves the object otherwise intact.
void AddMesh(GameObject* g, const std::shared_ptr<rv::Mesh>& mesh, const std::shared_ptr<rv::Material>& mat) {
    if (mesh) g->AddComponent<rv::MeshRenderer>(mesh, mat);
}

// Meshes shared by everything one build makes.
struct MeshSet {
    // When false, no meshes are created, but the car models are still generated because collider
    // sizes, wheel positions and seat positions come from them.
    bool on = true;
    std::shared_ptr<rv::Material> lit = Lit();
    std::map<int, std::shared_ptr<rv::Mesh>> road;  // 0 one-way, 1 two-way
    std::shared_ptr<rv::Mesh> barrierL, barrierR, tunnel, coin, magnet, cone, barrel, roadBarrier, marker;
    struct Car {
        content::CarModel model;
        std::shared_ptr<rv::Mesh> body, details, wheel;
    };
    // Filled on first use, keyed by body type here and by car index below. A std::map keeps its
    // entries in place when others are added, so the references handed out by Traffic() and
    // Player() stay valid as long as the set does.
    std::map<int, Car> traffic;
    std::map<int, Car> player;

    // Returns the cached entry, or generates the model once and stores it. Later templates with
    // the same body share the same three mesh pointers.
    const Car& Traffic(TrafficBody b) {
        auto it = traffic.find(static_cast<int>(b));
        if (it != traffic.end()) return it->second;
        Car c;
        c.model = CarMeshes::TrafficCar(b);
        if (on) {
            c.body = rv::Mesh::Create(c.model.body, c.model.name + "_Body");
            c.details = rv::Mesh::Create(c.model.details, c.model.name + "_Details");
            c.wheel = rv::Mesh::Create(c.model.wheel, c.model.name + "_Wheel");
        }
        return traffic.emplace(static_cast<int>(b), std::move(c)).first->second;
    }
    // Same caching as Traffic(), but for player cars. In a full scene it runs when a player prefab
    // is called, which can be after Build() has returned.
    const Car& Player(int i) {
        auto it = player.find(i);
        if (it != player.end()) return it->second;
        Car c;
        c.model = CarMeshes::PlayerCar(i);
        if (on) {
            c.body = rv::Mesh::Create(c.model.body, c.model.name + "_Body");
            c.details = rv::Mesh::Create(c.model.details, c.model.name + "_Details");
            c.wheel = rv::Mesh::Create(c.model.wheel, c.model.name + "_Wheel");
        }
        return player.emplace(i, std::move(c)).first->second;
    }
};

// The box is centred on the origin and nothing is cached, so each call creates another mesh.
std::shared_ptr<rv::Mesh> BoxMesh(const glm::vec3& size, const glm::vec4& color, const char* name) {
    rv::MeshBuilder b;
    b.AddBox(glm::vec3(0.0f), size, color);
    return rv::Mesh::Create(b.ToMeshData(), name);
}

// --- Road -------------------------------------------------------------------------------

GameObject* TriggerBox(const std::string& name, Transform* parent, const glm::vec3& at, const glm::vec3& size,
                       const std::string& tag) {
    // The position is local to the parent and the box is centred on it, so callers pass half the
    // height as y to stand the trigger on the road.
    GameObject* g = GameObject::Create(name, parent);
    g->SetTag(tag);
    g->transform()->SetLocalPosition(at);
    auto* c = g->AddComponent<rv::BoxCollider>();
    c->SetSize(size);
    c->SetIsTrigger(true);
    return g;
}

// A piece's origin is the middle of its starting edge and it reaches L units forward. Barriers,
// triggers, pickups and obstacles are all children placed in local space, so moving the piece
// moves its whole content.
GameObject* BuildRoadPiece(int index, bool twoWay, bool tunnel, const TrafficTuning& tune, MeshSet& m,
                           Transform* parent) {
    const float L = RoadMeshes::Length;
    GameObject* p = GameObject::Create("RoadPiece_" + std::to_string(index), parent);
    p->SetTag("Road");
    // Starts one piece behind the origin: piece 0 covers -L to 0, piece 1 covers 0 to L, piece 2
    // covers L to 2L. The road therefore already extends behind the player's start.
    p->transform()->SetLocalPosition({0.0f, 0.0f, static_cast<float>(index - 1) * L});
    if (m.on) AddMesh(p, m.road[twoWay ? 1 : 0], m.lit);
    auto* ground = p->AddComponent<rv::BoxCollider>();
    // The slab is 1 unit thick with its centre at -0.5, which puts its top face at y = 0, the
    // height everything else on the piece is measured from. It reaches 1 unit past BarrierX on
    // either side.
    ground->SetSize({2.0f * RoadMeshes::BarrierX + 2.0f, 1.0f, L});
    ground->SetCenter({0.0f, -0.5f, L * 0.5f});
    for (bool left : {true, false}) {
        GameObject* b = GameObject::Create(left ? "LeftBarrier" : "RightBarrier", p->transform());
        b->SetTag(left ? "LeftBarrier" : "RightBarrier");
        if (m.on) AddMesh(b, left ? m.barrierL : m.barrierR, m.lit);
        auto* bc = b->AddComponent<rv::BoxCollider>();
        // The collider is set on every build, so a build without meshes still has solid barriers.
        bc->SetCenter(RoadMeshes::BarrierColliderCenter(left));
        bc->SetSize(RoadMeshes::BarrierColliderSize());
    }
    // The advance trigger across the road at the piece's start.
    GameObject* trig = TriggerBox("RoadTrigger", p->transform(), {0.0f, 2.0f, 1.0f},
                                  {2.0f * RoadMeshes::KerbHalfWidth, 4.0f, 2.0f}, "Untagged");
    // The trigger box spans 0 to 2 units into the piece and 0 to 4 units up. Its component also
    // receives the piece's coins below, so it must exist before the coin loop.
    auto* tec = trig->AddComponent<TriggerEnterCar>();

    // A row of coins in one lane, the lane changing from piece to piece.
    const float laneX = RoadMeshes::LaneX[static_cast<size_t>((index * 3 + 1) % RoadMeshes::LaneCount)];
    // With four lanes, (index * 3 + 1) % 4 puts the rows of pieces 0, 1, 2 and 3 in lanes 1, 0, 3
    // and 2. A count of zero makes no coins and leaves the trigger's coin list empty.
    for (int c = 0; c < tune.coinsPerPiece; ++c) {
        GameObject* coin = GameObject::Create("Coin_" + std::to_string(c), p->transform());
        coin->SetTag("coin");
        // Coins stand at 12, 17, 22 and so on. Nothing limits the row to the piece: ten coins end
        // at 12 + 9 * 5 = 57, so the count has to be chosen with the piece length in mind.
        coin->transform()->SetLocalPosition({laneX, kCoinHeight, 12.0f + static_cast<float>(c) * 5.0f});
        if (m.on) AddMesh(coin, m.coin, m.lit);
        auto* sc = coin->AddComponent<rv::SphereCollider>();
        sc->SetRadius(0.6f);
        sc->SetIsTrigger(true);
        coin->AddComponent<CoinsMovment>();
        // Hands the coin to the piece's own trigger, so each trigger knows just the coins of its
        // piece.
        tec->coinMove.push_back(coin);
    }
    // The test for a positive value comes first because a modulo by zero is undefined; zero
    // therefore switches magnets off. With magnetEvery at 4, pieces 3, 7 and 11 get one.
    if (tune.magnetEvery > 0 && index % tune.magnetEvery == tune.magnetEvery - 1) {
        GameObject* mg = GameObject::Create("MagnetPickup", p->transform());
        mg->SetTag("Magnet");
        // With four lanes the magnet never lands in the coin row's lane, since index * 3 + 1 and
        // index + 2 differ by an odd number. Piece 3 has its coins in lane 2 and its magnet in
        // lane 1.
        const float x = RoadMeshes::LaneX[static_cast<size_t>((index + 2) % RoadMeshes::LaneCount)];
        mg->transform()->SetLocalPosition({x, kCoinHeight, L * 0.7f});
        if (m.on) AddMesh(mg, m.magnet, m.lit);
        auto* sc = mg->AddComponent<rv::SphereCollider>();
        sc->SetRadius(0.8f);
        sc->SetIsTrigger(true);
    }
    // Zero or less means no obstacles. With a value of 3, pieces 2, 5 and 8 get one.
    if (tune.obstacleEvery > 0 && index % tune.obstacleEvery == tune.obstacleEvery - 1) {
        // On the hard shoulder: only a car that leaves the carriageway meets it.
        const bool left = (index / tune.obstacleEvery) % 2 == 0;
        // The side alternates from one obstacle to the next: with obstacleEvery at 3, the integer
        // division gives 0, 1 and 2 for pieces 2, 5 and 8, hence left, right, left.
        GameObject* ob = GameObject::Create("Obstacle", p->transform());
        ob->SetTag("Hardle");
        // The centre is 0.8 outside the carriageway edge and the box is 0.8 wide, so 0.4 units
        // stay clear between the edge and the obstacle.
        ob->transform()->SetLocalPosition({(left ? -1.0f : 1.0f) * (RoadMeshes::CarriagewayHalfWidth + 0.8f), 0.0f, L * 0.4f});
        if (m.on) AddMesh(ob, (index % 3 == 0) ? m.barrel : m.cone, m.lit);
        auto* bc = ob->AddComponent<rv::BoxCollider>();
        bc->SetSize({0.8f, 1.0f, 0.8f});
        // Lifts the 1-unit-high box by half its height so that it stands on the road instead of
        // sinking into it.
        bc->SetCenter({0.0f, 0.5f, 0.0f});
    }
    // The tunnel's triggers are built even without meshes, so code that reacts to their tags works
    // in a meshless build too.
    if (tunnel) {
        GameObject* t = GameObject::Create("Tunnel", p->transform());
        if (m.on) AddMesh(t, m.tunnel, m.lit);
        // Both triggers are as wide as the kerbs and as high as the tunnel. Being 1 unit deep and
        // centred 0.5 in from the ends, they cover 0 to 1 and L - 1 to L, so neither reaches into
        // the neighbouring piece.
        const glm::vec3 size{2.0f * RoadMeshes::KerbHalfWidth, RoadMeshes::TunnelHeight, 1.0f};
        TriggerBox("TunnelStart", t->transform(), {0.0f, size.y * 0.5f, 0.5f}, size, "TunnelStart");
        TriggerBox("TunnelEnd", t->transform(), {0.0f, size.y * 0.5f, L - 0.5f}, size, "TunnelEnd");
    }
    return p;
}

// --- Traffic cars -----------------------------------------------------------------------

std::vector<glm::vec4> Palette(const TrafficTuning& tune) {
    // Tuned paints replace the built-in ones entirely; the two lists are never mixed.
    if (!tune.paints.empty()) return tune.paints;
    std::vector<glm::vec4> p;
    for (int i = 0; i < CarMeshes::TrafficPaintCount(); ++i) p.push_back(CarMeshes::TrafficPaint(i));
    return p;
}

// A traffic car template: root with the body on a child "Body" (the part contacts see, so
// a crash moves the car root, the collider's parent), wheels, and its own paint.
rv::Prefab TrafficCarPrefab(const TrafficTuning::Entry& e, bool oneWayController, bool oncoming, MeshSet& m,
                            const std::vector<glm::vec4>& palette, std::shared_ptr<int> serial) {
    // The lambda below captures this by value, so it takes a copy of the model data and the mesh
    // pointers. The prefab can then be called after the mesh set is gone.
    const MeshSet::Car& car = m.Traffic(e.body);
    const bool meshes = m.on;
    auto lit = m.lit;
    const std::string bodyName = TrafficTuning::BodyName(e.body);
    const float speed = e.speed;
    // Trucks and buses are not knocked away by the shield: they cost a hit point.
    const bool knockable = e.body != TrafficBody::Truck && e.body != TrafficBody::Bus;
    // Each call builds one complete, separate car. The captures are values except for serial,
    // whose counter is shared by the prefabs of all pools.
    return [car, meshes, lit, bodyName, speed, knockable, oneWayController, oncoming, palette, serial]() {
        // Read when a car is built, not when the template is made. It is applied at the very end,
        // once the body, wheels and arrow exist, because a recursive call reaches only the
        // children present at that time. A negative index skips the step.
        const int trafficLayer = HWY_Properties::Get().TrafficLayer();
        // The counter rises across all templates, so no two cars from one build share a name, even
        // if they have the same body type.
        GameObject* root = GameObject::Create(bodyName + "_" + std::to_string((*serial)++));
        // Oncoming cars wait in lane 0 turned by 180 degrees, the others in lane 3 facing along
        // the road.
        root->transform()->SetPositionAndRotation({RoadMeshes::LaneX[oncoming ? 0 : 3], kTrafficLift, kParkedZ},
                                                  rv::Transform::Euler({0.0f, oncoming ? 180.0f : 0.0f, 0.0f}));
        auto* rb = root->AddComponent<rv::Rigidbody>();
        rb->SetMass(1200.0f);
        // Without gravity the car keeps its small lift above the road. With it, the body would
        // drop until the collider met something.
        rb->SetUseGravity(false);
        GameObject* body = GameObject::Create("Body", root->transform());
        // The tag goes on the child that holds the collider, not on the root, so code that checks
        // it has to look at the object that was hit.
        if (knockable) body->SetTag("Traffic");
        auto* box = body->AddComponent<rv::BoxCollider>();
        box->SetSize(car.model.colliderSize);
        box->SetCenter(car.model.colliderCenter);
        // Made inside the lambda because it must be a new material for each call; created outside,
        // one repaint would recolour all copies. The first palette entry is the starting colour,
        // with white for an empty palette.
        auto paint = rv::Material::Create(rv::ShaderKind::Lit, palette.empty() ? glm::vec4(1.0f) : palette[0], "TrafficPaint");
        if (meshes) {
            AddMesh(body, car.body, paint);
            GameObject* d = GameObject::Create("Details", body->transform());
            AddMesh(d, car.details, lit);
        }
        std::vector<rv::Handle<GameObject>> wheels;
        // The model must supply at least four wheel positions, since the index is not checked. The
        // wheel objects are created without meshes too, so the controller's wheel list has four
        // entries in either build.
        for (int w = 0; w < 4; ++w) {
            GameObject* wheel = GameObject::Create("Wheel_" + std::to_string(w), root->transform());
            wheel->transform()->SetLocalPosition(car.model.wheelPositions[static_cast<size_t>(w)]);
            if (meshes) AddMesh(wheel, car.wheel, lit);
            wheels.push_back(wheel);
        }
        // Held as the base type so that the settings both controllers share are written once,
        // after the branch.
        HWY_TrafficCarBase* ctrl = nullptr;
        if (oneWayController) {
            auto* c = root->AddComponent<HWY_TrafficCarController>();
            GameObject* arrow = GameObject::Create("arrowCrash", root->transform());
            // Placed 0.6 units above the model's height, so it clears low and tall bodies alike.
            arrow->transform()->SetLocalPosition({0.0f, car.model.size.y + 0.6f, 0.0f});
            if (meshes) {
                rv::MeshBuilder b;
                b.AddCone({0.0f, 0.0f, 0.0f}, 0.35f, -0.7f, 8, rv::MeshBuilder::Hex(0xE53935));
                AddMesh(arrow, rv::Mesh::Create(b.ToMeshData(), "CrashArrow"), lit);
            }
            // Hidden from the start; the controller gets the pointer on the next line and can show
            // it later.
            arrow->SetActive(false);
            c->arrowCrash = arrow;
            ctrl = c;
        } else {
            // This controller gets no crash arrow, so only cars built for the one-way controller
            // can show one.
            ctrl = root->AddComponent<HWY_TrafficCarTwoController>();
        }
        ctrl->maximumSpeed = speed;
        // Must match the height given to the root above.
        ctrl->lastYPosition = kTrafficLift;
        ctrl->debugThisVal = true;  // a hit car rolls to a stop and stays there
        ctrl->wheelModels = wheels;
        // The controller gets this car's own material together with the full palette, which is
        // what it needs to choose another colour without touching other cars.
        ctrl->materialCAr = paint;
        ctrl->carColor = palette;
        ctrl->engineSound = game::GameSounds::Get("EngineLoop");
        ctrl->bodyCollider = box;
        // The one-way controller keeps the template's layers, so the template sets them.
        if (trafficLayer >= 0) root->SetLayerRecursively(trafficLayer);
        return root;
    };
}

// Adds one empty marker per lane at the lane's x, in the order given. Each number must be a valid
// index into LaneX. As children of the pool object, the markers move with it and are switched on
// and off with it.
void AddLines(HWY_TrafficPoolBase* pool, std::initializer_list<int> lanes) {
    for (int l : lanes) {
        GameObject* g = GameObject::Create("Line_" + std::to_string(l), pool->transform());
        g->transform()->SetLocalPosition({RoadMeshes::LaneX[static_cast<size_t>(l)], 0.0f, 0.0f});
        pool->lines.push_back(g);
    }
}

// Registers recipes and copy counts only; no car is built here. Entries of the same body type
// still get separate prefabs, as their speed and count may differ.
void AddCars(HWY_TrafficPoolBase* pool, const std::vector<TrafficTuning::Entry>& entries, bool oneWayController,
             bool oncoming, MeshSet& m, const std::vector<glm::vec4>& palette, const std::shared_ptr<int>& serial) {
    for (const auto& e : entries)
        pool->trafficCars.push_back({TrafficCarPrefab(e, oneWayController, oncoming, m, palette, serial), e.count});
}

// --- Weather ----------------------------------------------------------------------------

rv::Prefab WeatherPrefab(bool rain) {
    return [rain]() {
        GameObject* g = GameObject::Create(rain ? "Rain" : "Snow");
        // Tilting by 90 degrees lays the emitter box flat: 40 units across the road, 80 along it
        // and 1 thick, 14 units up.
        g->transform()->SetPositionAndRotation({0.0f, 14.0f, 30.0f}, rv::Transform::Euler({90.0f, 0.0f, 0.0f}));
        auto* ps = g->AddComponent<rv::ParticleSystem>();
        ps->shape = rv::ParticleShape::Box;
        ps->boxSize = {40.0f, 80.0f, 1.0f};
        ps->rateOverTime = rain ? 600.0f : 250.0f;
        // Rain has at most about 600 * 0.9 = 540 drops alive, well below its cap. Snow lives
        // longer, about 250 * 6 = 1500 flakes on average, so there the cap of 1200 sets the
        // density.
        ps->maxParticles = rain ? 1500 : 1200;
        ps->startSpeed = rain ? glm::vec2(18.0f, 22.0f) : glm::vec2(1.5f, 3.0f);
        // Lifetime and speed belong together: the slowest, shortest-lived raindrop covers 18 * 0.8
        // = 14.4 units, just over the 14 units down to the road. Shortening either would end the
        // rain in mid-air.
        ps->startLifetime = rain ? glm::vec2(0.8f, 0.9f) : glm::vec2(5.0f, 7.0f);
        ps->startSize = rain ? glm::vec2(0.05f, 0.06f) : glm::vec2(0.08f, 0.14f);
        ps->startColor = rain ? glm::vec4(0.75f, 0.8f, 0.9f, 0.6f) : glm::vec4(1.0f, 1.0f, 1.0f, 0.9f);
        if (rain) ps->stretch = {0.1f, 3.0f};
        auto* follow = g->AddComponent<SnowFollow>();
        // Runs when the weather is created, so the handler's current player car is the one
        // followed. Weather created before that car exists gets no target from here, and a car
        // assigned later is not picked up by this line.
        if (HWY_GameplayHandler* h = HWY_GameplayHandler::Instance()) follow->targetGo = h->newPlayerVehicle;
        return g;
    };
}

// --- Player cars ------------------------------------------------------------------------

GameObject* Part(const std::string& name, Transform* parent, const glm::vec3& at) {
    // The position is local to the parent; for the player's parts that is the car's root, so y = 0
    // is the chassis centre and not the ground.
    GameObject* g = GameObject::Create(name, parent);
    g->transform()->SetLocalPosition(at);
    return g;
}

// Emits nothing on its own: it does not play on awake, does not loop and has a rate of zero. Each
// time it is played it gives a single burst of 24 particles.
rv::ParticleSystem* Burst(const std::string& name, Transform* parent, const glm::vec3& at, const glm::vec4& color) {
    GameObject* g = Part(name, parent, at);
    auto* ps = g->AddComponent<rv::ParticleSystem>();
    ps->playOnAwake = false;
    ps->looping = false;
    ps->duration = 0.5f;
    ps->rateOverTime = 0.0f;
    ps->bursts.push_back({0.0f, 24});
    ps->startColor = color;
    ps->startSpeed = {2.0f, 5.0f};
    ps->startLifetime = {0.3f, 0.6f};
    ps->coneAngle = 60.0f;
    return ps;
}

// The vehicle kit makes the drivable car first, then this adds the two views, effects, magnets and
// the player handler as children and components. With meshes off the same objects are still
// created, just without renderers, so the handler's references are filled either way.
GameObject* BuildPlayerCarNow(int index, bool meshes, bool autopilot, MeshSet& m) {
    const auto& tuning = rv::vehicle::CarTuningCatalog::Shared().PlayerCar(index);
    rv::vehicle::CarBuildOptions o;
    o.tuning = tuning;
    o.name = "PlayerCar";
    o.tag = "Player";
    // Same lane, height and distance as the spawn point in Build(); change them together.
    o.position = {RoadMeshes::LaneX[2], 1.0f, kPlayerStartZ};
    o.meshes = false;  // the garage model below replaces the kit's box body
    // Keyboard input is off under autopilot so that two sources do not steer the same car.
    o.keyboardInput = !autopilot;
    GameObject* car = rv::vehicle::CarBuilder::MakePrefab(o)();
    Transform* ct = car->transform();
    // With a body height of 1.2 this is -0.6. Parts that belong to the model add it to their own
    // height, because the model is measured from the ground and the car's root is not.
    const float groundY = -tuning.bodyHeight * 0.5f;  // the model stands on the chassis floor line
    const MeshSet::Car& model = m.Player(index);

    GameObject* third = Part("thirdPersonView", ct, {0.0f, groundY, 0.0f});
    GameObject* first = Part("firstPersonView", ct, {0.0f, groundY, 0.0f});
    GameObject* hand = Part("driverHand", ct, model.model.driverSeat + glm::vec3(0.0f, groundY - 0.3f, 0.45f));
    GameObject* cam = Part("firstPersonCam", ct, model.model.driverSeat + glm::vec3(0.0f, groundY, 0.0f));
    // Sits 0.02 behind the rear end of the model. The plate is 0.02 thick, so its near face stays
    // 0.01 clear of the bodywork and the two surfaces do not flicker.
    GameObject* plate = Part("numberPlate", ct, {0.0f, groundY + 0.45f, -model.model.size.z * 0.5f - 0.02f});
    if (meshes) {
        // A material of its own for each car, coloured from the tuning; the details keep the
        // shared one.
        AddMesh(third, model.body, Lit(rv::MeshBuilder::Hex(tuning.color), "PlayerPaint"));
        GameObject* d = Part("Details", third->transform(), glm::vec3(0.0f));
        AddMesh(d, model.details, m.lit);
        // Cockpit view: a dashboard and the driver's hands on the wheel.
        AddMesh(first, BoxMesh({model.model.size.x * 0.9f, 0.25f, 0.5f}, rv::MeshBuilder::Hex(0x2B2B30), "Dashboard"), m.lit);
        first->transform()->SetLocalPosition(model.model.driverSeat + glm::vec3(0.0f, groundY - 0.45f, 0.8f));
        // The line above also copies the seat's sideways offset. This one sets x back to zero and
        // keeps y and z, so the dashboard is centred on the car while the hand and camera stay in
        // front of the seat.
        first->transform()->SetLocalPosition({0.0f, first->transform()->localPosition().y, first->transform()->localPosition().z});
        AddMesh(hand, BoxMesh({0.38f, 0.08f, 0.12f}, rv::MeshBuilder::Hex(0xC68642), "DriverHand"), m.lit);
        AddMesh(plate, BoxMesh({0.5f, 0.12f, 0.02f}, rv::MeshBuilder::Hex(0xF5F5F5), "NumberPlate"), m.lit);
        // The kit creates the wheels under these names. A name that is not found is passed over,
        // leaving that wheel without a mesh.
        for (const char* w : {"Wheel_FL", "Wheel_FR", "Wheel_RL", "Wheel_RR"})
            if (Transform* wt = ct->Find(w)) AddMesh(wt->gameObject(), model.wheel, m.lit);
    }
    GameObject* close = Part("closeCallGo", ct, {0.0f, 0.0f, 0.0f});
    auto* coinFx = Burst("coinsPickup_Particle_Go", ct, {0.0f, 0.5f, 0.5f}, rv::MeshBuilder::Hex(0xFFD54F));
    auto* hitFx = Burst("HitEffect", ct, {0.0f, 0.3f, 2.0f}, rv::MeshBuilder::Hex(0xFF7043));
    // Unlike the bursts, sparks flow steadily at 80 per second while their object is active, so
    // they are started and stopped by switching the object.
    auto spark = [&](const char* name, float x) {
        GameObject* g = Part(name, ct, {x, -0.2f, 0.8f});
        auto* ps = g->AddComponent<rv::ParticleSystem>();
        ps->rateOverTime = 80.0f;
        ps->startColor = rv::MeshBuilder::Hex(0xFFC107);
        ps->startSpeed = {2.0f, 4.0f};
        ps->startLifetime = {0.15f, 0.3f};
        ps->startSize = {0.05f, 0.08f};
        g->SetActive(false);
        return g;
    };
    // Half the body width puts each emitter on the car's flank: a width of 1.8 gives -0.9 and 0.9.
    GameObject* sparkL = spark("sparkEffectLeft", -tuning.bodyWidth * 0.5f);
    GameObject* sparkR = spark("sparkEffectRight", tuning.bodyWidth * 0.5f);
    // Both magnets are identical except for their name. The trigger reaches 7 units around the
    // car's centre and is inactive until its object is switched on.
    auto magnet = [&](const char* name) {
        GameObject* g = Part(name, ct, {0.0f, 0.0f, 0.0f});
        auto* sc = g->AddComponent<rv::SphereCollider>();
        sc->SetRadius(7.0f);
        sc->SetIsTrigger(true);
        g->AddComponent<Magnet>();
        if (meshes) {
            rv::MeshBuilder b;
            b.AddSphere(glm::vec3(0.0f, 1.6f, 0.0f), 0.25f, 1, rv::MeshBuilder::Hex(0xE53935));
            AddMesh(g, rv::Mesh::Create(b.ToMeshData(), "MagnetBadge"), m.lit);
        }
        g->SetActive(false);
        return g;
    };
    GameObject* magnetFirst = magnet("magnetGo");
    GameObject* magnetThird = magnet("magnetGoThirdPerson");

    // Added after all the parts so that each reference can be set at once to an object that
    // already exists.
    auto* h = car->AddComponent<HWY_PlayerHandler>();
    h->closeCallGo = close;
    h->coinsPickup_Particle_Go = coinFx;
    h->HitEffect = hitFx;
    h->magnetGo = magnetFirst;
    h->magnetGoThirdPerson = magnetThird;
    h->sparkEffectLeft = sparkL;
    h->sparkEffectRight = sparkR;
    h->firstPersonCam = cam;
    h->firstPersonView = first;
    h->driverHand = hand;
    h->thirdPersonView = third;
    h->numberPlate = plate;
    // Present but switched off, so the car does not start out blinking.
    car->AddComponent<GoBLinkerCar>()->SetEnabled(false);
    // The driving aids attach to the kit's controller, so a car without one goes without them.
    if (auto* cc = car->GetComponent<rv::vehicle::CarController>()) HWY_DrivingAids::Install(*cc);
    if (autopilot) car->AddComponent<HWY_Autopilot>();
    return car;
}

// --- HUD --------------------------------------------------------------------------------

GameObject* UiBox(const std::string& name, Transform* parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size) {
    GameObject* g = rv::ui::RectTransform::CreateUiObject(name, parent);
    rv::ui::RectTransform::Of(g)->SetBox(anchor, pos, size);
    return g;
}

rv::ui::Text* UiText(GameObject* g, const std::string& s, int size) {
    // Text never takes pointer hits, so a caption lying over a button does not block the click
    // meant for it.
    auto* t = g->AddComponent<rv::ui::Text>();
    t->text = s;
    t->fontSize = size;
    t->alignment = rv::ui::TextAnchor::MiddleCenter;
    t->fontStyle = rv::ui::FontStyle::Bold;
    t->outline = true;
    t->raycastTarget = false;
    return t;
}

// A round HUD button: the skin's disc with an icon when the art is installed, else a dark
// square with the caption.
template <class F>
GameObject* UiButton(const std::string& name, Transform* parent, glm::vec2 anchor, glm::vec2 pos, const std::string& caption,
                     const std::string& icon, F onClick) {
    const glm::vec2 size{80.0f, 80.0f};
    GameObject* g = UiBox(name, parent, anchor, pos, size);
    auto* img = g->AddComponent<rv::ui::Image>();
    const rv::ui::Sprite* disc = rv::ui::Sprite::Find("UI_Round");
    const rv::ui::Sprite* glyph = rv::ui::Sprite::Find(icon);
    // The fallback square is slightly more see-through than the disc, 0.75 against 0.85.
    img->color = disc ? glm::vec4{0.1f, 0.12f, 0.16f, 0.85f} : glm::vec4{0.1f, 0.12f, 0.16f, 0.75f};
    if (disc) img->SetSprite(disc);
    auto* b = g->AddComponent<rv::ui::Button>();
    b->targetGraphic = img;
    b->onClick.AddListener(onClick);
    // The icon needs both sprites. If either is missing the caption is written instead, so the
    // button is labelled in every case.
    if (glyph && disc) {
        // 0.55 of the 80-unit button gives a 44-unit icon, which leaves a rim of the disc visible.
        auto* iconImg = UiBox("Icon", g->transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, size * 0.55f)->AddComponent<rv::ui::Image>();
        iconImg->SetSprite(glyph);
        iconImg->preserveAspect = true;
        iconImg->raycastTarget = false;
    } else {
        UiText(UiBox("Text", g->transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, size), caption, 20);
    }
    return g;
}

// Creates the score flash, the menu handler and two buttons, and records them in o. A HUD and a
// dimmer are looked up on the canvas, so they must be there before this runs to be used.
void BuildHud(rv::ui::Canvas* canvas, TrafficSceneObjects& o) {
    Transform* root = canvas->transform();
    o.viewportGO = UiBox("HWY_Viewport", root, {0.5f, 0.5f}, {0.0f, 120.0f}, {400.0f, 90.0f});
    GameObject* flash = UiBox("FlashText", o.viewportGO->transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 90.0f});
    // Starts as a single space, so nothing is visible before the first score is shown.
    auto* text = UiText(flash, " ", 56);
    text->color = {1.0f, 0.85f, 0.2f, 1.0f};
    auto* anim = flash->AddComponent<rv::Animation>();
    rv::AnimationClip clip;
    clip.name = "ScoreFlash";
    // Over 0.9 seconds the text rises 80 units while it fades out: halfway, at 0.45 seconds, it is
    // 40 units up and half transparent.
    clip.position[1] = rv::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.9f, 80.0f);
    clip.alpha = rv::AnimationCurve::Linear(0.0f, 1.0f, 0.9f, 0.0f);
    anim->AddClip(clip);
    // Must equal the name of the clip added above, as the default clip is chosen by name.
    anim->clip = "ScoreFlash";
    anim->playAutomatically = false;
    o.viewport = o.viewportGO->AddComponent<HWY_Viewport>();
    o.viewport->text = text;
    o.viewport->anim = anim;

    o.menuHandlerGO = GameObject::Create("HWY_MenuHandlerGameplay");
    o.menuHandler = o.menuHandlerGO->AddComponent<HWY_MenuHandlerGameplay>();
    o.menuHandler->gameplayCanvas = canvas->gameObject();
    // The button callbacks capture this handle rather than a raw pointer and test it before use,
    // so a click after the menu handler has gone does nothing.
    rv::Handle<HWY_MenuHandlerGameplay> menu = o.menuHandler;
    // Under the pause button, clear of the clock, the score and the camera button. They are
    // part of the HUD, so they draw under the panels and are dimmed with it (HudDimmer).
    Transform* hud = root->Find("HUD");
    // The fallback also serves as a mark: hud == root further down means that no driving HUD was
    // found.
    if (!hud) hud = root;
    o.resetButton = UiButton("Btn_ResetCar", hud, {0.0f, 1.0f}, {64.0f, -170.0f}, "Reset", "UI_Retry", [menu] {
        if (menu) menu->ResetCar();
    });
    // The buttons are 92 units apart and 80 high, which leaves a gap of 12 between them.
    o.muteButton = UiButton("Btn_Mute", hud, {0.0f, 1.0f}, {64.0f, -262.0f}, "Mute", "UI_SoundOn", [menu] {
        if (menu) menu->EnableSound();
    });
    // The "Icon" child exists only if the button found its art. With a text caption there is no
    // image to swap and muteIcon is left unset.
    if (Transform* icon = o.muteButton->transform()->Find("Icon"))
        o.menuHandler->muteIcon = icon->gameObject()->GetComponent<rv::ui::Image>();
    o.menuHandler->soundOnSprite = rv::ui::Sprite::Find("UI_SoundOn");
    o.menuHandler->soundOffSprite = rv::ui::Sprite::Find("UI_SoundOff");
    // Without a driving HUD to sit in, the buttons are dimmed on their own.
    if (auto* dimmer = canvas->gameObject()->GetComponent<HudDimmer>(); dimmer && hud == root) {
        dimmer->AddControl(o.resetButton);
        dimmer->AddControl(o.muteButton);
    }
}
}  // namespace

int TrafficSceneBuilder::PlayerCarCount() { return CarMeshes::PlayerCarCount(); }

// Uses a mesh set of its own, so cars made by separate calls share no meshes, unlike the player
// prefabs of one Build().
GameObject* TrafficSceneBuilder::BuildPlayerCar(int index, bool meshes, bool autopilot) {
    MeshSet m;
    m.on = meshes;
    return BuildPlayerCarNow(index, meshes, autopilot, m);
}

// Builds in order of dependence: shared meshes, handler object, spawn point, road, traffic pools,
// then the handler component with references to all of them, and last the HUD. Road and pool
// objects are created right away, while cars and weather are stored as prefabs to be called later.
TrafficSceneObjects TrafficSceneBuilder::Build(const TrafficSceneOptions& opt) {
    TrafficSceneObjects o;
    const HWY_Properties& props = HWY_Properties::Get();
    const TrafficTuning& tune = TrafficTuning::Get();
    // Look-ahead volumes only need to see traffic cars.
    if (const int vol = props.TrafficVolumeLayer(); vol >= 0) {
        // Excludes layer 0 and then the volumes themselves from contact with the volumes. Without
        // a volume layer, shown by a negative index, no collision rule is changed.
        rv::Physics::IgnoreLayerCollision(vol, 0);
        rv::Physics::IgnoreLayerCollision(vol, vol);
    }
    // Shared ownership is needed because the player prefabs below keep the set after this function
    // returns. The road and traffic builders only borrow it during the call.
    auto m = std::make_shared<MeshSet>();
    m->on = opt.meshes;
    const content::Location loc = opt.look.location;
    if (m->on) {
        // Both road versions are created whatever the mode; each piece then picks one by key.
        m->road[0] = rv::Mesh::Create(RoadMeshes::RoadPiece(false, loc), "RoadPiece");
        m->road[1] = rv::Mesh::Create(RoadMeshes::RoadPiece(true, loc), "RoadPieceTwoWay");
        m->barrierL = rv::Mesh::Create(RoadMeshes::Barrier(true), "LeftBarrier");
        m->barrierR = rv::Mesh::Create(RoadMeshes::Barrier(false), "RightBarrier");
        m->tunnel = rv::Mesh::Create(RoadMeshes::Tunnel(loc), "Tunnel");
        m->coin = rv::Mesh::Create(content::PropMeshes::Coin(), "Coin");
        m->magnet = rv::Mesh::Create(content::PropMeshes::Magnet(), "Magnet");
        m->cone = rv::Mesh::Create(content::PropMeshes::TrafficCone(), "TrafficCone");
        m->barrel = rv::Mesh::Create(content::PropMeshes::Barrel(), "Barrel");
    }
    // Read once per build and used only to choose the road mesh. Changing the setting afterwards
    // does not alter pieces already built, so the scene has to be rebuilt.
    const bool twoWay = rv::Settings::GetInt("GameMode") == 1;

    // Handler with its rain loop.
    o.handlerGO = GameObject::Create("HWY_GameplayHandler");
    auto* rain = o.handlerGO->AddComponent<rv::AudioSource>();
    rain->clip = game::GameSounds::Get("Rain");
    rain->loop = true;
    // The loop stays silent until it is started through the handler's rainAudioSource.
    rain->playOnAwake = false;
    rain->volume = 0.6f;
    o.spawnPoint = GameObject::Create("spawnPoint");
    o.spawnPoint->transform()->SetPosition({RoadMeshes::LaneX[2], 1.0f, kPlayerStartZ});

    // Road.
    o.roadPoolGO = GameObject::Create("HWY_RoadPooling");
    o.roadPooling = o.roadPoolGO->AddComponent<HWY_RoadPooling>();
    // Must equal the spacing used in BuildRoadPiece(), or moved pieces would leave gaps or
    // overlap.
    o.roadPooling->pieceLength = RoadMeshes::Length;
    for (int i = 0; i < tune.roadPieces; ++i) {
        // With tunnelEvery at 5, pieces 4, 9 and 14 are tunnels. The look can turn tunnels off
        // whatever the tuning says, and zero does so without a division by zero.
        const bool tunnel = opt.look.tunnels && tune.tunnelEvery > 0 && i % tune.tunnelEvery == tune.tunnelEvery - 1;
        GameObject* piece = BuildRoadPiece(i, twoWay, tunnel, tune, *m, o.roadPoolGO->transform());
        o.roadPieces.push_back(piece);
        // Pieces are added in rising index, so the pool's list starts in the order in which they
        // lie along the road.
        o.roadPooling->roadPieces.push_back(piece);
        // Optional, and called last so that the decorator receives a complete piece already at its
        // starting place.
        if (opt.decoratePiece) opt.decoratePiece(piece, i);
    }

    // Traffic pools, inactive until the handler starts the run's one.
    const auto palette = Palette(tune);
    auto serial = std::make_shared<int>(0);
    o.OneWayTrafficPool = GameObject::Create("OneWayTrafficPool");
    o.oneWayPooling = o.OneWayTrafficPool->AddComponent<HWY_TrafficPooling>();
    // One-way traffic may use all four lanes. In the two-way scene these are split: 2 and 3 for
    // cars going the player's way, 0 and 1 for oncoming ones.
    AddLines(o.oneWayPooling, {0, 1, 2, 3});
    AddCars(o.oneWayPooling, tune.oneWay, true, false, *m, palette, serial);
    o.OneWayTrafficPool->SetActive(false);

    o.TwoWayTrafficPool = GameObject::Create("TwoWayTrafficPool");
    o.twoWayPooling = o.TwoWayTrafficPool->AddComponent<HWY_TrafficPooling>();
    AddLines(o.twoWayPooling, {2, 3});
    AddCars(o.twoWayPooling, tune.twoWaySameWay, true, false, *m, palette, serial);
    // A second pool on the same object as the same-way pool, so activating that one object starts
    // both directions together.
    o.twoWayPool = o.TwoWayTrafficPool->AddComponent<HWY_Pool>();
    AddLines(o.twoWayPool, {0, 1});
    // The flags select the other controller and the 180-degree turn, and so belong with lanes 0
    // and 1 above.
    AddCars(o.twoWayPool, tune.twoWayOncoming, false, true, *m, palette, serial);
    o.TwoWayTrafficPool->SetActive(false);

    // The handler's fields.
    HWY_GameplayHandler* h = o.handlerGO->AddComponent<HWY_GameplayHandler>();
    o.handler = h;
    h->_gameType = GameType::highwayMode;
    h->spawnPoint = o.spawnPoint;
    h->vehicleCamera = opt.chaseCamera;
    h->rainAudioSource = rain;
    h->OneWayTrafficPool = o.OneWayTrafficPool;
    h->TwoWayTrafficPool = o.TwoWayTrafficPool;
    // Either source is enough to turn the autopilot on. The value is fixed here and captured by
    // each player prefab.
    const bool meshes = opt.meshes, autopilot = opt.autopilot || HWY_Autopilot::enabledByCommandLine;
    // Prefab i builds catalog car i, so the list can be indexed by the selected car. Capturing m
    // keeps the mesh set alive for as long as a prefab exists and lets repeated builds of a car
    // reuse its meshes.
    for (int i = 0; i < PlayerCarCount(); ++i)
        h->playerCarsObj.push_back([i, meshes, autopilot, m] { return BuildPlayerCarNow(i, meshes, autopilot, *m); });
    h->rainGo = WeatherPrefab(true);
    h->snowGo = WeatherPrefab(false);

    // Without a canvas there is no score flash, menu handler or buttons, and the matching fields
    // of the result are not set here, so callers must check them before use.
    if (opt.canvas) BuildHud(opt.canvas, o);
    return o;
}
