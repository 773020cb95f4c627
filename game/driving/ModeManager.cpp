// Camera rig set-up for VR or phone play.
#include "game/driving/ModeManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/app/ScreenResolution.h"
#include "game/core/GamePrefs.h"
#include "game/driving/DrivingRig.h"
#include "game/driving/HeadLook.h"
#include "game/driving/NewLensCorrection.h"
#include "game/driving/VrSettings.h"

namespace game {

void ModeManager::Awake() { Register(this); }

void ModeManager::OnDestroy() { Unregister(this); }

void ModeManager::Start() {
    ScreenResolution::ApplyQuality(true);  // this start's quality level; measured on the first run
    if (GamePrefs::VrMode()) {
        // Settings are read once here: a change in the menus applies from the next run.
        const float ipd = VrSettings::Ipd();
        const float k = VrSettings::LensStrength();
        auto eye = [&](rv::GameObject* go, glm::vec4 rect, float side) {
            if (!go) return;
            if (auto* cam = go->GetComponent<rv::Camera>()) {
                cam->rect = rect;
                cam->fieldOfView = 60;
            }
            // Each eye sits half the eye distance off the pivot, looking straight ahead.
            go->transform()->SetLocalPosition({side * ipd * 0.5f, 0, 0});
            auto* lens = go->GetComponent<NewLensCorrection>();
            if (!lens) {
                lens = go->AddComponent<NewLensCorrection>();
                lens->strengthX = k;
                lens->strengthY = k * VrSettings::kCubeShare;
            }
            lens->SetEnabled(true);
        };
        eye(camera1.Get(), {0, 0, 0.5f, 1}, -1.0f);
        eye(camera2.Get(), {0.5f, 0, 0.5f, 1}, 1.0f);
        if (camera2) camera2->SetActive(true);
        if (cameraPivot) {
            cameraPivot->transform()->SetLocalPosition({cameraPivot_X, -0.05f, -0.12f});
            if (!cameraPivot->GetComponent<HeadLook>()) cameraPivot->AddComponent<HeadLook>();
        }
        eyeDistance_ = ipd;
        DrivingRig::ApplyView(false, nullptr);  // the eyes are the view from the first frame
        return;
    }
    if (cameraParent) {
        tempCameraPosition = cameraParent->transform()->localPosition();
        tempCameraRotation = cameraParent->transform()->localRotation();
    }
}

void ModeManager::Describe(nlohmann::json& out) const {
    out["tempCameraPosition"] = {tempCameraPosition.x, tempCameraPosition.y, tempCameraPosition.z};
    out["eyeDistance"] = eyeDistance_;
}

}  // namespace game
