// The traffic side of a highway scene, put together from its parts. Meshes are made once
// per build and shared by the road, the traffic and the player car templates.
#include "game/scenes/TrafficSceneBuilder.h"

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/catalog/PlayerCars.h"
#include "game/content/sound/GameSounds.h"
#include "game/core/GameMode.h"
#include "game/core/GamePrefs.h"
#include "game/driving/GhostRace.h"
#include "game/scenery/SnowFollow.h"
#include "game/scenes/HighwayMeshes.h"
#include "game/scenes/PlayerCarBuilder.h"
#include "game/traffic/Autopilot.h"
#include "game/traffic/HWY_GameplayHandler.h"
#include "game/traffic/HWY_Properties.h"
#include "game/traffic/HighwayTrafficSide.h"
#include "game/traffic/TrafficTuning.h"
#include "game/ui/UiKit.h"
#include "kits/vehicle/ChaseCamera.h"

namespace game {

using content::RoadMeshes;
using rv::GameObject;

namespace {
// Rain or snow falling around the player car.
rv::Prefab WeatherPrefab(bool rain) {
    // Returns a recipe, not an object: the body runs each time the prefab is called, with `rain`
    // copied into it because the argument is gone by then.
    return [rain]() {
        GameObject* g = GameObject::Create(rain ? "Rain" : "Snow");
        // The 90 degree pitch lays the thin emitter box flat, so its 80 unit side runs along the
        // road and its 1 unit side is the height.
        g->transform()->SetPositionAndRotation({0.0f, 14.0f, 30.0f},
                                               rv::Transform::Euler({90.0f, 0.0f, 0.0f}));
        auto* ps = g->AddComponent<rv::ParticleSystem>();
        ps->shape = rv::ParticleShape::Box;
        ps->boxSize = {40.0f, 80.0f, 1.0f};
        ps->rateOverTime = rain ? 600.0f : 250.0f;
        // Rain emits 600 a second for at most 0.9 s, about 540 drops alive, well under its cap.
        // Snow at 250 a second for 6 s on average would reach 1500, so its cap of 1200 is what
        // limits it.
        ps->maxParticles = rain ? 1500 : 1200;
        ps->startSpeed = rain ? glm::vec2(18.0f, 22.0f) : glm::vec2(1.5f, 3.0f);
        // By start speed alone a raindrop covers at least 18 * 0.8 = 14.4 units, enough to fall
        // from the emitter's height of 14 to the road. The slowest flakes cover 1.5 * 5 = 7.5 and
        // can vanish in the air.
        ps->startLifetime = rain ? glm::vec2(0.8f, 0.9f) : glm::vec2(5.0f, 7.0f);
        ps->startSize = rain ? glm::vec2(0.05f, 0.06f) : glm::vec2(0.08f, 0.14f);
        ps->startColor = rain ? glm::vec4(0.75f, 0.8f, 0.9f, 0.6f) : glm::vec4(1.0f, 1.0f, 1.0f, 0.9f);
        if (rain) ps->stretch = {0.1f, 3.0f};
        auto* follow = g->AddComponent<SnowFollow>();
        // Looked up when the weather is spawned, not when the prefab is made, so it takes the
        // vehicle the handler holds at that moment. Without a handler the target stays unset.
        if (HWY_GameplayHandler* h = HWY_GameplayHandler::Instance()) follow->targetGo = h->newPlayerVehicle;
        return g;
    };
}
}  // namespace

int TrafficSceneBuilder::PlayerCarCount() { return PlayerCarBuilder::Count(); }

// Uses a mesh set of its own that lasts only for this call, so a car built here shares nothing
// with the set that Build makes.
GameObject* TrafficSceneBuilder::BuildPlayerCar(int index, bool meshes, bool autopilot) {
    HighwayMeshes m;
    m.on = meshes;
    return PlayerCarBuilder::Build(index, autopilot, m);
}

// Builds in dependency order: the mesh set and its road meshes first, then the road and pools that
// draw on them, then the handler, whose fields point at the finished pools and spawn point.
TrafficSceneObjects TrafficSceneBuilder::Build(const TrafficSceneOptions& opt) {
    HighwayTrafficSide::Install();  // the run flow's services go to this highway
    TrafficSceneObjects o;
    const HWY_Properties& props = HWY_Properties::Get();
    const TrafficTuning& tune = TrafficTuning::Get();
    // Look-ahead volumes only need to see traffic cars.
    if (const int vol = props.TrafficVolumeLayer(); vol >= 0) {
        // A negative layer means there is none to set up, so both calls are skipped. Otherwise the
        // volumes ignore layer 0 and one another.
        rv::Physics::IgnoreLayerCollision(vol, 0);
        rv::Physics::IgnoreLayerCollision(vol, vol);
    }
    // Shared ownership matters here: the player car and ghost lambdas below keep a copy of this
    // pointer, so the meshes outlive this call for as long as a car can still be made from them.
    auto m = std::make_shared<HighwayMeshes>();
    m->on = opt.meshes;
    m->MakeRoad(opt.look.style);
    const bool twoWay = game_mode::IsTwoWay(GamePrefs::GameMode());

    // Handler with its rain loop.
    o.handlerGO = GameObject::Create("HWY_GameplayHandler");
    auto* rain = o.handlerGO->AddComponent<rv::AudioSource>();
    rain->clip = game::GameSounds::Get("Rain");
    rain->loop = true;
    // The loop stays silent after the scene loads; the handler gets the source below as
    // rainAudioSource.
    rain->playOnAwake = false;
    rain->volume = 0.6f;
    o.spawnPoint = GameObject::Create("spawnPoint");
    o.spawnPoint->transform()->SetPosition({RoadMeshes::LaneX[2], 1.0f, PlayerCarBuilder::kStartZ});

    o.road = HighwayRoadBuilder::Build(tune, twoWay, opt.look.tunnels, *m, opt.decoratePiece);
    o.pools = TrafficPoolBuilder::Build(tune, *m);

    // The handler's fields.
    HWY_GameplayHandler* h = o.handlerGO->AddComponent<HWY_GameplayHandler>();
    o.handler = h;
    h->_gameType = GameType::highwayMode;
    h->spawnPoint = o.spawnPoint;
    h->vehicleCamera = opt.chaseCamera;
    h->rainAudioSource = rain;
    h->OneWayTrafficPool = o.pools.OneWayTrafficPool;
    h->TwoWayTrafficPool = o.pools.TwoWayTrafficPool;
    // Either source is enough to turn the autopilot on; the option cannot switch off what the
    // command line asked for.
    const bool autopilot = opt.autopilot || Autopilot::enabledByCommandLine;
    // Each entry copies its own `i`, so the position in the list is the index of the car it
    // builds. A reference to `i` would dangle once the loop ends.
    for (int i = 0; i < PlayerCarCount(); ++i)
        h->playerCarsObj.push_back([i, autopilot, m] { return PlayerCarBuilder::Build(i, autopilot, *m); });
    // The best run's ghost: the garage body in its paint, see-through, drawn only.
    auto* ghost = GameObject::Create("GhostRace")->AddComponent<GhostRace>();
    ghost->makeGhostCar = [m](int car) {
        GameObject* g = GameObject::Create("GhostCar");
        // Without meshes the ghost is an empty object, so callers still get a valid pointer.
        if (!m->on) return g;
        const HighwayMeshes::Car& model = m->Player(car);
        GameObject* body = GameObject::Create("Body", g->transform());
        // Lowers the body by half its height, so the ghost's root sits at mid-body: a bodyHeight
        // of 1.2 gives an offset of -0.6. The details hang under the body and move with it.
        body->transform()->SetLocalPosition({0.0f, -PlayerCars::Tuning(car).bodyHeight * 0.5f, 0.0f});
        auto look =
            rv::Material::Create(rv::ShaderKind::Transparent, glm::vec4(0.75f, 0.85f, 1.0f, 0.4f), "Ghost");
        body->AddComponent<rv::MeshRenderer>(model.body, look);
        GameObject* details = GameObject::Create("Details", body->transform());
        details->AddComponent<rv::MeshRenderer>(model.details, look);
        return g;
    };
    h->rainGo = WeatherPrefab(true);
    h->snowGo = WeatherPrefab(false);

    // Without a canvas `o.hud` keeps its defaults, so check its members before use.
    if (opt.canvas) o.hud = HighwayHudBuilder::Build(UiKit(), opt.canvas);
    return o;
}

}  // namespace game
