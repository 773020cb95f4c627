// Sits on every player car: scores coins (+5) and near misses (+100 above the near-miss
// speed), switches the magnet power-up, tracks tunnels, settles the car on the ground when
// enabled, shows barrier sparks, and decides which collisions end the run (obstacles
// tagged "Hardle", traffic) or are absorbed by the shield in shield mode.
#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "game/core/RunState.h"

namespace rv {
class ParticleSystem;
class Renderer;
class MeshRenderer;
class Rigidbody;
}  // namespace rv

namespace game {

class HWY_PlayerHandler : public rv::Behaviour,
                          public rv::SceneSingleton<HWY_PlayerHandler, rv::SingletonLookup::ActiveObjects> {
public:
    // Instance(): the first active one, found by type and kept (rv::SceneSingleton).

    // --- Fields ----------------------------------------------------------------------------
    rv::Handle<rv::Rigidbody> rigid;                        // found when created
    std::optional<std::string> currentTrafficCarNameLeft;   // traffic car beside, left side
    std::optional<std::string> currentTrafficCarNameRight;  // traffic car beside, right side
    float nearPointValue = 2.5f;                            // side ray length, units
    float hitCounter = 3.0f;                                // shield hit points
    bool sparkBool = true;                                  // a barrier spark is showing
    rv::Handle<rv::GameObject> closeCallGo;                 // its local position is the side rays' origin
    rv::Handle<rv::ParticleSystem> coinsPickup_Particle_Go, HitEffect;
    rv::Handle<rv::GameObject> magnetGo, magnetGoThirdPerson;  // magnet effect: cockpit / chase view
    rv::Handle<rv::GameObject> sparkEffectRight, sparkEffectLeft;
    // Cockpit-only and chase-only parts for the camera modes.
    rv::Handle<rv::GameObject> firstPersonCam, firstPersonView, driverHand, thirdPersonView;
    rv::Handle<rv::GameObject> numberPlate;
    float totalEnergy = 100.0f;  // written by HWY_GameplayHandler::ContinueToGame only
    int shieldImpacts = 0;       // hits the shield has taken (knocks and lost hit points), for its look

    // --- Views onto the run state (RunState.h) -----------------------------------------------
    inline static bool& OneTimeCollision =
        RunState::current.OneTimeCollision;                         // a fatal collision was handled
    inline static bool& magnetBool = RunState::current.magnetBool;  // magnet active
    inline static bool& shieldIsOn = RunState::current.shieldIsOn;
    inline static bool& tunnelStart = RunState::current.tunnelStart;  // inside a tunnel

    // --- Operations (reachable by name) -----------------------------------------------------
    void NearMiss();        // +100, sound, floating points
    void PickCoin();        // +5, sound, particles (the coin object is hidden by the caller)
    void StartMagnet();     // effect on, 10 s timer
    void SettleOnGround();  // the ground settling step
    void HideSparks();
    void KnockAway(rv::GameObject* car);  // shield: a "Traffic" car flies off, away from the camera
    // Which way a car struck at `struck` (world) is knocked: ahead of this car and off to the
    // side it was struck on (level, unit length).
    glm::vec3 KnockDirection(const glm::vec3& struck) const;
    void FatalCollision();  // latch, "DisableController", steering wheel hidden
    // The side-ray step for one side (true: right); public for tests and tools.
    void CheckSide(bool right);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnTriggerEnter(rv::Collider* other) override;
    void OnCollisionEnter(const rv::Collision& c) override;
    void OnDestroy() override;
    const rv::MethodTable& Methods() const override;
    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "HWY_PlayerHandler"; }

private:
    rv::Routine MagnetTimer();
    rv::Routine SparkTimer();
    rv::Routine DeactivateLater(rv::Handle<rv::GameObject> car);
    bool GameGateOpen() const;  // no handler, or its gameStarted set
};

}  // namespace game
