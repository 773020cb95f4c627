// Camera rig set-up for VR or phone play.
#include "game/driving/ModeManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/core/GamePrefs.h"
#include "game/driving/NewLensCorrection.h"

ModeManager* ModeManager::Instance() {
    if (cached_ && cachedLife_ && *cachedLife_) return cached_;
    cached_ = rv::GameObject::FindObjectOfType<ModeManager>(true);
    cachedLife_ = cached_ ? cached_->Life() : nullptr;
    return cached_;
}

void ModeManager::Awake() {
    cached_ = this;
    cachedLife_ = Life();
}

void ModeManager::OnDestroy() {
    if (cached_ == this) {
        cached_ = nullptr;
        cachedLife_.reset();
    }
}

void ModeManager::Start() {
    if (GamePrefs::VrMode()) {
        auto eye = [](rv::GameObject* go, glm::vec4 rect) {
            if (!go) return;
            if (auto* cam = go->GetComponent<rv::Camera>()) {
                cam->rect = rect;
                cam->fieldOfView = 60;
            }
            if (auto* lens = go->GetComponent<NewLensCorrection>()) lens->SetEnabled(true);
        };
        eye(camera1.Get(), {0, 0, 0.5f, 1});
        eye(camera2.Get(), {0.5f, 0, 0.5f, 1});
        if (camera2) camera2->SetActive(true);
        if (cameraPivot) cameraPivot->transform()->SetLocalPosition({cameraPivot_X, -0.05f, -0.12f});
        return;
    }
    if (cameraParent) {
        tempCameraPosition = cameraParent->transform()->localPosition();
        tempCameraRotation = cameraParent->transform()->localRotation();
    }
}

void ModeManager::Describe(nlohmann::json& out) const {
    out["tempCameraPosition"] = {tempCameraPosition.x, tempCameraPosition.y, tempCameraPosition.z};
}
