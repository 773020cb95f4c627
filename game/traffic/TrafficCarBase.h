// What the two traffic car controllers share: a car that drives straight along its own
// forward axis at a speed of its own, slows behind the car ahead seen by its look-ahead
// volume, and stops for good when hit until its pool realigns it. The controller sets the
// rigid body's velocity directly every physics step. HWY_TrafficCarTwoController (two-way
// pool) and HWY_TrafficCarController (one-way pools) differ in the few switches below.
#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace rv {
class AudioClip;
class AudioSource;
class BoxCollider;
class Material;
class Rigidbody;
}  // namespace rv

namespace game {

class TrafficCarBase : public rv::Behaviour {
public:
    float lastYPosition = 0.0f;       // height the two-way pool places the car at (units)
    bool debugThisVal = false;        // an immobilized car coasts to a stop instead of keeping its speed
    rv::Handle<rv::Rigidbody> rigid;  // found when created
    bool immobilized = false;         // hit: no longer follows its speed rule
    bool knockedAway = false;         // thrown by the shield: physics alone moves it until realigned
    rv::Handle<rv::BoxCollider> bodyCollider;     // defaults to the first box collider in the children
    rv::Handle<rv::BoxCollider> triggerCollider;  // look-ahead volume; built when created if unset
    float maximumSpeed = 10.0f;                   // this trip's top speed, units/s
    float _maximumSpeed = 10.0f;                  // base top speed (copied from maximumSpeed when created)
    float desiredSpeed = 0.0f;                    // units/s the velocity is steered toward
    float distance = 50.0f;                       // units to the car ahead; 50 = free road
    std::vector<rv::Handle<rv::GameObject>> wheelModels;
    float wheelRotation = 0.0f;    // degrees
    float spawnProtection = 0.0f;  // s since the last realign
    std::shared_ptr<rv::AudioClip> engineSound;
    rv::Handle<rv::AudioSource> engineAudio;    // the looping "Engine Sound" source
    std::shared_ptr<rv::Material> materialCAr;  // painted with a random carColor on realign
    std::vector<glm::vec4> carColor;
    // Lit while the car brakes (held under its free-road speed by the car ahead): larger and
    // brighter than the tail lights with a third lamp above, so braking reads by its shape.
    rv::Handle<rv::GameObject> brakeLights;

    // Slowing for the car ahead (a hit or thrown car is not braking, it is a wreck).
    bool braking() const;

    // Reset for a new trip: paint, clear the hit, zero velocities, new top speed, free road.
    void ResetForTrip();
    void SpeedUp();  // distance = 50 (repeats every 4 s)
    // Thrown off the road by the shield: the car stops driving (its drive would pull it back
    // onto its lane and stall it in the air) and flies on undamped until its pool realigns it.
    void KnockedAway();
    // The speed rule: maximumSpeed x ((distance - 10) / 50) clamped to 0..1.
    static float SpeedFor(float maximumSpeed, float distance);

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerStay(rv::Collider* other) override;
    void OnCollisionEnter(const rv::Collision& c) override;
    void Describe(nlohmann::json& out) const override;

protected:
    // The differences between the two controllers.
    virtual bool makesEngineSound() const = 0;
    virtual bool setsLayers() const = 0;
    virtual bool turnsWheels() const = 0;
    virtual bool straightensHeading() const = 0;
    virtual void OnCreated() {}

private:
    void BuildTriggerVolume();
    void ShowBrakeLights();
};

}  // namespace game
