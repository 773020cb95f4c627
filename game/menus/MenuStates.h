// The panels of the menu scene, as the menu state holds them. 7 to 10 are never entered.
#pragma once

namespace game {

// A struct around a plain enum: the values read as MenuStates::MainMenu and compare with the
// ints the state holder keeps, without putting their names in the global scope.
struct MenuStates {
    enum : int {
        MainMenu = 0,
        CarSelectionsPanel = 1,
        loading = 2,  // a loading screen is up: no back action
        QuitPanel = 3,
        LocationSelectionPanel = 4,
        GameModeSelectionPanel = 5,
        CoinStorePanel = 6,
        PrivacyPanel = 11,
        SettingPanel = 12,
        GameMode = 13,        // the play set-up: phone screen or VR viewer
        GameModeStatus = 14,  // the VR set-up's gamepad dialog
        RecordsPanel = 15,    // the bests per mode and location
    };
};

}  // namespace game
