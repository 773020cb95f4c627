/*
 * Takes the menus back one step at a time, driven by the state in Menus::currentMenu. The released
 * Escape key, a press of a known back button and the OnBackButtonPress event all end in
 * onBackButtonPress, which writes the new state and swaps the panels held by MainMenu::Static. The
 * key has to pass BackKeyAllowed first; the other two routes do not. Code that opens a panel must
 * keep currentMenu in step with what is shown, and previousMenu too for the store and privacy
 * panels.
 */
#include "game/menus/MenuBackButton.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Scrollbar.h"
#include "game/app/GDPRManager.h"
#include "game/core/events/NoxEvents.h"
#include "game/menus/ControlsDialog.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MenuButtons.h"
#include "game/menus/Menus.h"
#include "game/menus/OpenMenuPanel.h"

namespace game {

namespace {
// An empty handle counts as not up, and so does a panel whose parent is switched off.
bool Up(const MainMenu::Panel& p) { return p.Get() && p.Get()->activeInHierarchy(); }
}  // namespace

// currentMenu is static and outlives this object, so it is set back to the main menu here;
// otherwise the first back step could start from a panel of an earlier visit.
void MenuBackButton::Start() {
    Instance = this;
    Menus::currentMenu = MenuStates::MainMenu;
}

// The handler captures this object, so the subscription has to end in OnDisable; the same pointer
// is the key that Unsubscribe goes by.
void MenuBackButton::OnEnable() {
    Nox::OnEnable();
    NoxEvents::OnBackButtonPress.Subscribe(this, [this](const std::string& s) { onBackButtonPress(s); });
}

void MenuBackButton::OnDisable() {
    Nox::OnDisable();
    NoxEvents::OnBackButtonPress.Unsubscribe(this);
}

void MenuBackButton::OnDestroy() {
    // Cleared only while it still points here, so that a newer instance that took over in Start is
    // kept.
    if (Instance.Get() == this) Instance = nullptr;
}

// A visible privacy panel blocks the key, yet its accept button still steps back, because
// OnButtonClick does not ask this method. Without a MainMenu the answer is true, but the step
// itself then does nothing.
bool MenuBackButton::BackKeyAllowed() {
    if (MainMenu::isLevelLoading || MainMenu::IsPopupShow) return false;
    // The consent dialog waits for its answer.
    if (GDPRManager* consent = GDPRManager::Static(); consent && consent->DialogShown()) return false;
    if (ControlsDialog::open()) return false;  // it closes itself
    MainMenu* m = MainMenu::Static.Get();
    if (!m) return true;
    return !Up(m->PrivacyPanel) && !Up(m->FirstTime_Bouns) && !Up(m->Reward_Offer);
}

void MenuBackButton::Update() {
    if (!rv::Input::GetKeyUp("Escape")) return;
    if (!BackKeyAllowed()) return;
    onBackButtonPress("");
    PlayerSingleShotSound("Click");
}

void MenuBackButton::OnButtonClick(const std::string& sender) {
    // The buttons that take one back step, and whether they click as they do (the gamepad
    // dialog's own back does not). Not "GDPR_Yes": accepting the consent over the main menu
    // would also step back from it and open the quit panel.
    static constexpr struct {
        const char* name;
        bool click;
    } kBackButtons[] = {
        {MenuButtons::kBackFromGamepad, false},  {MenuButtons::kBackFromStore, true},
        {MenuButtons::kBackFromModes, true},     {MenuButtons::kBackFromGarage, true},
        {MenuButtons::kBackFromLocations, true}, {MenuButtons::kBackFromSettings, true},
        {MenuButtons::kBackFromPlaySetup, true}, {MenuButtons::kAcceptPrivacy, true},
        {MenuButtons::kBackFromRecords, true},
    };
    // A name that is not in the table ends the loop without a step, since presses of unrelated
    // buttons arrive here too.
    for (const auto& row : kBackButtons)
        if (sender == row.name) {
            onBackButtonPress(sender);
            if (row.click) PlayerSingleShotSound("Click");
            return;
        }
}

void MenuBackButton::NormalizedValue(rv::ui::Scrollbar* scroll) {
    if (scroll) scroll->SetValue(0);
}

// The sender is ignored; repeated steps from the play set-up go GameMode, LocationSelectionPanel,
// CarSelectionsPanel, GameModeSelectionPanel, MainMenu, QuitPanel, and from there back to
// MainMenu. A state without a case changes nothing.
void MenuBackButton::onBackButtonPress(const std::string&) {
    MainMenu* m = MainMenu::Static.Get();
    if (!m) return;
    auto open = [](const MainMenu::Panel& p, const char* tween) { OpenMenuPanel(p.Get(), tween); };
    auto close = [](const MainMenu::Panel& p) { CloseMenuPanel(p.Get()); };
    switch (Menus::currentMenu) {
        case MenuStates::MainMenu:
            Menus::currentMenu = MenuStates::QuitPanel;
            open(m->QuitPanel_Normal, MainMenu::kQuitTween);
            close(m->MainMenu_Panel);
            break;
        case MenuStates::CarSelectionsPanel:
            Menus::currentMenu = MenuStates::GameModeSelectionPanel;
            NormalizedValue(CarSelectionScroll.Get());
            open(m->GameModeSelectionPanel, MainMenu::kModeTween);
            close(m->CarSelectionPanel);
            break;
        case MenuStates::QuitPanel:
            Menus::currentMenu = MenuStates::MainMenu;
            open(m->MainMenu_Panel, MainMenu::kMainMenuTween);
            close(m->QuitPanel_Normal);
            break;
        case MenuStates::LocationSelectionPanel:
            Menus::currentMenu = MenuStates::CarSelectionsPanel;
            NormalizedValue(LevelTypeScroll.Get());
            open(m->CarSelectionPanel, MainMenu::kGarageTween);
            close(m->LocationSelectionPanel);
            break;
        case MenuStates::GameModeSelectionPanel:
            Menus::currentMenu = MenuStates::MainMenu;
            NormalizedValue(GameModeScroll.Get());
            open(m->MainMenu_Panel, MainMenu::kMainMenuTween);
            close(m->GameModeSelectionPanel);
            break;
        case MenuStates::CoinStorePanel: {
            // The store returns to the state it was opened from. With previousMenu at
            // CarSelectionsPanel, the garage opens with its tween, the store list is reset,
            // currentMenu becomes CarSelectionsPanel and the store closes. An unlisted state
            // returns before currentMenu is written, so state and visible panel still agree.
            const int prev = Menus::previousMenu;
            switch (prev) {
                case MenuStates::MainMenu: open(m->MainMenu_Panel, MainMenu::kMainMenuTween); break;
                case MenuStates::CarSelectionsPanel:
                    open(m->CarSelectionPanel, MainMenu::kGarageTween);
                    break;
                case MenuStates::LocationSelectionPanel:
                    open(m->LocationSelectionPanel, MainMenu::kLocationTween);
                    break;
                case MenuStates::GameModeSelectionPanel:
                    open(m->GameModeSelectionPanel, MainMenu::kModeTween);
                    break;
                case MenuStates::GameMode: open(m->gameModeGo, MainMenu::kPlaySetupTween); break;
                case MenuStates::GameModeStatus: open(m->GamePadDialogue, MainMenu::kGamepadTween); break;
                default: return;  // no way back known: the store stays open
            }
            if (prev != MenuStates::GameMode && prev != MenuStates::GameModeStatus)
                NormalizedValue(StoreScroll.Get());
            Menus::currentMenu = prev;
            close(m->CoinStorePanel);
            break;
        }
        case MenuStates::PrivacyPanel:
            // No panel is opened here, only the state moves: to the settings if the privacy panel
            // was entered from there, otherwise to the main menu.
            Menus::currentMenu = Menus::previousMenu == MenuStates::SettingPanel ? MenuStates::SettingPanel
                                                                                 : MenuStates::MainMenu;
            close(m->PrivacyPanel);
            break;
        case MenuStates::RecordsPanel:
            Menus::currentMenu = MenuStates::MainMenu;
            open(m->MainMenu_Panel, MainMenu::kMainMenuTween);
            close(m->RecordsPanel);
            break;
        case MenuStates::SettingPanel:
            Menus::currentMenu = MenuStates::MainMenu;
            open(m->MainMenu_Panel, MainMenu::kMainMenuTween);
            close(m->SettingPanel);
            break;
        case MenuStates::GameMode:
            Menus::currentMenu = MenuStates::LocationSelectionPanel;
            // Switched on directly, with no tween name passed, unlike the steps that go through
            // open.
            if (auto* g = m->LocationSelectionPanel.Get()) g->SetActive(true);
            close(m->gameModeGo);
            break;
        case MenuStates::GameModeStatus:
            Menus::currentMenu = MenuStates::GameMode;
            close(m->GamePadDialogue);
            if (auto* g = m->gameModeGo.Get()) g->SetActive(true);
            break;
        default: break;
    }
}

}  // namespace game
