// The kit's own car: every dimension comes from the tuning, so the five garage cars differ
// in shape as well as in handling. The origin is the centre of the chassis box; the wheels
// hang from points a little below it so the body rides clear of the road.
#include "kits/vehicle/CarBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelVehicle.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/CarLights.h"
#include "kits/vehicle/CarSounds.h"
#include "kits/vehicle/CarVisuals.h"
#include "kits/vehicle/KeyboardCarInput.h"

namespace rv::vehicle {
namespace {

// The lamp object is created and left inactive whether or not it gets a mesh, so the lists in
// CarLights hold the same entries for a bare physics car as for a drawn one.
GameObject* Lamp(const std::string& name, Transform* parent, const glm::vec3& at, uint32_t rgb, bool meshes) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform()->SetLocalPosition(at);
    if (meshes) CarVisuals::AddLamp(g, rgb);
    g->SetActive(false);
    return g;
}

// Shared by Build and MakePrefab. Everything CarController looks up in Awake (rigid body, wheel
// vehicle, lights) goes on this same object, so it must all be attached before that Awake runs.
GameObject* BuildNow(const CarBuildOptions& o) {
    const CarTuning& t = o.tuning;
    GameObject* car = GameObject::Create(o.name);
    car->SetTag(o.tag);
    Transform* ct = car->transform();
    ct->SetPositionAndRotation(o.position, o.rotation);

    const float L = t.bodyLength, W = t.bodyWidth, H = t.bodyHeight;
    // The collider takes this reduced height, so the part of bodyHeight above the chassis share
    // has no collision.
    const float chassisH = H * CarVisuals::kChassisShare;

    auto* rb = car->AddComponent<Rigidbody>();
    // Set here because ApplyTuning below skips the mass while the controller has not yet found its
    // rigid body.
    rb->SetMass(t.massKg);
    // CarController::TriggerExitBrake restores these same two drag values; change them together.
    rb->SetDrag(0.025f);
    rb->SetAngularDrag(0.25f);
    rb->SetCenterOfMass({0.0f, t.centreOfMassHeight, 0.0f});
    auto* box = car->AddComponent<BoxCollider>();
    box->SetSize({W, chassisH, L});

    auto* wv = car->AddComponent<WheelVehicle>();
    const float hx = t.trackWidth * 0.5f, hz = t.wheelBase * 0.5f;
    // A quarter of the chassis height below centre, halfway to the box's underside: a 0.8 m
    // chassis gives -0.2.
    const float hangY = -chassisH * 0.25f;
    // The order fixes the wheel indices. CarController::LateUpdate pairs wheelModels[i] with
    // physics wheel i, so both lists must be filled in the same pass.
    struct Corner {
        const char* name;
        float x, z;
        bool front;
    } corners[] = {{"Wheel_FL", -hx, hz, true},
                   {"Wheel_FR", hx, hz, true},
                   {"Wheel_RL", -hx, -hz, false},
                   {"Wheel_RR", hx, -hz, false}};
    std::vector<Handle<GameObject>> wheelModels;
    for (const Corner& c : corners) {
        WheelSettings w;
        w.connectionPoint = {c.x, hangY, c.z};
        w.radius = t.wheelRadius;
        w.suspensionRestLength = t.suspensionRestLength;
        w.maxSuspensionTravel = t.suspensionRestLength * 0.8f;
        w.suspensionStiffness = t.suspensionStiffness;
        // Near-critical damping for this stiffness keeps the body from bouncing after bumps.
        w.dampingCompression = 0.25f * 2.0f * std::sqrt(t.suspensionStiffness);
        // Rebound is damped harder than compression: a stiffness of 25 gives 0.4 * 2 * 5 = 4 here
        // against 2.5 above.
        w.dampingRelaxation = 0.4f * 2.0f * std::sqrt(t.suspensionStiffness);
        // CarController sizes the handbrake's lock force from this same grip value.
        w.frictionSlip = t.grip;
        w.rollInfluence = 0.1f;
        w.isFront = c.front;
        wv->AddWheel(w);
        GameObject* model = GameObject::Create(c.name, ct);
        // A starting pose at full rest length; LateUpdate overwrites it every frame.
        model->transform()->SetLocalPosition({c.x, hangY - t.suspensionRestLength, c.z});
        if (o.meshes) CarVisuals::AddWheel(model, t);
        wheelModels.push_back(model);
    }

    if (o.meshes) {
        GameObject* body = GameObject::Create("Body", ct);
        CarVisuals::AddBody(body, t);
    }

    CarLights* lights = nullptr;
    if (o.lights) {
        lights = car->AddComponent<CarLights>();
        // Lamps sit 3 cm outside the box's end faces.
        const float fy = 0.0f, fz = L * 0.5f + 0.03f, rz = -L * 0.5f - 0.03f;
        const float lx = W * 0.5f - 0.25f;
        lights->lowBeamLights.push_back(Lamp("LowBeam_L", ct, {-lx, fy, fz}, 0xFFF4C8, o.meshes));
        lights->lowBeamLights.push_back(Lamp("LowBeam_R", ct, {lx, fy, fz}, 0xFFF4C8, o.meshes));
        // Hazards lie 17 cm further out than the low beams: a 1.8 m wide body puts them at 0.82
        // and 0.65.
        const float hxl = W * 0.5f - 0.08f;
        lights->hazardLights.push_back(Lamp("Hazard_FL", ct, {-hxl, fy + 0.12f, fz}, 0xFF9A1E, o.meshes));
        lights->hazardLights.push_back(Lamp("Hazard_FR", ct, {hxl, fy + 0.12f, fz}, 0xFF9A1E, o.meshes));
        lights->hazardLights.push_back(Lamp("Hazard_RL", ct, {-hxl, fy + 0.12f, rz}, 0xFF9A1E, o.meshes));
        lights->hazardLights.push_back(Lamp("Hazard_RR", ct, {hxl, fy + 0.12f, rz}, 0xFF9A1E, o.meshes));
    }

    auto* cc = car->AddComponent<CarController>();
    // Also copies the steering locks, which assigning `tuning` alone would leave at their
    // defaults.
    cc->ApplyTuning(t);
    cc->wheelModels = std::move(wheelModels);
    if (o.sounds) car->AddComponent<CarSounds>();
    if (o.keyboardInput) car->AddComponent<KeyboardCarInput>();
    return car;
}

}  // namespace

GameObject* CarBuilder::Build(const CarBuildOptions& options) {
    // Through Instantiate, so no component wakes before the whole car exists.
    return GameObject::Instantiate([options] { return BuildNow(options); }, options.position,
                                   options.rotation);
}

Prefab CarBuilder::MakePrefab(const CarBuildOptions& options) {
    // The options are captured by copy, so the prefab can outlive the caller's and ignores later
    // edits to them; each call builds a separate car.
    return [options] { return BuildNow(options); };
}

}  // namespace rv::vehicle
