// Where a location scene's cameras sit and how they see, as data: <assets>/cameras/rigs.json.
// "chase": the chase camera's start position (m, world), field of view (degrees), draw
// depth and its follow distance, height and look height (m). "cockpit": the cockpit rig's
// eye (field of view, near clip in m) and the second VR eye (near clip, draw depth); the
// rig itself sits at the chosen car's driver's seat. Each has a "feel" group: the field of
// view's widening with speed and the shake on an impact. A missing or bad file gives the
// built-in rigs with one log line.
#pragma once
#include <glm/glm.hpp>
#include <string>

namespace rv::vehicle {
class ChaseCamera;
}

namespace rv {
template <class T>
class TuningFile;
}

namespace game {

struct CameraRigs {
    // How a view answers speed and impacts: the field of view widens by `speedFovBoost`
    // degrees (0..40) from `speedFovFromKmh` to `speedFovToKmh` (km/h, from < to), and an
    // impact shakes it by up to `shakeMetres` (0..1) and `shakeDegrees` (0..20); a boost widens
    // it by `boostFovPunch` degrees more while it lasts.
    struct Feel {
        float speedFovBoost = 0.0f;
        float speedFovFromKmh = 90.0f;
        float speedFovToKmh = 200.0f;
        float shakeMetres = 0.0f;
        float shakeDegrees = 0.0f;
        float boostFovPunch = 0.0f;  // degrees more while the car boosts (0..30)
    };
    struct Chase {
        glm::vec3 position{1.75f, 3.0f, -7.0f};
        float fieldOfView = 62.0f;  // 1..179
        float depth = 1.0f;         // over the cockpit eye while both exist
        float distance = 6.8f;      // > 0
        float height = 2.6f;
        float lookHeight = 1.1f;
        Feel feel{8.0f, 80.0f, 180.0f, 0.18f, 2.5f, 10.0f};
        // Gives the chase camera this rig's speed feel and impact shake.
        void ApplyFeel(rv::vehicle::ChaseCamera& camera) const;
    } chase;
    struct Cockpit {
        float fieldOfView = 65.0f;  // 1..179
        float nearClip = 0.05f;     // > 0
        float secondEyeNearClip = 0.05f;
        float secondEyeDepth = 0.5f;
        Feel feel{5.0f, 80.0f, 180.0f, 0.05f, 1.5f, 8.0f};  // phone play only: VR neither widens nor shakes
    } cockpit;

    // Whole file or nothing: on false `out` is unchanged and `error` says why.
    static bool Parse(const std::string& jsonText, CameraRigs& out, std::string& error);
    static CameraRigs LoadFile(const std::string& path);
    static const CameraRigs& Get();  // <assets>/cameras/rigs.json, read on first use
    static void Set(const CameraRigs& rigs);
    static void ResetCached();
    static const rv::TuningFile<CameraRigs>& Table();  // the file's keys, ranges and descriptions
};

}  // namespace game
