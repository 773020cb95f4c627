// A ghost: the recording of the best run of one mode and location. Per fixed physics step it
// keeps the inputs the car read (quantised, run-length coded) and, every `kPoseEvery` steps,
// the car's pose (position in centimetres, yaw in 1/65536 turns), which is what the ghost car
// is drawn along. The header says which run it is (mode, location, car, seed, distance) and
// carries a hash of everything that decides how the car drives (its tuning with upgrades, the
// run tuning, the physics step): a recording whose hash is not today's would not replay the
// same and is dropped. Files live at <data>/ghosts/<mode>_<location>.ghost, written through a
// temporary file and a rename; a damaged file is moved aside as "<name>.damaged".
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kits/vehicle/VehicleControl.h"

namespace game {

struct GhostPose {
    int32_t xCm = 0, yCm = 0, zCm = 0;
    uint16_t yaw = 0;  // 1/65536 of a turn, 0 facing +Z, growing to the right
};

struct GhostInputRun {
    uint32_t control = 0;  // GhostRecording::Pack of one step's inputs
    uint32_t steps = 0;    // how many steps in a row read it
};

struct GhostRecording {
    static constexpr uint32_t kMagic = 0x48475652;  // "RVGH" little-endian
    static constexpr uint16_t kVersion = 1;
    static constexpr int kPoseEvery = 10;  // fixed steps between two stored poses

    uint64_t tuningHash = 0;
    uint64_t seed = 0;
    int32_t mode = 0, location = 0, car = 0;
    int32_t distance = 0;  // m, the run's distance figure
    uint32_t steps = 0;    // fixed steps recorded
    std::vector<GhostInputRun> inputs;
    std::vector<GhostPose> poses;  // poses[i] at step i * kPoseEvery

    // One step: its inputs and, on every kPoseEvery-th step, the pose.
    void AddStep(const rv::vehicle::VehicleControl& c, float x, float y, float z, float yawDegrees);
    // The pose at fixed step `step` (fractional), between the stored ones; past the end the
    // last one. False with no poses.
    bool PoseAt(double step, float& x, float& y, float& z, float& yawDegrees) const;
    // The inputs of step `step` (cleared past the end).
    rv::vehicle::VehicleControl InputAt(uint32_t step) const;

    static uint32_t Pack(const rv::vehicle::VehicleControl& c);
    static rv::vehicle::VehicleControl Unpack(uint32_t packed);

    std::vector<uint8_t> Encode() const;
    size_t EncodedSize() const;
    // Nullopt on any fault in the bytes (`error` says which); a version of another format is
    // reported through `otherVersion`.
    static std::optional<GhostRecording> Decode(const std::vector<uint8_t>& bytes, std::string& error,
                                                bool& otherVersion);

    // The hash of what decides how car `car` drives today.
    static uint64_t TuningHash(int car);
    static std::string PathFor(int mode, int location);  // <data>/ghosts/<mode>_<location>.ghost
    // The stored ghost of a mode and location if it still replays the same: a damaged file is
    // moved aside, one of another tuning or format is deleted, each with one log line.
    static std::optional<GhostRecording> Load(int mode, int location);
    // Writes it atomically; false (and a log line) when the file could not be written.
    bool Save() const;
};

// What the dump's game.progress.ghost shows, kept by the driving scene's ghost race.
struct GhostStatus {
    bool active = false;  // a driving scene with a ghost race is up
    bool recording = false;
    uint32_t frames = 0;            // fixed steps recorded this run
    size_t bytes = 0;               // the recording's encoded size now
    bool racing = false;            // a ghost car is on the road
    int ghostDistance = 0;          // m, the raced ghost's run
    float ahead = 0.0f;             // m the ghost is ahead of the car (negative: behind)
    bool saved = false;             // this run's recording was stored at its end
    static GhostStatus& Current();  // the one the scene's ghost race keeps
};

}  // namespace game
