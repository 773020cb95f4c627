/*
 * Turns a press on a mode card into a stored mode and the next screen. OnButtonClick finds the
 * mode id, SelectMode records and highlights it, and LoadLevelSelectionPanel branches on
 * currentID, so the selection has to come before the load. Traffic modes swap this panel for the
 * garage, while modes 5 and 6 raise a static flag and switch on the loading overlay.
 */
#include "game/menus/GameModeSelection.h"

#include "engine/core/GameObject.h"
#include "game/core/GameKeys.h"
#include "game/core/GamePrefs.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MenuBackButton.h"
#include "game/menus/MenuButtons.h"
#include "game/menus/MenuCardName.h"
#include "game/menus/Menus.h"
#include "game/menus/OpenMenuPanel.h"

namespace game {

// The flags are static and outlive this object, so they are cleared each time the selection
// starts. SelectMode(0) then also overwrites the stored mode.
void GameModeSelection::Start() {
    for (size_t i = 1; i < AllGameModes.size(); ++i)
        if (auto* g = AllGameModes[i].SelecterImage.Get()) g->SetActive(false);
    zombieBool = false;
    ParkingJam = false;
    ParkingLevelMap = false;
    SelectMode(0);
}

void GameModeSelection::OnButtonClick(const std::string& sender) {
    if (sender == MenuButtons::kParkingLevels) {
        SelectMode(6);
        ParkingLevelMap = true;
        LoadLevelSelectionPanel();
        return;
    }
    // A card press chooses its mode and goes on at once.
    const int id = MenuCardName::IndexOf(sender, "ModeCard");
    if (id < 0) return;
    SelectMode(id);
    LoadLevelSelectionPanel();
}

void GameModeSelection::SelectMode(int id) {
    PlayerSingleShotSound("Click");
    currentID = id;
    for (size_t i = 0; i < AllGameModes.size(); ++i)
        if (auto* g = AllGameModes[i].SelecterImage.Get()) g->SetActive(static_cast<int>(i) == currentID);
    GamePrefs::SetInt(GameKeys::GameMode, currentID);
}

void GameModeSelection::OneWayTwoWay(int id) {
    // Ids other than 0 and 1 change nothing: no store and no panel switch.
    if (id != 0 && id != 1) return;
    GamePrefs::SetInt(GameKeys::GameMode, id);
    LoadLevelSelectionPanel();
}

void GameModeSelection::LoadLevelSelectionPanel() {
    PlayerSingleShotSound("Click");
    // The flag goes up before the overlay is activated, so whatever the overlay starts can already
    // read it.
    if (currentID == 5) {
        zombieBool = true;
        ZombieModeLoad();
        return;
    }
    if (currentID == 6) {
        ParkingJam = true;
        ParkingJamModeLoad();
        return;
    }
    zombieBool = false;
    MainMenu* m = MainMenu::Static.Get();
    if (!m) return;
    if (auto* back = m->gameObject()->GetComponent<MenuBackButton>())
        back->NormalizedValue(back->GameModeScroll.Get());
    Menus::Set(MenuStates::CarSelectionsPanel, MenuStates::GameModeSelectionPanel);
    OpenMenuPanel(m->CarSelectionPanel.Get(), MainMenu::kGarageTween);
    CloseMenuPanel(m->GameModeSelectionPanel.Get());
}

// Both always load through the phone overlay, also when VR play is set.
void GameModeSelection::ZombieModeLoad() {
    MainMenu* m = MainMenu::Static.Get();
    if (!m) return;
    Menus::currentMenu = MenuStates::loading;
    if (auto* o = m->NonVRLoading.Get()) o->SetActive(true);
}

// Both modes share one overlay; the static flags are what tells them apart.
void GameModeSelection::ParkingJamModeLoad() { ZombieModeLoad(); }

}  // namespace game
