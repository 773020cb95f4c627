/*
 * Stores the chosen control scheme and moves the menu on to loading. OnButtonClick looks the
 * sender up in a small table, writes the setting and then calls LoadingScene, so the value is set
 * before the loading panel opens. A sender without a row changes nothing.
 */
#include "game/menus/ControllerSelection.h"

#include "engine/core/Settings.h"
#include "game/core/GameKeys.h"
#include "game/core/events/NoxEvents.h"
#include "game/menus/MenuButtons.h"
#include "game/menus/Menus.h"
#include "game/menus/OpenMenuPanel.h"

namespace game {

void ControllerSelection::OnButtonClick(const std::string& sender) {
    // The stored "Controller" of each choice.
    static constexpr struct {
        const char* name;
        int controller;
    } kChoices[] = {{MenuButtons::kTiltControl, 0}, {MenuButtons::kTouchControl, 1}};
    for (const auto& row : kChoices)
        if (sender == row.name) {
            rv::Settings::SetInt(GameKeys::Controller, row.controller);
            LoadingScene();
            return;
        }
}

void ControllerSelection::LoadingScene() {
    OpenMenuPanel(LoadingScreen.Get(), "Loading");
    NoxEvents::PlayMenuTween.Raise("ControllerSelection");
    Menus::currentMenu = MenuStates::loading;
}

}  // namespace game
