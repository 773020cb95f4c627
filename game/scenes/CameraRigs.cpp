// The camera rigs' file.
#include "game/scenes/CameraRigs.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/JsonFile.h"
#include "engine/platform/Application.h"
#include "kits/vehicle/ChaseCamera.h"

namespace {
// The one shared copy, empty until Get or Set fills it.
std::optional<CameraRigs>& Cached() {
    static std::optional<CameraRigs> c;
    return c;
}

// The object `key` of `j`, or an empty one when absent; false when it is not an object.
bool Group(const nlohmann::json& j, const char* key, nlohmann::json& out, std::string& error) {
    // An absent group counts as success and yields an empty object, while a present null, number
    // or array fails.
    auto it = j.find(key);
    out = it != j.end() ? *it : nlohmann::json::object();
    if (out.is_object()) return true;
    error = std::string(key) + ": not an object";
    return false;
}
// The "feel" group of a rig, when present.
bool ReadFeel(const nlohmann::json& rig, CameraRigs::Feel& out, std::string& error) {
    using F = rv::JsonFile;
    // Errors gain their path from the inside out: a fault in a field gets "feel." here, and Parse
    // puts "chase." or "cockpit." in front.
    nlohmann::json feel;
    if (!Group(rig, "feel", feel, error)) return false;
    // Values are read into a copy, so a failure halfway leaves the caller's feel as it was.
    CameraRigs::Feel f = out;
    if (!F::ReadNumber(feel, "speedFovBoost", 0, 40, f.speedFovBoost, error) ||
        !F::ReadNumber(feel, "speedFovFromKmh", 0, 1000, f.speedFovFromKmh, error) ||
        !F::ReadNumber(feel, "speedFovToKmh", 0, 1000, f.speedFovToKmh, error) ||
        !F::ReadNumber(feel, "shakeMetres", 0, 1, f.shakeMetres, error) ||
        !F::ReadNumber(feel, "shakeDegrees", 0, 20, f.shakeDegrees, error)) {
        error = "feel." + error;
        return false;
    }
    // The range checks look at one number at a time, so the pair is compared once both are read:
    // 120 to 120 is refused.
    if (f.speedFovToKmh <= f.speedFovFromKmh) {
        error = "feel.speedFovToKmh: must be above speedFovFromKmh";
        return false;
    }
    out = f;
    return true;
}
}  // namespace

// Copies the feel values only; position, distance and heights are not touched here.
void CameraRigs::Chase::ApplyFeel(rv::vehicle::ChaseCamera& camera) const {
    camera.speedFovBoost = feel.speedFovBoost;
    camera.speedFovFromKmh = feel.speedFovFromKmh;
    camera.speedFovToKmh = feel.speedFovToKmh;
    camera.shakeMetres = feel.shakeMetres;
    camera.shakeDegrees = feel.shakeDegrees;
}

bool CameraRigs::Parse(const std::string& jsonText, CameraRigs& out, std::string& error) {
    using F = rv::JsonFile;
    const std::optional<nlohmann::json> j = F::ParseObject(jsonText, error);
    nlohmann::json chase, cockpit;
    // The test of j comes first, because the Group calls dereference it.
    if (!j || !Group(*j, "chase", chase, error) || !Group(*j, "cockpit", cockpit, error)) return false;
    // Starts from the caller's values and replaces them only at the end, once both groups have
    // passed every check.
    CameraRigs r = out;
    std::string e;
    if (!F::ReadVec3(chase, "position", -1000, 1000, r.chase.position, e) ||
        !F::ReadNumber(chase, "fieldOfView", 1, 179, r.chase.fieldOfView, e) ||
        !F::ReadNumber(chase, "depth", -100, 100, r.chase.depth, e) ||
        !F::ReadNumber(chase, "distance", 0.1, 100, r.chase.distance, e) ||
        !F::ReadNumber(chase, "height", -20, 50, r.chase.height, e) ||
        !F::ReadNumber(chase, "lookHeight", -20, 50, r.chase.lookHeight, e)) {
        error = "chase." + e;
        return false;
    }
    if (!ReadFeel(chase, r.chase.feel, e)) {
        error = "chase." + e;
        return false;
    }
    if (!ReadFeel(cockpit, r.cockpit.feel, e)) {
        error = "cockpit." + e;
        return false;
    }
    if (!F::ReadNumber(cockpit, "fieldOfView", 1, 179, r.cockpit.fieldOfView, e) ||
        !F::ReadNumber(cockpit, "nearClip", 0.001, 10, r.cockpit.nearClip, e) ||
        !F::ReadNumber(cockpit, "secondEyeNearClip", 0.001, 10, r.cockpit.secondEyeNearClip, e) ||
        !F::ReadNumber(cockpit, "secondEyeDepth", -100, 100, r.cockpit.secondEyeDepth, e)) {
        error = "cockpit." + e;
        return false;
    }
    out = r;
    return true;
}

CameraRigs CameraRigs::LoadFile(const std::string& path) {
    // The default-constructed rigs are the fallback handed to the loader.
    return rv::JsonFile::Load(path, "Camera rigs", &CameraRigs::Parse, CameraRigs{}, "the built-in values");
}

const CameraRigs& CameraRigs::Get() {
    auto& c = Cached();
    // Whatever LoadFile returns is kept, the fallback included, so the file is not tried again
    // until ResetCached.
    if (!c) c = LoadFile(rv::Application::dataPath() + "/cameras/rigs.json");
    // The reference points into the cache: Set changes the value behind it and ResetCached ends
    // its life, so callers should not hold it across a reset.
    return *c;
}

void CameraRigs::Set(const CameraRigs& rigs) {
    // Filling the cache before the first Get means the file is not read at all.
    Cached() = rigs;
}
void CameraRigs::ResetCached() {
    // The next Get loads the file again.
    Cached().reset();
}
