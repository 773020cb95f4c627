// The driving side of a car: reads the VehicleControl its driver writes and turns it into
// steering, drive, brakes, handbrake drift and a boost surge on the car's raycast vehicle
// (rv::WheelVehicle). It also holds the static current player vehicle, the low-beam and
// hazard lights, and hooks where a game's own crash, revive and driving-aid logic runs.
//
// Order inside one physics step: the car applies its inputs (FixedUpdate), then runs the
// `fixedUpdate` hook; the `update` hook runs every frame (Update). Messages by name:
// "EnableController", "DisableController", "EnableEngine" (also "KillEngine",
// "SetHazardLights", "SetLowBeam", "Respawn", "TriggerExitBrake").
#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "kits/vehicle/CarTuning.h"
#include "kits/vehicle/VehicleControl.h"

namespace rv {
class Rigidbody;
class WheelVehicle;
}  // namespace rv

namespace rv::vehicle {

class CarController;
class CarLights;

// Places where the game's logic runs inside a car. Unset hooks do nothing, except
// `disableController`, whose absence makes "DisableController" just clear control.
struct CarHooks {
    std::function<void(CarController&)> start;              // after the car's own Start
    std::function<void(CarController&)> update;             // every frame (driving aids)
    std::function<void(CarController&)> fixedUpdate;        // every physics step, after the inputs
    std::function<void(CarController&)> disableController;  // replaces the default crash handling
    std::function<void(CarController&)> enableController;   // after control is switched on
    std::function<void(CarController&)> enableEngine;       // after the engine restarts
    std::function<void(CarController&)> respawn;            // after a respawn
};

class CarController : public Behaviour {
public:
    // --- Driving ---------------------------------------------------------------------
    VehicleControl control;            // written by whoever drives; read every physics step
    bool canControl = true;            // false: `control` is ignored, the car coasts and brakes gently
    bool engineRunning = true;         // false: no drive force (brakes still work)
    CarTuning tuning;                  // handling; set before the car starts, or call ApplyTuning
    float maxSteerAngle = 35.0f;       // degrees of wheel lock at rest
    float highSpeedSteerAngle = 8.0f;  // degrees of wheel lock at top speed; the lock blends between
    float idleBrake = 0.03f;           // 0..1 brake applied while canControl is false (a gentle stop)

    // Wheel models by wheel index (front left, front right, rear left, rear right), placed on
    // the wheels' drawn poses every frame; missing ones are skipped.
    std::vector<Handle<GameObject>> wheelModels;
    // Where the models' axles are when they differ from the physics wheels (car frame, x and z
    // used, by wheel index), and the models' tyre radius (metres, 0: the physics radius). Empty:
    // the models take the physics wheels' poses as they are.
    std::vector<glm::vec3> wheelModelAnchors;
    float wheelModelRadius = 0.0f;

    // --- Lights ----------------------------------------------------------------------
    bool lowBeamHeadLightsOn = false;
    bool hazardLightsOn = false;

    // --- Hooks -----------------------------------------------------------------------
    CarHooks hooks;                      // this car's own
    inline static CarHooks playerHooks;  // used by the player vehicle where its own hook is unset

    // --- The player vehicle ----------------------------------------------------------
    // The current player car; null when none (or once it is destroyed). What a run does
    // with it (freeze, death, revives, traffic start) is the game's, kept in its run state.
    inline static Handle<CarController> playerVehicle;

    // --- Operations ------------------------------------------------------------------
    void SetAsPlayerVehicle();  // becomes `playerVehicle`
    bool IsPlayerVehicle() const;
    void EnableController();   // control on, hazard lights off, then the hook
    void DisableController();  // the game's hook if set, else control off
    void EnableEngine();       // engine on, then the hook
    void KillEngine();         // engine off
    void SetEngine(bool on);
    void SetLowBeam(bool on);
    void SetHazardLights(bool on);
    // Back on its wheels where it stands: yaw kept, pitch and roll cleared, constraints
    // released, velocities zeroed, inputs cleared.
    void Respawn();
    // Rolling resistance back to normal after a braking zone: drag 0.025, angular drag 0.25.
    void TriggerExitBrake();
    // Copies a tuning into the car (mass, steering locks, grip) at once.
    void ApplyTuning(const CarTuning& t);

    // --- Readings --------------------------------------------------------------------
    float speed() const { return speedKmh_; }           // km/h along the car's forward, signed
    float absoluteSpeed() const;                        // km/h, >= 0
    float CurrentSteerLock() const;                     // degrees allowed at the current speed
    float steerAngle() const { return steerAngle_; }    // degrees applied to the front wheels now
    float boostCharge() const { return boostCharge_; }  // 0..1
    bool boosting() const { return boosting_; }
    bool drifting() const { return drifting_; }      // handbrake on at speed
    float rearGripNow() const { return rearGrip_; }  // share of rear grip kept, 0..1 (1 without handbrake)
    float EngineRevs() const;                        // 0..1 within the current gear
    int gear() const { return gear_; }
    const VehicleControl& appliedControl() const { return applied_; }  // what the last step used

    Rigidbody* rigid() const;            // the car's rigid body (null if missing)
    WheelVehicle* wheelVehicle() const;  // the raycast vehicle (null if missing)

    // --- Engine side -----------------------------------------------------------------
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    const MethodTable& Methods() const override;
    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "CarController"; }

private:
    void RunHook(const std::function<void(CarController&)> CarHooks::*which);
    void ApplyWheels(const VehicleControl& c, float dt);
    void UpdateGearbox();
    void FindParts();

    Rigidbody* rigid_ = nullptr;
    WheelVehicle* vehicle_ = nullptr;
    CarLights* lights_ = nullptr;
    VehicleControl applied_;
    float speedKmh_ = 0.0f;
    float steerAngle_ = 0.0f;
    float boostCharge_ = 1.0f;
    bool boosting_ = false;
    bool boostSpent_ = false;  // emptied while held: off until the button is released
    bool drifting_ = false;
    float rearGrip_ = 1.0f;
    int gear_ = 1;
    float revs_ = 0.0f;
};

}  // namespace rv::vehicle
