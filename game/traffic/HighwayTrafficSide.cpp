// The highway side of the run flow. Stateless: every call looks the scene's handlers up.
#include "game/traffic/HighwayTrafficSide.h"

#include "engine/core/GameObject.h"
#include "game/driving/DrivingRig.h"
#include "game/traffic/HWY_GameplayHandler.h"
#include "game/traffic/HWY_PlayerHandler.h"
#include "game/traffic/HWY_Properties.h"
#include "game/traffic/HWY_RoadPooling.h"
#include "game/traffic/HWY_Viewport.h"
#include "kits/vehicle/AudioSourceCreator.h"

namespace game {

namespace {
// Built on the first call, so the registration that runs during static initialisation gets a
// finished object whatever order the source files initialise in. It lives until exit, which keeps
// the pointer handed to DrivingRig valid.
HighwayTrafficSide& Side() {
    static HighwayTrafficSide side;
    return side;
}
// Registered before the first scene builds, like the engine's own registries.
const bool kRegistered = (HighwayTrafficSide::Install(), true);

// An empty handle is skipped, so a car may lack some of these parts.
void SetShown(const rv::Handle<rv::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void HighwayTrafficSide::Install() {
    (void)kRegistered;
    // Each call passes the same object's address, so installing twice changes nothing.
    DrivingRig::SetTrafficSide(&Side());
}

void HighwayTrafficSide::ShowPlayerViewParts(bool chaseView) {
    HWY_PlayerHandler* h = HWY_PlayerHandler::Instance();
    if (!h) return;
    // The two sets are exclusive: with chaseView false, the first three go on and the last two
    // off. This overwrites an earlier ShowNumberPlate.
    SetShown(h->firstPersonView, !chaseView);
    SetShown(h->driverHand, !chaseView);
    SetShown(h->firstPersonCam, !chaseView);
    SetShown(h->thirdPersonView, chaseView);
    SetShown(h->numberPlate, chaseView);
}
void HighwayTrafficSide::ShowNumberPlate(bool on) {
    if (HWY_PlayerHandler* h = HWY_PlayerHandler::Instance()) SetShown(h->numberPlate, on);
}
// Without a handler in the scene the request is dropped, not kept for later.
void HighwayTrafficSide::SetRainLoop(bool on) {
    if (HWY_GameplayHandler* h = HWY_GameplayHandler::Instance()) h->SetRainLoop(on);
}
void HighwayTrafficSide::PlayDeathSound(rv::GameObject* on) {
    rv::vehicle::AudioSourceCreator::NewAudioSource(on, "DeathSound", 0.0f, 0.0f, 0.75f,
                                                    HWY_Properties::Get().deathSound, false, true, true);
}
bool HighwayTrafficSide::ShieldOn() const { return HWY_PlayerHandler::shieldIsOn; }
void HighwayTrafficSide::ClearScoreFlash() {
    if (HWY_Viewport* v = HWY_Viewport::Instance()) v->DisableScoreFlashText();
}
// The flag is static, so it outlives any one player handler and stays set until cleared.
void HighwayTrafficSide::ClearOneTimeCollision() { HWY_PlayerHandler::OneTimeCollision = false; }
void HighwayTrafficSide::AdvanceRoad() {
    if (HWY_RoadPooling* r = HWY_RoadPooling::Instance()) r->AdvanceRoad();
}

}  // namespace game
