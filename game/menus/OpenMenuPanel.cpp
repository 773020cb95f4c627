/*
 * Turns a request to open a panel into either a tween event or an activation, depending on the
 * panel's own active flag.
 */
#include "game/menus/OpenMenuPanel.h"

#include "engine/core/GameObject.h"
#include "game/core/events/NoxEvents.h"

namespace game {

void OpenMenuPanel(rv::GameObject* panel, const std::string& tweenName) {
    if (!panel) return;
    if (panel->activeSelf()) NoxEvents::PlayMenuTween.Raise(tweenName);
    else panel->SetActive(true);
}

void CloseMenuPanel(rv::GameObject* panel) {
    if (panel) panel->SetActive(false);
}

}  // namespace game
