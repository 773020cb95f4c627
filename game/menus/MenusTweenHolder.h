// Plays the named panel animations that the menus ask for through the hub's PlayMenuTween:
// every group whose name contains the requested name plays (see MenuTween).
#pragma once
#include <string>
#include <vector>

#include "game/core/events/Nox.h"
#include "game/menus/MenuTween.h"

namespace game {

class MenusTweenHolder : public Nox {
public:
    std::vector<MenuTween> MenuTweens;

    void PlayMenuTween(const std::string& sender);
    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "MenusTweenHolder"; }
};

}  // namespace game
