// The player car's pickups, near misses and collision rules. Near misses are counted when a
// traffic car that was beside the car leaves the side ray, so one pass scores once however
// long the two run side by side.
#include "game/traffic/HWY_PlayerHandler.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelVehicle.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/GamePrefs.h"
#include "game/core/GameTags.h"
#include "game/core/RunState.h"
#include "game/core/RunTuning.h"
#include "game/driving/GamePlayManager.h"
#include "game/traffic/HWY_GameplayHandler.h"
#include "game/traffic/HWY_Properties.h"
#include "game/traffic/HWY_Viewport.h"
#include "game/traffic/TrafficCarBase.h"
#include "kits/vehicle/AudioSourceCreator.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/VehicleSettings.h"

namespace game {

namespace {
constexpr float kBelowRoadY = -5.0f;  // m; the road's top is at 0 and nothing drives lower
constexpr float kSparkSeconds = 1.0f;
constexpr float kFatalContactSpeed = 10.0f;  // m/s of relative speed
constexpr float kPushBack = 20.0f;           // units a crashed-into traffic car moves back
constexpr float kMaxHitPoints = 3.0f;
constexpr float kKnockCentre = 1.0f;       // m from the knocked car to its blast, on the player's side
constexpr float kKnockLead = 6.0f;         // m/s a knocked car leaves the player by, besides the blast
constexpr float kKnockSideShare = 0.6f;    // of a knock that goes sideways for one forward
constexpr float kKnockCentredBand = 0.4f;  // m either side of the player's line counted as dead ahead

void Show(const rv::Handle<rv::GameObject>& h, bool on) {
    if (rv::GameObject* g = h.Get()) g->SetActive(on);
}

void PlayEffect(rv::GameObject* on, const char* name, const std::shared_ptr<rv::AudioClip>& clip,
                float volume) {
    if (!GamePlayManager::soundBool || !on) return;
    rv::vehicle::AudioSourceCreator::NewAudioSource(on, name, 0.0f, 0.0f, volume, clip, false, true, true);
}

void HideSteeringWheel() {
    if (!rv::vehicle::VehicleSettings::useSteeringWheelForSteering) return;
    if (GamePlayManager* gm = GamePlayManager::Instance())
        if (rv::GameObject* w = gm->Steeringbtn.Get()) w->SetActive(false);
}

void RefreshScore() {
    if (GamePlayManager* gm = GamePlayManager::Instance()) gm->scoreUpdate();
}

// Also false when the scene has no gameplay handler, so obstacle and traffic contacts then have no
// effect in OnCollisionEnter.
bool HighwayScene() {
    HWY_GameplayHandler* h = HWY_GameplayHandler::Instance();
    return h && h->_gameType == GameType::highwayMode;
}
}  // namespace

// The latch lives in the shared run state and outlasts a car, so it is cleared here; otherwise a
// new car could neither crash nor be caught falling.
void HWY_PlayerHandler::Awake() {
    rigid = gameObject()->GetComponent<rv::Rigidbody>();
    OneTimeCollision = false;
}

void HWY_PlayerHandler::Start() {
    tunnelStart = false;
    shieldIsOn = game_mode::IsShield(GamePrefs::GameMode());
}

void HWY_PlayerHandler::OnEnable() { SettleOnGround(); }

void HWY_PlayerHandler::OnDestroy() { Unregister(this); }

void HWY_PlayerHandler::SettleOnGround() {
    rv::WheelVehicle* wv = gameObject()->GetComponentInChildren<rv::WheelVehicle>(true);
    if (!wv || wv->WheelCount() == 0) return;
    const rv::WheelSettings& w = wv->wheel(0);
    const glm::vec3 wheelPos = wv->transform()->TransformPoint(w.connectionPoint);
    // The ray starts inside the car: skip the car's own colliders.
    for (const rv::RaycastHit& hit : rv::Physics::RaycastAll(
             wheelPos, {0, -1, 0}, 10.0f, rv::Physics::kAllLayers, rv::QueryTriggerInteraction::Ignore)) {
        if (hit.collider && hit.collider->transform()->IsChildOf(transform())) continue;
        glm::vec3 p = transform()->position();
        p.y = hit.point.y + std::abs(p.y - wheelPos.y) + w.radius + 0.5f * w.suspensionRestLength;
        transform()->SetPosition(p);
        if (rv::Rigidbody* rb = rigid.Get()) rb->SetPosition(p);
        return;
    }
}

void HWY_PlayerHandler::OnTriggerEnter(rv::Collider* other) {
    if (!other) return;
    rv::GameObject* g = other->gameObject();
    if (g->CompareTag(GameTags::coin)) {
        // Hidden before it is paid, so the same coin cannot be collected again until something
        // shows it.
        g->SetActive(false);
        PickCoin();
    } else if (g->CompareTag(GameTags::Magnet)) {
        g->SetActive(false);
        StartMagnet();
    } else if (g->CompareTag(GameTags::TunnelStart)) {
        tunnelStart = true;
    } else if (g->CompareTag(GameTags::TunnelEnd)) {
        tunnelStart = false;
    }
}

void HWY_PlayerHandler::PickCoin() {
    GamePlayManager::totalCoins += RunTuning::Get().coinValue;
    PlayEffect(gameObject(), "CoinSound", HWY_Properties::Get().earnedCoin, 0.1f);
    RefreshScore();
    if (rv::ParticleSystem* ps = coinsPickup_Particle_Go.Get()) ps->Play();
}

// Shows only the effect that fits the current camera, then sets the flag and leaves the ending to
// MagnetTimer.
void HWY_PlayerHandler::StartMagnet() {
    const bool chase = GamePrefs::CameraStatus() != 0;
    Show(chase ? magnetGoThirdPerson : magnetGo, true);
    magnetBool = true;
    StartCoroutine(MagnetTimer());
}

rv::Routine HWY_PlayerHandler::MagnetTimer() {
    co_await rv::WaitForSeconds{RunTuning::Get().magnetSeconds};
    // The first timer to run out ends the effect, even after a second pickup.
    Show(magnetGo, false);
    // Both effects are hidden because the camera may have changed since StartMagnet chose one.
    Show(magnetGoThirdPerson, false);
    magnetBool = false;
}

void HWY_PlayerHandler::FixedUpdate() {
    // A car below the road has left it for good (through a gap, or off a recycled piece):
    // that is a crash, so the run always comes to an end.
    if (!OneTimeCollision && transform()->position().y < kBelowRoadY) {
        rv::Log::Info("HWY_PlayerHandler: the car fell below the road; a crash");
        FatalCollision();
        return;
    }
    // The run's figures for the end summary, counted until the run is over.
    if (!OneTimeCollision && !RunState::current.isFinished) {
        RunState& run = RunState::current;
        const float dt = rv::Time::DeltaTime();
        run.drivenSeconds += dt;
        if (const auto* car = gameObject()->GetComponent<rv::vehicle::CarController>()) {
            run.distanceMetres += std::abs(car->speed()) / 3.6f * dt;
            run.topSpeedKmh = std::max(run.topSpeedKmh, std::abs(car->speed()));
        }
    }
    HWY_GameplayHandler* h = HWY_GameplayHandler::Instance();
    if (!h || !h->gameStarted) return;
    CheckSide(false);
    CheckSide(true);
}

void HWY_PlayerHandler::CheckSide(bool right) {
    std::optional<std::string>& remembered = right ? currentTrafficCarNameRight : currentTrafficCarNameLeft;
    const glm::vec3 local =
        closeCallGo ? closeCallGo->transform()->localPosition() : glm::vec3(0.0f, 0.5f, 0.0f);
    const glm::vec3 origin = transform()->TransformPoint(local);
    const glm::vec3 dir = right ? transform()->right() : -transform()->right();
    rv::RaycastHit hit;
    const bool any = rv::Physics::Raycast(origin, dir, hit, nearPointValue, rv::Physics::kAllLayers,
                                          rv::QueryTriggerInteraction::Collide);
    if (any && hit.collider && !hit.collider->isTrigger()) {
        rv::GameObject* g = hit.collider->gameObject();
        if (g->layer() == HWY_Properties::Get().TrafficLayer()) {
            // The car's own name, not its body part's.
            rv::GameObject* car = hit.rigidbody ? hit.rigidbody->gameObject() : g;
            remembered = car->name();
        }
        return;
    }
    if (remembered) {
        const rv::vehicle::CarController* car = gameObject()->GetComponent<rv::vehicle::CarController>();
        const float speed = car ? car->speed() : 0.0f;
        if (speed > HWY_Properties::Get().minimumSpeedForOverSpeed) NearMiss();
    }
    remembered.reset();
}

void HWY_PlayerHandler::NearMiss() {
    PlayEffect(gameObject(), "NearMissSound", HWY_Properties::Get().nearMissAudioClip, 0.25f);
    HWY_Viewport::Cue("Game/Cue_NearMiss");
    if (!GamePrefs::VrMode())
        if (HWY_Viewport* v = HWY_Viewport::Instance()) v->ShowPoints(RunTuning::Get().nearMissValue);
    GamePlayManager::totalCoins += RunTuning::Get().nearMissValue;
    ++RunState::current.nearMisses;
    RefreshScore();
}

void HWY_PlayerHandler::OnCollisionEnter(const rv::Collision& c) {
    rv::GameObject* other = c.gameObject;
    if (!other) return;
    if (other->CompareTag(GameTags::RightBarrier) || other->CompareTag(GameTags::LeftBarrier)) {
        Show(other->CompareTag(GameTags::RightBarrier) ? sparkEffectRight : sparkEffectLeft, true);
        sparkBool = true;
        StartCoroutine(SparkTimer());
    }
    if (glm::length(c.relativeVelocity) < kFatalContactSpeed || OneTimeCollision) return;
    HWY_GameplayHandler* h = HWY_GameplayHandler::Instance();
    if (h && !h->gameStarted) return;
    const bool highway = HighwayScene();
    if (highway && other->CompareTag(GameTags::Hardle)) {
        OneTimeCollision = true;
        if (c.collider) c.collider->SetEnabled(false);
        FatalCollision();
        return;
    }
    if (!highway || other->layer() != rv::Layers::NameToLayer(GameLayers::TrafficCar)) return;
    if (!game_mode::IsShield(GamePrefs::GameMode()) || !shieldIsOn) {
        OneTimeCollision = true;
        if (rv::Transform* parent = other->transform()->parent()) {
            glm::vec3 p = parent->position();
            p.z -= kPushBack;
            parent->SetPosition(p);
            if (auto* rb = parent->gameObject()->GetComponent<rv::Rigidbody>()) rb->SetPosition(p);
        }
        FatalCollision();
        return;
    }
    rv::GameObject* car = c.rigidbody ? c.rigidbody->gameObject() : other;
    if (other->CompareTag(GameTags::Traffic)) {
        KnockAway(car);
        return;
    }
    hitCounter -= 1.0f;
    ++shieldImpacts;
    if (rv::Rigidbody* rb = c.rigidbody) {
        rb->SetVelocity(glm::vec3(0.0f));
        rb->SetAngularVelocity(glm::vec3(0.0f));
        rb->AddForceAtPosition({0, 0, 1}, {0, 0, 0}, rv::ForceMode::Impulse);
        rb->AddForce({0, 0, 100}, rv::ForceMode::VelocityChange);
        rb->SetConstraints(rv::RigidbodyConstraints::FreezePositionY |
                           rv::RigidbodyConstraints::FreezeRotationX |
                           rv::RigidbodyConstraints::FreezeRotationZ);
    }
    if (rv::ParticleSystem* ps = HitEffect.Get()) ps->Play();
    PlayEffect(gameObject(), "CrashSound", HWY_Properties::Get().CrashSound, 0.25f);
    HWY_Viewport::Cue("Game/Cue_Crash");
    if (hitCounter <= 0.0f) {
        OneTimeCollision = true;
        FatalCollision();
        hitCounter = kMaxHitPoints;
    }
}

void HWY_PlayerHandler::KnockAway(rv::GameObject* car) {
    if (!car) return;
    ++shieldImpacts;
    if (auto* drive = car->GetComponent<TrafficCarBase>()) drive->KnockedAway();
    if (auto* rb = car->GetComponent<rv::Rigidbody>()) {
        // The blast goes off on the struck car's side towards the player, so it throws the car
        // up, ahead and off to the side it was struck on; and the car leaves at the player's own
        // speed. Blasted from ahead of it, it came back over the player at the player's speed
        // and filled the chase camera with its underside.
        const glm::vec3 away = KnockDirection(car->transform()->position());
        const glm::vec3 centre = car->transform()->position() - away * kKnockCentre;
        glm::vec3 carry = rigid ? rigid->velocity() : glm::vec3(0.0f);
        carry.y = 0.0f;
        rb->SetVelocity(carry + away * kKnockLead);
        rb->SetAngularVelocity(glm::vec3(0.0f));
        rb->AddExplosionForce(50.0f, centre, 2.0f, 3.0f, rv::ForceMode::VelocityChange);
        rb->SetConstraints(rv::RigidbodyConstraints::None);
        rb->SetRotation(rv::Transform::Euler({0, 90, 0}));
    }
    car->transform()->SetRotation(rv::Transform::Euler({0, 90, 0}));  // facing world +x
    StartCoroutine(DeactivateLater(car));
}

glm::vec3 HWY_PlayerHandler::KnockDirection(const glm::vec3& struck) const {
    glm::vec3 f = transform()->forward();
    f.y = 0.0f;
    f = glm::dot(f, f) > 1e-6f ? glm::normalize(f) : glm::vec3(0, 0, 1);
    const glm::vec3 right(f.z, 0.0f, -f.x);
    // Struck dead ahead: off to the right, the way it is turned to face.
    const float side = glm::dot(struck - transform()->position(), right) < -kKnockCentredBand ? -1.0f : 1.0f;
    return glm::normalize(f + right * (side * kKnockSideShare));
}

// Holds a handle and not a pointer, because the car may be destroyed during the wait; then nothing
// is done.
rv::Routine HWY_PlayerHandler::DeactivateLater(rv::Handle<rv::GameObject> car) {
    co_await rv::WaitForSeconds{1.0f};
    if (rv::GameObject* g = car.Get()) {
        glm::vec3 p = g->transform()->localPosition();
        p.y = 0.0f;
        g->transform()->SetLocalPosition(p);
        g->SetActive(false);  // its pool realigns it later
    }
}

void HWY_PlayerHandler::FatalCollision() {
    OneTimeCollision = true;
    HWY_Viewport::Cue("Game/Cue_Crash");
    gameObject()->SendMessage("DisableController", {}, rv::SendMessageOptions::DontRequireReceiver);
    HideSteeringWheel();
}

rv::Routine HWY_PlayerHandler::SparkTimer() {
    co_await rv::WaitForSeconds{kSparkSeconds};
    HideSparks();
}

// Hides both sides whichever was hit. With scrapes at 0 and 0.6 s, the first timer ends both at 1
// s.
void HWY_PlayerHandler::HideSparks() {
    Show(sparkEffectRight, false);
    Show(sparkEffectLeft, false);
    sparkBool = false;
}

bool HWY_PlayerHandler::GameGateOpen() const {
    HWY_GameplayHandler* h = HWY_GameplayHandler::Instance();
    return !h || h->gameStarted;
}

const rv::MethodTable& HWY_PlayerHandler::Methods() const {
    static const rv::MethodTable table{
        RV_METHOD(HWY_PlayerHandler, NearMiss),    RV_METHOD(HWY_PlayerHandler, PickCoin),
        RV_METHOD(HWY_PlayerHandler, StartMagnet), RV_METHOD(HWY_PlayerHandler, SettleOnGround),
        RV_METHOD(HWY_PlayerHandler, HideSparks),  RV_METHOD(HWY_PlayerHandler, FatalCollision),
    };
    return table;
}

void HWY_PlayerHandler::Describe(nlohmann::json& out) const {
    out["hitCounter"] = hitCounter;
    out["OneTimeCollision"] = OneTimeCollision;
    out["magnetBool"] = magnetBool;
    out["shieldIsOn"] = shieldIsOn;
    out["tunnelStart"] = tunnelStart;
    // Heading against the road (degrees, + to the right of +z), for scripted checks.
    const glm::vec3 fwd = transform()->forward();
    out["headingDeg"] = std::round(glm::degrees(std::atan2(fwd.x, fwd.z)) * 100.0f) / 100.0f + 0.0f;
    out["currentTrafficCarNameLeft"] =
        currentTrafficCarNameLeft ? nlohmann::json(*currentTrafficCarNameLeft) : nlohmann::json();
    out["currentTrafficCarNameRight"] =
        currentTrafficCarNameRight ? nlohmann::json(*currentTrafficCarNameRight) : nlohmann::json();
}

}  // namespace game
