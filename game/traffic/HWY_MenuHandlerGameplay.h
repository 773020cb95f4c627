// The highway's in-game menu actions: keeps the spawned player (from OnPlayerSpawned),
// mutes and unmutes ("PlayerVolume"), resets the car to the spawn point, opens a panel.
#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"

namespace rv::vehicle {
class CarController;
}
namespace game {

class HWY_PlayerHandler;

}  // namespace game
namespace rv::ui {
class Image;
class Sprite;
}  // namespace rv::ui

namespace game {

class HWY_MenuHandlerGameplay
    : public rv::Behaviour,
      public rv::SceneSingleton<HWY_MenuHandlerGameplay, rv::SingletonLookup::ActiveObjects> {
public:
    // Instance(): the first active one, found by type and kept (rv::SceneSingleton).

    rv::Handle<HWY_PlayerHandler> playerHandler;
    rv::Handle<rv::vehicle::CarController> playerCar;
    rv::Handle<rv::GameObject> gameplayCanvas;
    // The mute button's icon and its two pictures: sound on (stored "PlayerVolume" 0) and
    // muted (1). Shown from the stored value when the handler starts and at each press.
    rv::Handle<rv::ui::Image> muteIcon;
    const rv::ui::Sprite* soundOnSprite = nullptr;
    const rv::ui::Sprite* soundOffSprite = nullptr;

    void EnableMenu(rv::GameObject* menu);
    void EnableMenuNamed(std::string name);  // by name, for buttons and scripts
    void EnableSound();
    void ResetCar();
    void OptionsMenu();

    void Start() override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    const rv::MethodTable& Methods() const override;
    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "HWY_MenuHandlerGameplay"; }

private:
    void OnSpawned(HWY_PlayerHandler* h);
    void ShowMuteState();
};

}  // namespace game
