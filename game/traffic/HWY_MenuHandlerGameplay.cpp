// In-game menu actions of the highway scenes.
#include "game/traffic/HWY_MenuHandlerGameplay.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/content/meshes/RoadMeshes.h"
#include "game/core/GameKeys.h"
#include "game/core/GamePrefs.h"
#include "game/driving/GamePlayManager.h"
#include "game/traffic/HWY_GameplayHandler.h"
#include "game/traffic/HWY_PlayerHandler.h"
#include "kits/vehicle/CarController.h"

namespace game {

void HWY_MenuHandlerGameplay::OnDestroy() { Unregister(this); }

void HWY_MenuHandlerGameplay::OnEnable() {
    StopAllCoroutines();
    HWY_GameplayHandler::OnPlayerSpawned.Subscribe(this, [this](HWY_PlayerHandler* h) { OnSpawned(h); });
    HWY_GameplayHandler::OnPlayerDied.Subscribe(this, [] {});
}

void HWY_MenuHandlerGameplay::OnDisable() {
    HWY_GameplayHandler::OnPlayerSpawned.Unsubscribe(this);
    HWY_GameplayHandler::OnPlayerDied.Unsubscribe(this);
}

void HWY_MenuHandlerGameplay::OnSpawned(HWY_PlayerHandler* h) {
    playerHandler = h;
    if (h)
        if (auto* car = h->gameObject()->GetComponent<rv::vehicle::CarController>()) playerCar = car;
}

void HWY_MenuHandlerGameplay::EnableMenu(rv::GameObject* menu) {
    if (menu) menu->SetActive(true);
}

void HWY_MenuHandlerGameplay::EnableMenuNamed(std::string name) {
    rv::GameObject* g = rv::GameObject::FindIncludingInactive(name);
    if (!g) rv::Log::Warn("HWY_MenuHandlerGameplay.EnableMenu: no object named '{}'", name);
    EnableMenu(g);
}

void HWY_MenuHandlerGameplay::EnableSound() {
    // One switch with the pause panel's sound: pressed while anything is silenced (here or
    // there) it brings the sound back; otherwise it mutes the run.
    if (GamePrefs::SoundAudible()) {
        GamePrefs::SetInt(GameKeys::PlayerVolume, 1);
        rv::AudioListener::volume = 0.0f;
    } else {
        GamePrefs::SetInt(GameKeys::PlayerVolume, 0);
        rv::AudioListener::volume = 1.0f;
        if (GamePrefs::SoundsOff()) {
            if (GamePlayManager* gm = GamePlayManager::Instance()) gm->SetSoundOn(true);
            else GamePrefs::SetInt(GameKeys::Sounds, 0);
        }
    }
    ShowMuteState();
}

void HWY_MenuHandlerGameplay::Start() { ShowMuteState(); }

void HWY_MenuHandlerGameplay::LateUpdate() {
    // The run's own volume changes (countdown, resume, revive) set the master volume back to
    // 1; a muted player stays muted, as the button shows.
    if (rv::AudioListener::volume > 0.0f && GamePrefs::PlayerVolumeMuted()) rv::AudioListener::volume = 0.0f;
    // The pause panel's switch changes the same state: the icon follows it.
    ShowMuteState();
}

void HWY_MenuHandlerGameplay::ShowMuteState() {
    const rv::ui::Sprite* s = GamePrefs::SoundAudible() ? soundOnSprite : soundOffSprite;
    if (rv::ui::Image* icon = muteIcon.Get(); icon && s && icon->sprite != s) icon->SetSprite(s);
}

void HWY_MenuHandlerGameplay::ResetCar() {
    // Behind the pause panel or a dialog the run is frozen or over: nothing to put back.
    if (GamePlayManager::isPaused || GamePlayManager::isFinished) {
        rv::Log::Info("HWY_MenuHandlerGameplay.ResetCar: refused while paused or finished");
        return;
    }
    HWY_GameplayHandler* h = HWY_GameplayHandler::Instance();
    rv::GameObject* car = h ? h->newPlayerVehicle.Get() : nullptr;
    rv::GameObject* spawn = h ? h->spawnPoint.Get() : nullptr;
    if (!car || !spawn || !car->activeInHierarchy()) {
        rv::Log::Warn("HWY_MenuHandlerGameplay.ResetCar: no player car or spawn point");
        return;
    }
    // The road behind the car is recycled ahead of it, so the spawn point may have no road
    // under it any more: the car goes back onto the road where it is now, on the nearest
    // lane, upright, facing along the road, at the spawn point's height above the road.
    const glm::vec3 at = car->transform()->position();
    float lane = content::RoadMeshes::LaneX[0];
    for (float x : content::RoadMeshes::LaneX)
        if (std::abs(x - at.x) < std::abs(lane - at.x)) lane = x;
    const glm::vec3 p{lane, spawn->transform()->position().y, at.z};
    const glm::quat q = spawn->transform()->rotation();
    car->transform()->SetPositionAndRotation(p, q);
    if (auto* rb = car->GetComponent<rv::Rigidbody>()) {
        rb->SetPosition(p);
        rb->SetRotation(q);
        rb->SetVelocity(glm::vec3(0.0f));
        rb->SetAngularVelocity(glm::vec3(0.0f));
    }
}

void HWY_MenuHandlerGameplay::OptionsMenu() {}

void HWY_MenuHandlerGameplay::Describe(nlohmann::json& out) const {
    out["muted"] = GamePrefs::PlayerVolumeMuted();
    const rv::ui::Image* icon = muteIcon.Get();
    const rv::ui::Sprite* s = icon ? icon->sprite : nullptr;
    out["muteIcon"] = s == soundOffSprite && s ? "off" : (s == soundOnSprite && s ? "on" : "");
}

const rv::MethodTable& HWY_MenuHandlerGameplay::Methods() const {
    static const rv::MethodTable table{
        {"EnableMenu", rv::BindMethod(&HWY_MenuHandlerGameplay::EnableMenuNamed)},
        RV_METHOD(HWY_MenuHandlerGameplay, EnableSound),
        RV_METHOD(HWY_MenuHandlerGameplay, ResetCar),
        RV_METHOD(HWY_MenuHandlerGameplay, OptionsMenu),
    };
    return table;
}

}  // namespace game
