// Camera rig, fail view and player-car parts of the run flow.
#include "game/driving/DrivingRig.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/GamePrefs.h"
#include "game/driving/CameraFailManager.h"
#include "game/driving/ModeManager.h"
#include "game/driving/TrafficSide.h"
#include "game/menus/GameModeSelection.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/ChaseCamera.h"

namespace game {

using rv::vehicle::CarController;
using rv::vehicle::ChaseCamera;

namespace {
TrafficSide* side_ = nullptr;  // registered by the traffic side; not owned

void SetShown(const rv::Handle<rv::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
void ShowAll(const std::vector<rv::Handle<rv::GameObject>>& list, bool on) {
    for (auto& go : list) SetShown(go, on);
}
}  // namespace

ChaseCamera* DrivingRig::Chase(ChaseCamera* given) { return given ? given : ChaseCamera::current.Get(); }

rv::GameObject* DrivingRig::FailHost(ChaseCamera* given) {
    // VR is always seen from the cockpit rig (ApplyView keeps the chase camera off), so the
    // rig hosts the fail view whatever "CameraStatus" holds: a fail camera on the inactive
    // chase camera would never wake, and the run would never end.
    if (GamePrefs::CameraStatus() != 0 && !GamePrefs::VrMode()) {
        if (ChaseCamera* chase = Chase(given)) return chase->gameObject();
        return nullptr;
    }
    ModeManager* mm = ModeManager::Instance();
    return mm ? mm->cameraParent.Get() : nullptr;
}

CameraFailManager* DrivingRig::FailCameraOn(rv::GameObject* host) {
    return host ? host->GetComponent<CameraFailManager>() : nullptr;
}

void DrivingRig::DetachRig() {
    ModeManager* mm = ModeManager::Instance();
    if (mm && mm->cameraParent) mm->cameraParent->transform()->SetParent(nullptr, true);
}

void DrivingRig::AttachRig() {
    ModeManager* mm = ModeManager::Instance();
    CarController* car = CarController::playerVehicle.Get();
    if (!mm || !mm->cameraParent || !car) return;
    rv::Transform* rig = mm->cameraParent->transform();
    rig->SetParent(car->transform(), false);
    rig->SetLocalPosition(mm->tempCameraPosition);
    rig->SetLocalRotation(mm->tempCameraRotation);
}

void DrivingRig::BeginFailView(ChaseCamera* given, bool stopChase) {
    rv::GameObject* host = FailHost(given);
    if (!host) {
        rv::Log::Warn("Crash: no camera to host the fail view");
        return;
    }
    if (stopChase) {
        if (auto* chase = host->GetComponent<ChaseCamera>()) chase->SetEnabled(false);
    }
    if (CameraFailManager* fail = FailCameraOn(host)) {
        fail->SetEnabled(true);
    } else {
        rv::Log::Warn("Crash: {} carries no CameraFailManager", host->name());
    }
    // The VR eyes stay in the stopped car (see the crash hook); only the phone views drift.
    CameraFailManager::CameraTranslate = !GamePrefs::VrMode();
}

void DrivingRig::EndFailView(ChaseCamera* given) {
    if (CameraFailManager* fail = FailCameraOn(FailHost(given))) fail->SetEnabled(false);
    CameraFailManager::CameraTranslate = false;
    if (ChaseCamera* chase = Chase(given)) chase->SetEnabled(true);
    AttachRig();
}

void DrivingRig::ApplyView(bool chaseView, ChaseCamera* given) {
    // The two eye cameras are the VR view; a full-screen chase camera over them would turn
    // the viewer's picture into one flat image.
    if (GamePrefs::VrMode()) chaseView = false;
    ModeManager* mm = ModeManager::Instance();
    CarController* car = CarController::playerVehicle.Get();
    if (ChaseCamera* chase = Chase(given)) {
        if (chaseView && car) chase->SetTarget(car->transform());
        chase->gameObject()->SetActive(chaseView);
    }
    if (side_) side_->ShowPlayerViewParts(chaseView);
    if (mm) ShowAll(mm->tyreOfCar, chaseView);
}

void DrivingRig::ShowCarParts(int camStatus, bool on) {
    ModeManager* mm = ModeManager::Instance();
    if (!mm) return;
    if (camStatus == 1) {
        SetShown(mm->carModel, on);
        if (side_) side_->ShowNumberPlate(on);
        ShowAll(mm->tyreOfCar, on);
    } else {
        SetShown(mm->carBody, on);
        if (on) ShowAll(mm->tyreOfCar, true);
    }
}

bool DrivingRig::ZombieMode() { return GameModeSelection::zombieBool; }

// --- Traffic-side services ------------------------------------------------------------
// The highway handler, player handler, road pool and score flash belong to the traffic
// side of the game; each call is a no-op without a registered side.

void DrivingRig::SetTrafficSide(TrafficSide* side) { side_ = side; }
TrafficSide* DrivingRig::trafficSide() { return side_; }

void DrivingRig::SetRainLoop(bool on) {
    if (side_) side_->SetRainLoop(on);
}
void DrivingRig::PlayDeathSound(rv::GameObject* on) {
    if (side_ && on) side_->PlayDeathSound(on);
}
bool DrivingRig::ShieldOn() { return side_ && side_->ShieldOn(); }
void DrivingRig::ClearScoreFlash() {
    if (side_) side_->ClearScoreFlash();
}
void DrivingRig::ClearOneTimeCollision() {
    if (side_) side_->ClearOneTimeCollision();
}
void DrivingRig::AdvanceRoad() {
    if (side_) side_->AdvanceRoad();
}

}  // namespace game
