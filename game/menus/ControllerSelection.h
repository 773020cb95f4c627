// Tilt or touch before a run: "TiltMode" stores "Controller" = 0, "TouchMode" stores 1,
// then the loading screen comes up and the menu state becomes `loading` (no back action).
#pragma once
#include "engine/core/Handle.h"
#include "game/core/events/Nox.h"

namespace rv {
class GameObject;
}

namespace game {

class ControllerSelection : public Nox {
public:
    rv::Handle<rv::GameObject> LevelSelection;  // not used
    rv::Handle<rv::GameObject> LoadingScreen;   // shown after the choice (tween "Loading")

    void LoadingScene();
    void OnEnable() override { Nox::OnEnable(); }
    void OnDisable() override { Nox::OnDisable(); }
    void OnButtonClick(const std::string& sender) override;
    const char* TypeName() const override { return "ControllerSelection"; }
};

}  // namespace game
