/*
 * Stores the tilt or touch choice straight in the engine's settings, then raises the loading panel
 * with its tween and moves the menu state on; a sender other than the two buttons changes nothing.
 */
#include "game/menus/ControllerSelection.h"

#include "engine/core/Settings.h"
#include "game/core/GameKeys.h"
#include "game/core/events/NoxEvents.h"
#include "game/menus/Menus.h"
#include "game/menus/OpenMenuPanel.h"

void ControllerSelection::OnButtonClick(const std::string& sender) {
    if (sender == "TiltMode") rv::Settings::SetInt(GameKeys::Controller, 0);
    else if (sender == "TouchMode") rv::Settings::SetInt(GameKeys::Controller, 1);
    else return;
    LoadingScene();
}

void ControllerSelection::LoadingScene() {
    OpenMenuPanel(LoadingScreen.Get(), "Loading");
    NoxEvents::PlayMenuTween.Raise("ControllerSelection");
    Menus::currentMenu = MenuStates::loading;
}
