// The ghost race. Both sides count fixed steps from the first step the player car exists, so
// a seeded run and its ghost line up step for step; the ghost is placed after the frame's
// steps, where the car stands when it is drawn.
#include "game/driving/GhostRace.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/GameKeys.h"
#include "game/core/GameMode.h"
#include "game/core/GamePrefs.h"
#include "game/driving/GamePlayManager.h"
#include "kits/vehicle/CarController.h"

namespace game {

using rv::vehicle::CarController;

void GhostRace::Awake() {
    Register(this);
    GhostStatus::Current() = GhostStatus{};
    GhostStatus::Current().active = true;
}

void GhostRace::OnDestroy() {
    Unregister(this);
    GhostStatus::Current().active = false;
}

void GhostRace::Start() {
    const int mode = game_mode::ToInt(GamePrefs::GameMode()), location = GamePlayManager::RunLocation();
    recording_.mode = mode, recording_.location = location;
    recording_.car = GamePrefs::CurrentCar();
    recording_.tuningHash = GhostRecording::TuningHash(recording_.car);
    recording_.seed = rv::Random::LastSeed();
    recording_on_ = true;
    std::optional<GhostRecording> stored = GhostRecording::Load(mode, location);
    if (!stored) return;
    storedDistance_ = stored->distance;
    if (!GamePrefs::IsSet(GameKeys::GhostRace)) return;
    ghost_ = std::move(stored);
    if (makeGhostCar) ghostCar_ = makeGhostCar(ghost_->car);
    rv::Log::Info("Ghost: racing the best run of mode {} at location {} ({} m)", mode, location,
                  ghost_->distance);
}

void GhostRace::FixedUpdate() {
    if (!recording_on_) return;
    CarController* car = CarController::playerVehicle.Get();
    if (!car) return;
    rv::Transform* t = car->gameObject()->transform();
    const glm::vec3 p = t->position(), f = t->forward();
    recording_.AddStep(car->appliedControl(), p.x, p.y, p.z, glm::degrees(std::atan2(f.x, f.z)));
}

void GhostRace::LateUpdate() {
    GhostStatus& s = GhostStatus::Current();
    s.recording = recording_on_;
    s.frames = recording_.steps;
    s.bytes = recording_.EncodedSize();
    s.racing = ghost_.has_value();
    s.ghostDistance = ghost_ ? ghost_->distance : 0;
    if (!ghost_) return;
    float x = 0, y = 0, z = 0, yaw = 0;
    // The pose stored at step k is where the car stands once step k has run: after this
    // frame's steps that is the last one recorded.
    const double step = recording_.steps > 0 ? static_cast<double>(recording_.steps - 1) : 0.0;
    if (!ghost_->PoseAt(step, x, y, z, yaw)) return;
    if (rv::GameObject* g = ghostCar_.Get())
        g->transform()->SetPositionAndRotation({x, y, z},
                                               glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)));
    if (CarController* car = CarController::playerVehicle.Get())
        s.ahead = z - car->gameObject()->transform()->position().z;
}

void GhostRace::RunEnded(int mode, int location, int distance) {
    if (!recording_on_) return;
    recording_on_ = false;
    GhostStatus::Current().recording = false;
    if (recording_.steps == 0 || distance <= 0) return;
    if (storedDistance_ >= 0 && distance <= storedDistance_) return;
    recording_.mode = mode, recording_.location = location, recording_.distance = distance;
    if (recording_.Save()) {
        storedDistance_ = distance;
        GhostStatus::Current().saved = true;
        rv::Log::Info("Ghost: the {} m run is the ghost of mode {} at location {} ({} steps, {} bytes)",
                      distance, mode, location, recording_.steps, recording_.EncodedSize());
    }
}

void GhostRace::Describe(nlohmann::json& out) const {
    out["recording"] = recording_on_;
    out["steps"] = recording_.steps;
    out["racing"] = ghost_.has_value();
}

}  // namespace game
