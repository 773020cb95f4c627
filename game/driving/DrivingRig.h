// The driving scene's camera rig and player-car parts as the run flow sees them: which
// camera hosts the fail view, the cockpit/chase view switch over the player car's parts,
// detaching and re-attaching the cockpit rig, and the few traffic-side services the run
// flow uses (rain loop, death sound, shield, score flash). One place, so the managers do
// not each reach into the traffic components: the traffic side registers a TrafficSide
// here, and this is the one seam between driving and traffic.
#pragma once

namespace rv {
class GameObject;
namespace vehicle {
class ChaseCamera;
}
}  // namespace rv

namespace game {

class CameraFailManager;
class TrafficSide;

class DrivingRig {
public:
    // The chase camera of the scene: `given`, else the kit's current one.
    static rv::vehicle::ChaseCamera* Chase(rv::vehicle::ChaseCamera* given = nullptr);
    // The fail camera's host: the chase camera's object when "CameraStatus" is not 0, else
    // the cockpit rig (ModeManager.cameraParent). Null when the scene has neither.
    static rv::GameObject* FailHost(rv::vehicle::ChaseCamera* given = nullptr);
    static CameraFailManager* FailCameraOn(rv::GameObject* host);
    // Cockpit rig off the car (world placement kept) and back (saved local placement).
    static void DetachRig();
    static void AttachRig();
    // The crash view: fail camera on at the host, drifting; the chase camera stops following
    // when it is the host (only on the revive path, as the dead path keeps it).
    static void BeginFailView(rv::vehicle::ChaseCamera* given, bool stopChase);
    // The revive: fail camera off, drift off, chase camera following, rig back on the car.
    static void EndFailView(rv::vehicle::ChaseCamera* given);
    // Chase view (true) or cockpit view (false) over the player car's parts.
    static void ApplyView(bool chase, rv::vehicle::ChaseCamera* given);

    static void SetRainLoop(bool on);  // rain loop follows the sound switch when it rains
    static void PlayDeathSound(rv::GameObject* on);
    static bool ShieldOn();
    static void ClearScoreFlash();
    static void ClearOneTimeCollision();
    static bool ZombieMode();
    // The endless road's advance step (a road piece's trigger was passed).
    static void AdvanceRoad();
    // The blink's show/hide of the player car: camStatus 1 the chase-view parts (car model,
    // number plate, tyres), 0 the cockpit body (tyres shown in both when shown).
    static void ShowCarParts(int camStatus, bool on);

    // The traffic side the services above go to (null: none, every service a no-op).
    static void SetTrafficSide(TrafficSide* side);
    static TrafficSide* trafficSide();
};

}  // namespace game
