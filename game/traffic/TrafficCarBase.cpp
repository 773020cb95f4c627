// Traffic car driving. The car is steered kinematically: every physics step its velocity is
// eased toward its forward axis times the speed it wants, so contacts can knock it about but
// it always returns to its lane heading (y position and tilt are frozen).
#include "game/traffic/TrafficCarBase.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "game/core/GameTags.h"
#include "game/driving/GamePlayManager.h"
#include "game/traffic/HWY_Properties.h"
#include "kits/vehicle/AudioSourceCreator.h"

namespace game {

namespace {
constexpr float kFreeRoad = 50.0f;        // distance meaning "nothing ahead"
constexpr float kStopDistance = 10.0f;    // at or below: standstill
constexpr float kFullSpeedSpan = 50.0f;   // from the stop distance to full speed
constexpr float kSpawnProtection = 0.5f;  // s after a realign during which contacts are ignored
constexpr float kDrag = 1.0f;             // 1/s on the road

// Unity-style vector slerp: direction turned and length blended by t (0..1).
glm::vec3 SlerpVector(const glm::vec3& a, const glm::vec3& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-5f || lb < 1e-5f) return a + (b - a) * t;
    const glm::vec3 da = a / la, db = b / lb;
    const float d = std::clamp(glm::dot(da, db), -1.0f, 1.0f);
    const float angle = std::acos(d);
    const float len = la + (lb - la) * t;
    if (angle < 1e-4f) return glm::normalize(da + (db - da) * t) * len;
    glm::vec3 axis = glm::cross(da, db);
    if (glm::length(axis) < 1e-6f) {
        // Opposite directions: turn about any axis square to them.
        axis = glm::cross(da, glm::vec3(0, 1, 0));
        if (glm::length(axis) < 1e-6f) axis = glm::cross(da, glm::vec3(1, 0, 0));
    }
    const glm::quat q = glm::angleAxis(angle * t, glm::normalize(axis));
    return (q * da) * len;
}
}  // namespace

float TrafficCarBase::SpeedFor(float maximumSpeed, float distance) {
    const float t = std::clamp((distance - kStopDistance) / kFullSpeedSpan, 0.0f, 1.0f);
    return maximumSpeed * t;
}

void TrafficCarBase::Awake() {
    rv::Rigidbody* rb = gameObject()->GetComponent<rv::Rigidbody>();
    rigid = rb;
    if (rb) {
        rb->SetDrag(kDrag);
        rb->SetAngularDrag(4.0f);
        rb->SetMaxAngularVelocity(2.5f);
    } else {
        rv::Log::Warn("{}: traffic car without a rigid body does not drive", name());
    }
    distance = kFreeRoad;
    if (!bodyCollider) bodyCollider = gameObject()->GetComponentInChildren<rv::BoxCollider>(true);
    if (!triggerCollider) BuildTriggerVolume();

    if (makesEngineSound() && GamePlayManager::soundBool) {
        rv::AudioSource* src = rv::vehicle::AudioSourceCreator::NewAudioSource(
            gameObject(), "Engine Sound", 2.0f, 5.0f, 1.0f, engineSound, true, true, false);
        if (src) src->pitch = 1.5f;
        engineAudio = src;
    }
    if (rb)
        rb->SetConstraints(rv::RigidbodyConstraints::FreezePositionY |
                           rv::RigidbodyConstraints::FreezeRotationX |
                           rv::RigidbodyConstraints::FreezeRotationZ);
    _maximumSpeed = maximumSpeed;

    if (setsLayers()) {
        const HWY_Properties& p = HWY_Properties::Get();
        const int carLayer = p.TrafficLayer();
        if (carLayer >= 0) gameObject()->SetLayerRecursively(carLayer);
        if (auto* volume = triggerCollider.Get()) {
            volume->SetIsTrigger(true);
            if (const int l = p.TrafficVolumeLayer(); l >= 0) volume->gameObject()->SetLayer(l);
        }
    }
    OnCreated();
}

void TrafficCarBase::BuildTriggerVolume() {
    rv::BoxCollider* body = bodyCollider.Get();
    if (!body) {
        rv::Log::Warn("{}: no body collider, so no look-ahead volume", name());
        return;
    }
    rv::GameObject* vol = rv::GameObject::Create("TriggerVolume");
    vol->transform()->SetPosition(body->bounds().center);
    vol->transform()->SetRotation(body->transform()->rotation());
    vol->transform()->SetLocalScale(transform()->lossyScale());
    vol->transform()->SetParent(transform(), true);
    auto* box = vol->AddComponent<rv::BoxCollider>();
    box->SetIsTrigger(true);
    const glm::vec3 size = body->size(), centre = body->center();
    const float length = 4.0f * size.z;
    box->SetSize({0.98f * size.x, size.y, length});
    // Starts at the car's rear and reaches three body lengths past its front.
    box->SetCenter({centre.x, 0.0f, centre.z + length * 0.5f - size.z * 0.5f});
    triggerCollider = box;
}

