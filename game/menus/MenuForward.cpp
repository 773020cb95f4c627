/*
 * Moves the player forward from mode to garage, location, play set-up and finally loading,
 * mirroring the back steps of MenuBackButton. Each press is matched by button name, stores any
 * choice it carries, sets the menu state and swaps the panels. Playing ends in StartLoading, which
 * shows one of two loading overlays.
 */
#include "game/menus/MenuForward.h"

#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "game/core/GameKeys.h"
#include "game/menus/GamePlayModeSelection.h"
#include "game/menus/MainMenu.h"
#include "game/menus/Menus.h"
#include "game/menus/OpenMenuPanel.h"

namespace {
bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
// Reads the decimal number that starts at `from`, or gives -1 when there is none or another
// character follows. With `from` 12, "Btn_Location2" gives 2, while "Btn_Location" gives -1 and is
// not taken as a location.
int Suffix(const std::string& s, size_t from) {
    int n = 0;
    for (size_t i = from; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return -1;
        n = n * 10 + (s[i] - '0');
    }
    return from < s.size() ? n : -1;
}
}  // namespace

void MenuForward::OnButtonClick(const std::string& sender) {
    MainMenu* m = MainMenu::Static.Get();
    if (!m) return;
    if (StartsWith(sender, "Btn_Mode") && Suffix(sender, 8) >= 0) {
        Menus::Set(MenuStates::CarSelectionsPanel, MenuStates::GameModeSelectionPanel);
        OpenMenuPanel(m->CarSelectionPanel.Get(), MainMenu::kGarageTween);
        CloseMenuPanel(m->GameModeSelectionPanel.Get());
    } else if (sender == "Btn_CarPrev" || sender == "Btn_CarNext") {
        // Stepping back adds the count less one, so the sum does not drop below zero before the
        // remainder. With five cars, car 0 goes to (0 + 4) % 5 = 4.
        const int step = sender == "Btn_CarNext" ? 1 : kCarCount - 1;
        rv::Settings::SetInt(GameKeys::CurrentCar, (rv::Settings::GetInt(GameKeys::CurrentCar) + step) % kCarCount);
    } else if (sender == "Btn_GarageNext") {
        Menus::Set(MenuStates::LocationSelectionPanel, MenuStates::CarSelectionsPanel);
        OpenMenuPanel(m->LocationSelectionPanel.Get(), MainMenu::kLocationTween);
        CloseMenuPanel(m->CarSelectionPanel.Get());
    } else if (StartsWith(sender, "Btn_Location") && Suffix(sender, 12) >= 0) {
        rv::Settings::SetInt(GameKeys::CurrentLocation, Suffix(sender, 12));
        Menus::Set(MenuStates::GameMode, MenuStates::LocationSelectionPanel);
        OpenMenuPanel(m->gameModeGo.Get(), MainMenu::kPlaySetupTween);
        CloseMenuPanel(m->LocationSelectionPanel.Get());
    } else if (sender == "Btn_PhonePlay") {
        StartLoading(false);
    } else if (sender == "Btn_VrPlay") {
        // Only the current state changes; the back step from this dialog does not read
        // previousMenu.
        Menus::currentMenu = MenuStates::GameModeStatus;
        OpenMenuPanel(m->GamePadDialogue.Get(), MainMenu::kGamepadTween);
        CloseMenuPanel(m->gameModeGo.Get());
    } else if (sender == "Btn_UseGamepad" || sender == "Btn_UseTilt") {
        // Both buttons start VR play and differ only in this flag.
        GamePlayModeSelection::gamePadConnectBool = sender == "Btn_UseGamepad";
        StartLoading(true);
    }
}

// Needs a live main menu, which OnButtonClick has checked before calling.
void MenuForward::StartLoading(bool vr) {
    MainMenu* m = MainMenu::Static.Get();
    MainMenu::VrBool = vr;
    rv::Settings::SetInt(GameKeys::VrMode, vr ? 1 : 0);
    if (auto* g = m->vrTickBtn.Get()) g->SetActive(vr);
    if (auto* g = m->nonVrTickBtn.Get()) g->SetActive(!vr);
    CloseMenuPanel(m->gameModeGo.Get());
    CloseMenuPanel(m->GamePadDialogue.Get());
    // The back switch has no case for this state, so a back request during loading changes
    // nothing.
    Menus::currentMenu = MenuStates::loading;
    // Shown last, so the VR choice is already stored when the overlay's components wake.
    if (auto* overlay = (vr ? m->VRLoading : m->NonVRLoading).Get()) overlay->SetActive(true);
}
