// How the car turns its inputs into wheel forces, once per physics step (forces only last
// one step, so they are set in FixedUpdate, never per frame).
//
// - Steering lock narrows with speed: full lock at rest, the high-speed angle at top speed,
//   so a full swipe at 200 km/h is a lane change rather than a spin.
// - Drive force is flat up to 85 % of top speed, then fades to nothing at it; boost adds
//   force and raises that ceiling while charge lasts.
// - The handbrake locks the rear wheels. A sliding tyre's grip is shared between braking
//   and cornering, so a locked rear wheel has little sideways grip left: the rear steps out.
//   The lock force is chosen from the car's weight and grip so that the share of rear grip
//   left is about `handbrakeRearGrip`, and a small yaw push makes the slide start promptly.
#include "kits/vehicle/CarController.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelVehicle.h"
#include "kits/vehicle/CarLights.h"
#include "kits/vehicle/Dashboard.h"
#include "kits/vehicle/WheelModelPose.h"

namespace rv::vehicle {
namespace {

constexpr float kSteerRateDegPerSec = 220.0f;  // how fast the front wheels swing to the asked angle
constexpr int kGears = 6;

bool Finite(float v) { return std::isfinite(v); }

}  // namespace

void CarController::FindParts() {
    rigid_ = gameObject()->GetComponent<Rigidbody>();
    vehicle_ = gameObject()->GetComponent<WheelVehicle>();
    lights_ = gameObject()->GetComponent<CarLights>();
}

void CarController::Awake() {
    FindParts();
    if (!rigid_ || !vehicle_)
        Log::Error("CarController on \"{}\": no {} found; the car will not drive", gameObject()->name(),
                   rigid_ ? "WheelVehicle" : "Rigidbody");
}

void CarController::Start() {
    if (CompareTag("Player")) SetAsPlayerVehicle();
    if (lights_) {
        lights_->SetLowBeam(lowBeamHeadLightsOn);
        lights_->SetHazard(hazardLightsOn);
    }
    RunHook(&CarHooks::start);
}

void CarController::OnDestroy() {
    if (playerVehicle.Get() == this) playerVehicle = nullptr;
}

void CarController::ApplyTuning(const CarTuning& t) {
    tuning = t;
    maxSteerAngle = t.maxSteerAngle;
    highSpeedSteerAngle = std::min(t.highSpeedSteerAngle, t.maxSteerAngle);
    if (rigid_) rigid_->SetMass(t.massKg);
}

void CarController::SetAsPlayerVehicle() { playerVehicle = this; }

bool CarController::IsPlayerVehicle() const { return playerVehicle.Get() == this; }

void CarController::RunHook(const std::function<void(CarController&)> CarHooks::*which) {
    if (const auto& own = hooks.*which) {
        own(*this);
        return;
    }
    if (IsPlayerVehicle())
        if (const auto& shared = playerHooks.*which) shared(*this);
}

void CarController::EnableController() {
    canControl = true;
    SetHazardLights(false);
    RunHook(&CarHooks::enableController);
}

void CarController::DisableController() {
    const bool hooked = hooks.disableController || (IsPlayerVehicle() && playerHooks.disableController);
    if (hooked) {
        RunHook(&CarHooks::disableController);
        return;
    }
    canControl = false;
    control.Clear();
}

void CarController::EnableEngine() {
    engineRunning = true;
    RunHook(&CarHooks::enableEngine);
}

void CarController::KillEngine() { engineRunning = false; }

void CarController::SetEngine(bool on) {
    if (on) EnableEngine();
    else KillEngine();
}

void CarController::SetLowBeam(bool on) {
    lowBeamHeadLightsOn = on;
    if (lights_) lights_->SetLowBeam(on);
}

void CarController::SetHazardLights(bool on) {
    hazardLightsOn = on;
    if (lights_) lights_->SetHazard(on);
}

void CarController::Respawn() {
    control.Clear();
    applied_.Clear();
    steerAngle_ = 0.0f;
    if (rigid_) {
        // Keep the heading, drop any pitch or roll a crash left: the car lands on its wheels.
        // The transform holds any placement game code made since the last step.
        const glm::vec3 fwd = transform()->rotation() * glm::vec3(0, 0, 1);
        const float yaw =
            (std::abs(fwd.x) + std::abs(fwd.z) > 1e-4f) ? glm::degrees(std::atan2(fwd.x, fwd.z)) : 0.0f;
        rigid_->SetConstraints(RigidbodyConstraints::None);
        rigid_->SetRotation(Transform::Euler({0.0f, yaw, 0.0f}));
        rigid_->SetVelocity(glm::vec3(0));
        rigid_->SetAngularVelocity(glm::vec3(0));
        rigid_->WakeUp();
    }
    if (vehicle_) vehicle_->Reset();
    speedKmh_ = 0.0f;
    RunHook(&CarHooks::respawn);
}

void CarController::TriggerExitBrake() {
    if (!rigid_) return;
    rigid_->SetDrag(0.025f);
    rigid_->SetAngularDrag(0.25f);
}

Rigidbody* CarController::rigid() const { return rigid_; }
WheelVehicle* CarController::wheelVehicle() const { return vehicle_; }

float CarController::absoluteSpeed() const { return std::abs(speedKmh_); }

float CarController::CurrentSteerLock() const {
    const float top = std::max(1.0f, tuning.topSpeedKmh);
    const float t = std::clamp(absoluteSpeed() / top, 0.0f, 1.0f);
    const float hi = std::min(highSpeedSteerAngle, maxSteerAngle);
    return maxSteerAngle + (hi - maxSteerAngle) * t;
}

float CarController::EngineRevs() const { return revs_; }

void CarController::UpdateGearbox() {
    // A display gearbox: equal speed bands per gear, revs climbing through each band.
    const float band = std::max(1.0f, tuning.topSpeedKmh) / kGears;
    const float s = absoluteSpeed();
    gear_ = std::clamp(static_cast<int>(s / band) + 1, 1, kGears);
    const float within = std::clamp((s - (gear_ - 1) * band) / band, 0.0f, 1.0f);
    const float load = engineRunning ? applied_.throttle : 0.0f;
    revs_ = std::clamp(0.15f + 0.75f * within + 0.1f * load, 0.0f, 1.0f);
    if (!engineRunning) revs_ = 0.0f;
}

void CarController::FixedUpdate() {
    if (!vehicle_ || !rigid_ || vehicle_->IsDestroyed() || rigid_->IsDestroyed()) {
        FindParts();
        if (!vehicle_ || !rigid_) return;
    }
    const float dt = Time::FixedDeltaTime();
    speedKmh_ = vehicle_->CurrentSpeedKmh();
    if (!Finite(speedKmh_)) speedKmh_ = 0.0f;

    VehicleControl c;
    if (canControl) {
        c = control.Clamped();
    } else {
        c.brake = std::clamp(idleBrake, 0.0f, 1.0f);
    }
    if (!engineRunning) {
        c.throttle = 0.0f;
        c.boost = false;
    }
    ApplyWheels(c, dt);
    applied_ = c;
    UpdateGearbox();

    if (IsPlayerVehicle()) {
        Dashboard::speedKmh = absoluteSpeed();
        Dashboard::rpm = 800.0f + revs_ * 6200.0f;
        Dashboard::gear = gear_;
        Dashboard::boostCharge = boostCharge_;
    }
    RunHook(&CarHooks::fixedUpdate);
}

void CarController::ApplyWheels(const VehicleControl& c, float dt) {
    const int n = vehicle_->WheelCount();
    if (n == 0) return;

    // Steering, rate-limited so a tap does not snap the wheels across.
    const float target = c.steering * CurrentSteerLock();
    const float step = kSteerRateDegPerSec * dt;
    steerAngle_ += std::clamp(target - steerAngle_, -step, step);

    // Boost charge drains while used and refills otherwise. An emptied boost stays off until
    // the button is let go, so holding it does not stutter on the trickle of recharge.
    if (!c.boost) boostSpent_ = false;
    boosting_ =
        c.boost && !boostSpent_ && boostCharge_ > 0.0f && c.throttle > 0.0f && tuning.boostForceN > 0.0f;
    if (boosting_) {
        boostCharge_ = std::max(0.0f, boostCharge_ - dt / std::max(0.1f, tuning.boostSeconds));
        boostSpent_ = boostCharge_ <= 0.0f;
    } else boostCharge_ = std::min(1.0f, boostCharge_ + dt / std::max(0.1f, tuning.boostRechargeSeconds));

    const float top = tuning.topSpeedKmh + (boosting_ ? tuning.boostTopSpeedKmh : 0.0f);
    const float s = speedKmh_;
    float taper = 1.0f;
    if (s > 0.85f * top) taper = std::clamp((top - s) / (0.15f * top), 0.0f, 1.0f);
    float drive = (tuning.engineForceN * c.throttle + (boosting_ ? tuning.boostForceN : 0.0f)) * taper;

    auto drives = [&](bool front) {
        return tuning.drive == DriveWheels::All || (tuning.drive == DriveWheels::Front) == front;
    };
    int driven = 0, rear = 0;
    for (int i = 0; i < n; ++i) {
        const bool front = vehicle_->wheel(i).isFront;
        rear += !front;
        driven += drives(front);
    }
    const bool allDriven = driven == 0;  // no wheel of the asked kind: drive them all
    if (allDriven) driven = n;

    drifting_ = c.handbrake && absoluteSpeed() > 15.0f;
    rearGrip_ = c.handbrake ? std::clamp(tuning.handbrakeRearGrip, 0.0f, 1.0f) : 1.0f;
    // Lock force per rear wheel: about twice the tyre's grip limit divided by the share
    // wanted, which saturates the friction budget to that share.
    const float g = std::abs(Physics::gravity().y);
    const float perWheelLoad = rigid_->mass() * g / static_cast<float>(n);
    const float lockForce = 2.0f * perWheelLoad * tuning.grip / std::max(0.05f, rearGrip_);

    const float serviceBrake = tuning.brakeForceN * c.brake / static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        const bool front = vehicle_->wheel(i).isFront;
        const bool isDriven = allDriven || drives(front);
        vehicle_->SetSteering(i, front ? steerAngle_ : 0.0f);
        const bool locked = c.handbrake && !front;
        vehicle_->ApplyEngineForce(i, (isDriven && !locked) ? drive / static_cast<float>(driven) : 0.0f);
        vehicle_->SetBrake(i, locked ? std::max(serviceBrake, lockForce) : serviceBrake);
    }

