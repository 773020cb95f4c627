// The menus' way back: one back step by the current menu state, taken by the device back
// key (Escape on desktop, a pad's Back, a phone's back key), by the on-screen back buttons
// and by the hub's OnBackButtonPress. The key is ignored while a level loads or a pop-up
// is up. The step depends only on the state, never on which back button was pressed.
#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "game/core/events/Nox.h"

namespace rv::ui {
class Scrollbar;
}

namespace game {

class MenuBackButton : public Nox {
public:
    inline static rv::Handle<MenuBackButton> Instance;
    // Lists scrolled back to the top when their panel is left (null: nothing to reset).
    rv::Handle<rv::ui::Scrollbar> StoreScroll, CarSelectionScroll, GameModeScroll, LevelTypeScroll;

    void onBackButtonPress(const std::string& sender);
    void NormalizedValue(rv::ui::Scrollbar* scroll);
    void shareButtonClick() {}
    // Whether the back key would be heard now (no load, no pop-up up).
    static bool BackKeyAllowed();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnButtonClick(const std::string& sender) override;
    const char* TypeName() const override { return "MenuBackButton"; }
};

}  // namespace game
