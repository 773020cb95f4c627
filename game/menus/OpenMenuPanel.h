// The one rule by which the menus open a panel: a panel that is already up replays its
// named tween (the hub's PlayMenuTween), any other is activated (its tweens play as it
// comes up). Closing a panel is deactivating it. A null panel does nothing.
#pragma once
#include <string>

namespace rv {
class GameObject;
}

namespace game {

void OpenMenuPanel(rv::GameObject* panel, const std::string& tweenName);
void CloseMenuPanel(rv::GameObject* panel);

}  // namespace game
