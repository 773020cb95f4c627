// The proving ground. The road is a row of static boxes of road-piece size rather than one
// huge box: wheel rays on a very large box lose precision and can miss. Loose boxes sit in
// the lanes ahead so collisions, pushes and the benchmark have something to hit.
#include "kits/vehicle/VehicleTestTrack.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "kits/vehicle/CarBuilder.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/ChaseCamera.h"
#include "kits/vehicle/TrackVisuals.h"

namespace rv::vehicle {
namespace {

// The car is placed at z = 0, so this start leaves 50 m of road behind it.
constexpr float kRoadStartZ = -50.0f;
constexpr float kRoadThickness = 1.0f;
constexpr float kBarrierHeight = 1.0f;
constexpr float kBarrierWidth = 0.5f;

}  // namespace

// Does nothing without a current engine or when physics is already there, so repeated calls add no
// second system. Build calls it before creating its first collider.
void VehicleTestTrack::EnsurePhysics() {
    Engine* e = Engine::Current();
    if (!e || e->GetSystem<PhysicsSystem>()) return;
    e->AddSystem(std::make_unique<PhysicsSystem>());
    Log::Info("VehicleTestTrack: the host had no physics; added the physics system");
}

CarController* VehicleTestTrack::Build(const VehicleTestTrackOptions& in) {
    VehicleTestTrackOptions o = in;
    // The finite test comes first because std::clamp would let NaN through. A NaN or infinite
    // length becomes the default 3000, while a finite one such as -5 is raised to 10.
    o.length = std::isfinite(o.length) ? std::clamp(o.length, 10.0f, 100000.0f) : 3000.0f;
    o.roadWidth = std::isfinite(o.roadWidth) ? std::clamp(o.roadWidth, 4.0f, 60.0f) : 14.0f;
    o.pieceLength = std::isfinite(o.pieceLength) ? std::clamp(o.pieceLength, 5.0f, 200.0f) : 60.0f;
    o.boxes = std::clamp(o.boxes, 0, 10000);
    EnsurePhysics();

    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun->AddComponent<Light>();

    // Road.
    GameObject* road = GameObject::Create("Road");
    // Rounds up to whole pieces: 3000 / 60 gives 50, but a length of 100 gives 2 pieces and so 120
    // m of road.
    const int pieces = static_cast<int>(std::ceil(o.length / o.pieceLength));
    GameObject* left = GameObject::Create("LeftBarrier");
    GameObject* right = GameObject::Create("RightBarrier");
    for (int i = 0; i < pieces; ++i) {
        // Half a piece is added because a box is placed by its centre: with 60 m pieces the first
        // sits at z = -20 and covers -50 to 10, and the next begins where it ends.
        const float zc = kRoadStartZ + (static_cast<float>(i) + 0.5f) * o.pieceLength;
        GameObject* p = GameObject::Create("RoadPiece_" + std::to_string(i), road->transform());
        p->SetTag("Road");
        p->transform()->SetPosition({0, 0, zc});
        auto* c = p->AddComponent<BoxCollider>();
        // The road box reaches under both barriers, so a 14 m road gets a 15 m box. The mesh below
        // takes the same size to match the collider.
        c->SetSize({o.roadWidth + 2.0f * kBarrierWidth, kRoadThickness, o.pieceLength});
        // The box's centre is lowered by half its thickness, which puts its top at the piece's own
        // height, y = 0.
        c->SetCenter({0, -kRoadThickness * 0.5f, 0});
        TrackVisuals::AddRoadPiece(p, o.roadWidth + 2.0f * kBarrierWidth, o.pieceLength, kRoadThickness);
        // The step of 2 visits just -1 (left) and 1 (right). On a 14 m road the barrier centres
        // lie at x = -7.25 and 7.25, leaving their inner faces 14 m apart.
        for (int side = -1; side <= 1; side += 2) {
            GameObject* parent = side < 0 ? left : right;
            GameObject* b = GameObject::Create(parent->name() + "_" + std::to_string(i), parent->transform());
            b->SetTag(parent->name());
            b->transform()->SetPosition(
                {side * (o.roadWidth * 0.5f + kBarrierWidth * 0.5f), kBarrierHeight * 0.5f, zc});
            b->AddComponent<BoxCollider>()->SetSize({kBarrierWidth, kBarrierHeight, o.pieceLength});
            TrackVisuals::AddBarrier(b, {kBarrierWidth, kBarrierHeight, o.pieceLength});
        }
    }

    // Player car, a little above the road so it settles onto its springs.
    CarBuildOptions car;
    car.tuning = o.car;
    car.name = "PlayerCar";
    // The x of 1.75 equals the third lane entry used for the boxes below, so at the default width
    // Box_2 stands straight ahead, at z = 40.
    car.position = {1.75f, o.car.bodyHeight * 0.5f + o.car.wheelRadius + 0.2f, 0.0f};
    car.meshes = o.carMeshes;
    car.sounds = o.carSounds;
    car.keyboardInput = o.keyboardInput;
    GameObject* carGo = CarBuilder::Build(car);
    auto* controller = carGo->GetComponent<CarController>();

    // Chase camera.
    GameObject* camGo = GameObject::Create("ChaseCamera");
    camGo->SetTag("MainCamera");
    camGo->AddComponent<Camera>();
    camGo->AddComponent<AudioListener>();
    // The camera follows the car's transform, so the car has to be built first.
    camGo->AddComponent<ChaseCamera>()->SetTarget(carGo->transform());

    // Loose boxes in the lanes ahead (or tumbling from above for the benchmark).
    GameObject* boxes = GameObject::Create("Boxes");
    const float lanes[] = {-5.25f, -1.75f, 1.75f, 5.25f};
    for (int i = 0; i < o.boxes; ++i) {
        GameObject* b = GameObject::Create("Box_" + std::to_string(i), boxes->transform());
        // Narrow roads squeeze the lanes so that the outermost box centre stays 1 m inside the
        // barrier: at a width of 4 the factor is 1 / 5.25 and 5.25 becomes 1. At 14 the quotient
        // exceeds 1 and is capped, leaving the lanes as listed.
        const float x = lanes[i % 4] * std::min(1.0f, (o.roadWidth * 0.5f - 1.0f) / 5.25f);
        // Integer division puts four boxes in a row: boxes 0 to 3 at z = 40, 4 to 7 at z = 52.
        const float z = 40.0f + 12.0f * static_cast<float>(i / 4);
        const float y = o.movingBoxes ? 3.0f + static_cast<float>(i % 7) : 0.5f;
        // Keeps boxes 5 m short of the requested road end. With a length of 100 that limit is z =
        // 45, so the second row moves back from 52.
        b->transform()->SetPosition({x, y, std::min(z, kRoadStartZ + o.length - 5.0f)});
        // Tilt, height and spin come from the index through different remainders, so the boxes
        // vary among themselves yet start the same in every run.
        if (o.movingBoxes) b->transform()->SetEulerAngles({15.0f * (i % 5), 20.0f * (i % 9), 0.0f});
        b->AddComponent<BoxCollider>();
        auto* rb = b->AddComponent<Rigidbody>();
        rb->SetMass(20.0f);
        if (o.movingBoxes) rb->SetAngularVelocity({0.5f * (i % 3), 1.0f, 0.3f * (i % 4)});
        TrackVisuals::AddCrate(b);
    }
    return controller;
}

}  // namespace rv::vehicle
