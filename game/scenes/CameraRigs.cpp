// The camera rigs' file.
#include "game/scenes/CameraRigs.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/platform/Application.h"
#include "game/scenes/SceneDataFile.h"

namespace {
std::optional<CameraRigs>& Cached() {
    static std::optional<CameraRigs> c;
    return c;
}

// The object `key` of `j`, or an empty one when absent; false when it is not an object.
bool Group(const nlohmann::json& j, const char* key, nlohmann::json& out, std::string& error) {
    out = j.contains(key) ? j[key] : nlohmann::json::object();
    if (out.is_object()) return true;
    error = std::string(key) + ": not an object";
    return false;
}
}  // namespace

bool CameraRigs::Parse(const std::string& jsonText, CameraRigs& out, std::string& error) {
    using F = SceneDataFile;
    nlohmann::json j, chase, cockpit;
    if (!F::ParseObject(jsonText, j, error) || !Group(j, "chase", chase, error) ||
        !Group(j, "cockpit", cockpit, error))
        return false;
    CameraRigs r = out;
    std::string e;
    if (!F::ReadVec3(chase, "position", -1000, 1000, r.chase.position, e) ||
        !F::ReadFloat(chase, "fieldOfView", 1, 179, r.chase.fieldOfView, e) ||
        !F::ReadFloat(chase, "depth", -100, 100, r.chase.depth, e) ||
        !F::ReadFloat(chase, "distance", 0.1f, 100, r.chase.distance, e) ||
        !F::ReadFloat(chase, "height", -20, 50, r.chase.height, e) ||
        !F::ReadFloat(chase, "lookHeight", -20, 50, r.chase.lookHeight, e)) {
        error = "chase." + e;
        return false;
    }
    if (!F::ReadFloat(cockpit, "fieldOfView", 1, 179, r.cockpit.fieldOfView, e) ||
        !F::ReadFloat(cockpit, "nearClip", 0.001f, 10, r.cockpit.nearClip, e) ||
        !F::ReadFloat(cockpit, "secondEyeNearClip", 0.001f, 10, r.cockpit.secondEyeNearClip, e) ||
        !F::ReadFloat(cockpit, "secondEyeDepth", -100, 100, r.cockpit.secondEyeDepth, e)) {
        error = "cockpit." + e;
        return false;
    }
    out = r;
    return true;
}

CameraRigs CameraRigs::LoadFile(const std::string& path) {
    return SceneDataFile::LoadOr(path, "Camera rigs", CameraRigs{}, Parse);
}

const CameraRigs& CameraRigs::Get() {
    auto& c = Cached();
    if (!c) c = LoadFile(rv::Application::dataPath() + "/cameras/rigs.json");
    return *c;
}

void CameraRigs::Set(const CameraRigs& rigs) {
    Cached() = rigs;
}
void CameraRigs::ResetCached() {
    Cached().reset();
}
