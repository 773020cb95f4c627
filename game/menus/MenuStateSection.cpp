/*
 * Builds a JSON snapshot of the menus for the state dump. Install hands StateDump a callback
 * rather than a value, so Make reads everything at the moment the callback runs. It draws on the
 * static fields of the menu classes, the saved choices in GamePrefs and, if one is active, the
 * turntable in the scene.
 */
#include "game/menus/MenuStateSection.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/StateDump.h"
#include "game/catalog/PlayerCars.h"
#include "game/core/GameKeys.h"
#include "game/core/GamePrefs.h"
#include "game/menus/GameModeSelection.h"
#include "game/menus/GamePlayModeSelection.h"
#include "game/menus/GarageTurntable.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MenuLevelManager.h"
#include "game/menus/Menus.h"
#include "kits/localization/Localization.h"

namespace game {

void MenuStateSection::Install() {
    rv::StateDump::SetSection("game.menus", [] { return Make(); });
}

nlohmann::json MenuStateSection::Make() {
    // Stays null unless an active turntable is found, so the "garage" key is in the result either
    // way and a reader must accept null there.
    nlohmann::json garage = nullptr;
    // The car on the garage's turntable and how it looks, while the garage is up.
    if (auto* table = rv::GameObject::FindObjectOfType<GarageTurntable>();
        table && table->isActiveAndEnabled()) {
        const PlayerCarLook look = PlayerCars::Look(table->shown);
        // The paint is padded to six upper-case hex digits: 0x00FF7F gives "#00FF7F".
        garage = {{"shown", table->shown},
                  {"body", content::CarMeshes::PlayerBodyName(look.body)},
                  {"paint", fmt::format("#{:06X}", look.paint)},
                  {"rim", look.rim},
                  {"rimShown", table->RimShown(table->shown)}};
    }
    // Each inner pair starts with a string, which is what makes the JSON library build an object
    // here; one entry of another shape would turn the whole list into an array.
    return {{"currentMenu", Menus::currentMenu},
            {"previousMenu", Menus::previousMenu},
            {"IsPopupShow", MainMenu::IsPopupShow},
            {"isLevelLoading", MainMenu::isLevelLoading},
            {"language", rv::loc::Localization::Language()},
            // The run being chosen: mode card, car, location and the play choice.
            {"GameMode", GamePrefs::GetInt(GameKeys::GameMode)},
            {"CurrentCar", GamePrefs::GetInt(GameKeys::CurrentCar)},
            {"CurrentLocation", GamePrefs::GetInt(GameKeys::CurrentLocation)},
            {"zombieBool", GameModeSelection::zombieBool},
            {"ParkingJam", GameModeSelection::ParkingJam},
            {"VrMode", GamePrefs::VrMode()},
            {"gamePadConnectBool", GamePlayModeSelection::gamePadConnectBool},
            {"sceneToLoad", MenuLevelManager::SceneToLoad()},
            {"garage", garage}};
}

}  // namespace game
