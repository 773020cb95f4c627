// The run's ghost: records the player car every fixed step (its inputs and, every few steps,
// its pose) and, when "GhostRace" is on and this mode and location have a ghost that still
// replays the same, moves a translucent copy of that run's car along the stored poses. The
// ghost car is drawn only: no collider, no shadow, nothing in the run reads it. At the run end
// the recording is kept when it went further than the stored ghost (or there is none).
#pragma once
#include <functional>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "game/progress/GhostRecording.h"

namespace game {

class GhostRace : public rv::Behaviour, public rv::SceneSingleton<GhostRace> {
public:
    // Builds the ghost body of garage car `car` (set by the scene builder; unset: no body is
    // drawn, the ghost still runs for the dump).
    std::function<rv::GameObject*(int car)> makeGhostCar;

    // The run ended with `distance` m: stops recording and stores the recording if it is the
    // best of its mode and location.
    void RunEnded(int mode, int location, int distance);
    bool racing() const { return ghost_.has_value(); }

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "GhostRace"; }

private:
    GhostRecording recording_;
    std::optional<GhostRecording> ghost_;  // the raced one
    rv::Handle<rv::GameObject> ghostCar_;
    int storedDistance_ = -1;  // m of the stored ghost that still replays; -1 none
    bool recording_on_ = false;
};

}  // namespace game