void TrafficCarBase::Start() { InvokeRepeating("SpeedUp", 4.0f, 4.0f); }

void TrafficCarBase::SpeedUp() { distance = kFreeRoad; }

bool TrafficCarBase::braking() const {
    // Held under the free road's speed by a car nearer than the free road (by more than a
    // metre, so a car at its cruise never flickers); a realign frees the road at once.
    return !immobilized && !knockedAway && distance < kFreeRoad - 1.0f;
}

void TrafficCarBase::ShowBrakeLights() {
    rv::GameObject* lamps = brakeLights.Get();
    if (lamps && lamps->activeSelf() != braking()) lamps->SetActive(braking());
}

void TrafficCarBase::Update() {
    const float dt = rv::Time::DeltaTime();
    spawnProtection += dt;
    ShowBrakeLights();
    if (!turnsWheels()) return;
    for (auto& w : wheelModels) {
        wheelRotation += desiredSpeed * 20.0f * dt;
        if (rv::GameObject* g = w.Get())
            g->transform()->SetLocalRotation(glm::angleAxis(glm::radians(wheelRotation), glm::vec3(1, 0, 0)));
    }
}

void TrafficCarBase::FixedUpdate() {
    rv::Rigidbody* rb = rigid.Get();
    if (!rb || knockedAway) return;
    const float dt = rv::Time::FixedDeltaTime();
    if (!immobilized) desiredSpeed = SpeedFor(maximumSpeed, distance);
    else if (debugThisVal) desiredSpeed += (0.0f - desiredSpeed) * std::clamp(dt, 0.0f, 1.0f);
    rb->SetVelocity(SlerpVector(rb->velocity(), transform()->forward() * desiredSpeed, 3.0f * dt));
    rb->SetAngularVelocity(SlerpVector(rb->angularVelocity(), glm::vec3(0.0f), 10.0f * dt));
    ShowBrakeLights();  // with the speed just chosen, so lamps and "braking" never disagree
    if (straightensHeading()) {
        const glm::quat q =
            glm::slerp(transform()->rotation(), glm::quat(1, 0, 0, 0), std::clamp(3.0f * dt, 0.0f, 1.0f));
        rb->SetRotation(q);
        transform()->SetRotation(q);
    }
}

void TrafficCarBase::OnTriggerStay(rv::Collider* other) {
    if (!other) return;
    const int layer = HWY_Properties::Get().TrafficLayer();
    if (other->gameObject()->layer() != layer) return;
    distance = glm::length(transform()->position() - other->transform()->position());
}

void TrafficCarBase::OnCollisionEnter(const rv::Collision& c) {
    if (c.gameObject && c.gameObject->CompareTag(GameTags::Road)) return;
    if (immobilized || spawnProtection < kSpawnProtection) return;
    immobilized = true;
}

void TrafficCarBase::KnockedAway() {
    knockedAway = true;
    immobilized = true;
    if (rv::Rigidbody* rb = rigid.Get()) rb->SetDrag(0.0f);
}

void TrafficCarBase::ResetForTrip() {
    if (materialCAr && !carColor.empty())
        materialCAr->color =
            carColor[static_cast<size_t>(rv::Random::Range(0, static_cast<int>(carColor.size())))];
    immobilized = false;
    knockedAway = false;
    spawnProtection = 0.0f;
    if (rv::Rigidbody* rb = rigid.Get()) {
        rb->SetDrag(kDrag);
        rb->SetVelocity(glm::vec3(0.0f));
        rb->SetAngularVelocity(glm::vec3(0.0f));
    }
    maximumSpeed = rv::Random::Range(_maximumSpeed, 1.5f * _maximumSpeed);
    distance = kFreeRoad;
}

void TrafficCarBase::Describe(nlohmann::json& out) const {
    out["immobilized"] = immobilized;
    out["maximumSpeed"] = maximumSpeed;
    out["desiredSpeed"] = desiredSpeed;
    out["distance"] = distance;
    out["braking"] = braking();
}

}  // namespace game