    if (drifting_ && rear > 0) {
        // The rear swings out toward the outside of the turn: a yaw push into the turn,
        // growing with speed and with how much grip the handbrake takes away.
        const float speedFactor = std::clamp(absoluteSpeed() / 80.0f, 0.0f, 1.0f);
        const float yawAccel =
            2.5f * (1.0f - rearGrip_) * speedFactor * (steerAngle_ / std::max(1.0f, maxSteerAngle));
        rigid_->AddRelativeTorque(glm::vec3(0.0f, yawAccel, 0.0f), ForceMode::Acceleration);
    }

    // Air drag against the direction of travel.
    const glm::vec3 v = rigid_->velocity();
    const float speed = glm::length(v);
    if (speed > 0.1f && tuning.dragCoefficient > 0.0f)
        rigid_->AddForce(-v * (0.5f * tuning.dragCoefficient * speed));
}

void CarController::Update() { RunHook(&CarHooks::update); }

void CarController::LateUpdate() {
    if (!vehicle_) return;
    const int n = std::min(vehicle_->WheelCount(), static_cast<int>(wheelModels.size()));
    for (int i = 0; i < n; ++i) {
        GameObject* w = wheelModels[static_cast<size_t>(i)].Get();
        if (!w) continue;
        glm::vec3 p;
        glm::quat q;
        if (static_cast<size_t>(i) < wheelModelAnchors.size()) {
            const auto& r = vehicle_->readings()[static_cast<size_t>(i)];
            const WheelModelPose::Pose m = WheelModelPose::Compute(
                wheelModelAnchors[static_cast<size_t>(i)], r.localPosition, vehicle_->wheel(i).radius,
                wheelModelRadius, vehicle_->steering(i), r.rotationDegrees);
            const Transform* t = transform();
            p = t->position() + t->rotation() * m.position;
            q = t->rotation() * m.rotation;
        } else {
            vehicle_->GetWheelPose(i, p, q);
        }
        w->transform()->SetPositionAndRotation(p, q);
    }
}

const MethodTable& CarController::Methods() const {
    static const MethodTable t{
        RV_METHOD(CarController, EnableController), RV_METHOD(CarController, DisableController),
        RV_METHOD(CarController, EnableEngine),     RV_METHOD(CarController, KillEngine),
        RV_METHOD(CarController, SetHazardLights),  RV_METHOD(CarController, SetLowBeam),
        RV_METHOD(CarController, Respawn),          RV_METHOD(CarController, TriggerExitBrake),
    };
    return t;
}

void CarController::Describe(nlohmann::json& out) const {
    out["speedKmh"] = std::round(speedKmh_ * 10.0f) / 10.0f + 0.0f;  // no "-0"
    out["canControl"] = canControl;
    out["engineRunning"] = engineRunning;
    out["lowBeam"] = lowBeamHeadLightsOn;
    out["hazardLights"] = hazardLightsOn;
    out["steerAngle"] = std::round(steerAngle_ * 10.0f) / 10.0f;
    out["boostCharge"] = std::round(boostCharge_ * 100.0f) / 100.0f;
    out["tuning"] = tuning.name;
    out["player"] = IsPlayerVehicle();
}

}  // namespace rv::vehicle
