// The look of an impact on the player's car: sparks and smoke where it struck and a short
// shake of the cameras (CameraShake). A fatal crash (the crash hook calls PlayFatal) gets a
// big burst and the full shake; any other hard contact (a shield knock, a barrier at speed,
// a hit that costs a shield point) a small burst and a light shake, the frame after it, once
// it is clear the contact did not end the run. A loose light body (a struck zombie's limbs
// thrown onto the bonnet) only bumps the car: no sparks, smoke or shake. Only looks: no
// physics, no random draws of the run. The particles live on a scene object of their own ("CrashEffects"), so
// they play on when the crashed car is hidden.
#pragma once
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace rv {
class ParticleSystem;
}

namespace game {

class CrashImpact : public rv::Behaviour {
public:
    float hitSpeed = 8.0f;      // m/s of closing speed that makes a contact a hit (the road never does)
    float softBodyKg = 100.0f;  // kg: a moving body lighter than this is no hit, however fast
    static constexpr float kHitShake = 0.35f;   // CameraShake strength of a hit, 0..1
    static constexpr float kFatalShake = 1.0f;  // ... of a fatal crash
    static constexpr int kHitSparks = 20, kFatalSparks = 70, kHitSmoke = 4, kFatalSmoke = 18;

    // The fatal effect of `car` (which carries a CrashImpact) at its last contact.
    static void PlayFatal(rv::GameObject* car);

    int hitsPlayed() const { return hits_; }
    int fatalsPlayed() const { return fatals_; }
    const glm::vec3& lastContact() const { return contact_; }
    rv::ParticleSystem* sparks() const { return sparks_.Get(); }
    rv::ParticleSystem* smoke() const { return smoke_.Get(); }

    void OnCollisionEnter(const rv::Collision& c) override;
    void Update() override;
    const char* TypeName() const override { return "CrashImpact"; }

private:
    void Play(bool fatal);
    void MakeEffects();
    rv::Handle<rv::GameObject> effects_;
    rv::Handle<rv::ParticleSystem> sparks_, smoke_;
    glm::vec3 contact_{0.0f};
    glm::vec3 normal_{0.0f, 1.0f, 0.0f};
    double contactTime_ = -1e9;  // game seconds of the last hard contact
    bool pendingHit_ = false;
    int hits_ = 0, fatals_ = 0;
};

}  // namespace game
