/*
 * Links the PlayMenuTween event to the tween groups. The subscription lasts from OnEnable to
 * OnDisable.
 */
#include "game/menus/MenusTweenHolder.h"

#include <utility>

#include "game/core/events/NoxEvents.h"
#include "game/core/events/NoxTweener.h"

namespace game {

void MenuTween::PlayTween() {
    for (auto& h : tweens) {
        NoxTweener* t = h.Get();
        // A tween that no longer resolves is skipped; the rest of its group still plays.
        if (!t) continue;
        std::swap(t->tweenBegin, t->tweenFinish);
        t->delayTime = 0;
        t->beginTween();
    }
}

void MenusTweenHolder::OnEnable() {
    Nox::OnEnable();
    NoxEvents::PlayMenuTween.Subscribe(this, [this](const std::string& s) { PlayMenuTween(s); });
}

void MenusTweenHolder::OnDisable() {
    Nox::OnDisable();
    NoxEvents::PlayMenuTween.Unsubscribe(this);
}

// A request for "Garage" would play both "GarageIn" and "GarageOut".
void MenusTweenHolder::PlayMenuTween(const std::string& sender) {
    for (MenuTween& group : MenuTweens)
        if (group.MenuName.find(sender) != std::string::npos) group.PlayTween();
}

}  // namespace game
