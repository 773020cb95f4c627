/*
 * Runs the main menu: it prepares the first start, routes button presses to panels and pays the
 * welcome bonus. Presses arrive by name in OnButtonClick, where a table maps each to a method.
 * Opening a panel mostly means recording the new state in Menus, opening the panel with its tween
 * and closing the one left behind, so the recorded state and the visible panel must change
 * together. cashMethod relies on that state to know which panel it leaves. Start publishes the
 * instance in Static, through which other menus reach the panels.
 */
#include "game/menus/MainMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/platform/Application.h"
#include "game/app/DisplayOptions.h"
#include "game/app/StartScreen.h"
#include "game/core/GameKeys.h"
#include "game/core/GameLanguages.h"
#include "game/core/RewardedVideoSeam.h"
#include "game/core/events/NoxEvents.h"
#include "game/menus/MenuButtons.h"
#include "game/menus/Menus.h"
#include "game/menus/OpenMenuPanel.h"
#include "game/menus/TotalCurrency.h"
#include "kits/localization/Localization.h"
#include "kits/localization/RtlTextFixer.h"

namespace game {

namespace {
rv::GameObject* G(const MainMenu::Panel& p) { return p.Get(); }
// Sets a panel's visibility and ignores an unset one, so callers need no check of their own.
void Show(const MainMenu::Panel& p, bool on) {
    if (auto* g = p.Get()) g->SetActive(on);
}
// Tests activeInHierarchy, so a panel that is switched on under a hidden parent does not count as
// up.
bool Up(const MainMenu::Panel& p) { return p.Get() && p.Get()->activeInHierarchy(); }
}  // namespace

void MainMenu::Awake() {
    // The player's frame cap (by default the display's own rate), vsync and text size.
    DisplayOptions::Apply();
}

// Separates a first start from a later one by whether FirstTime exists in the store, then sets the
// two VR ticks from the stored mode in either case.
void MainMenu::Start() {
    Static = this;
    IsPopupShow = false;
    if (rv::Settings::HasKey(GameKeys::FirstTime)) {
        Menus::currentMenu = MenuStates::MainMenu;
        Show(PrivacyPanel, false);
        // The pop-up needs both the start screen's flag and an assigned panel; IsPopupShow and the
        // callback follow only when it is really shown.
        if (StartScreen::PromoadsShow && G(MenuPopUpPromotion)) {
            Show(MenuPopUpPromotion, true);
            IsPopupShow = true;
            if (popUpPromotionShown) popUpPromotionShown();
        }
    } else {
        // Only the key's presence is tested above, so writing it ends the first-start path for
        // later starts.
        rv::Settings::SetInt(GameKeys::FirstTime, 1);
        rv::Settings::SetInt(GameKeys::ControllerType, 0);
        rv::Settings::SetInt(GameKeys::VrMode, 0);
        // One welcome pop-up is shown, the VR or the normal one; its collect button pays through
        // GiveFirstTimeBonus.
        Show(VrBool ? FirstTime_VR_Mode : FirstTime_Bouns, true);
        const rv::SystemLanguage device = rv::Application::systemLanguage();
        const LanguageChoice choice = GameLanguages::FirstStartLanguage(device);
        rv::Log::Info("First start: device language {} -> '{}' ({})", rv::SystemLanguageName(device),
                      choice.code, choice.number);
        // The language goes to three places: the number into the store, the same number into the
        // right-to-left fixer's switch, and the code into the localization. They must agree, or
        // text would be shaped for another language than the one shown.
        rv::Settings::SetInt(GameKeys::LanguageNumber, choice.number);
        rv::loc::RtlTextFixer::sharedSwitch = choice.number;
        rv::loc::Localization::SetLanguage(choice.code);
    }
    // Read after the branch above, so on a first start it finds the 0 just written and ticks
    // non-VR.
    const bool vr = rv::Settings::GetInt(GameKeys::VrMode) != 0;
    Show(vrTickBtn, vr);
    Show(nonVrTickBtn, !vr);
}

void MainMenu::OnEnable() {
    isLevelLoading = false;
    // The lambda holds this, so the subscription must end in OnDisable, which removes it by the
    // same pointer.
    NoxEvents::VRModeChange.Subscribe(this, [this](const std::string& s) { VRModeCahange(s); });
    Nox::OnEnable();
}

void MainMenu::OnDisable() {
    NoxEvents::VRModeChange.Unsubscribe(this);
    Nox::OnDisable();
}

void MainMenu::OnDestroy() {
    // Cleared only while it still points here: if another menu's Start has already replaced it,
    // that one stays.
    if (Static.Get() == this) Static = nullptr;
}

// Walks the table and stops at the first match; a name not listed falls through and does nothing.
// A new button needs only a row and a method without parameters.
void MainMenu::OnButtonClick(const std::string& sender) {
    // Which button of the main menu (or of a panel it owns) runs what.
    static constexpr struct {
        const char* name;
        void (MainMenu::*press)();
    } kButtons[] = {
        {MenuButtons::kPlay, &MainMenu::OpenModeSelection},
        {MenuButtons::kGarage, &MainMenu::OpenGarage},
        {MenuButtons::kSettings, &MainMenu::OpenSettings},
        {MenuButtons::kQuit, &MainMenu::OpenQuitPanel},
        {MenuButtons::kRecords, &MainMenu::OpenRecords},
        {MenuButtons::kPrivacy, &MainMenu::OpenPrivacy},
        {MenuButtons::kCoinCounter, &MainMenu::cashMethod},
        {MenuButtons::kCoinStore, &MainMenu::cashMethod},
        {MenuButtons::kFreeCoins, &MainMenu::OpenRewardOffer},
        {MenuButtons::kVrMode, &MainMenu::AnnounceVrModeChange},
        {MenuButtons::kRateUs, &MainMenu::OpenStorePage},
        {MenuButtons::kCollectBonus, &MainMenu::CollectBonus},
        {MenuButtons::kCollectVrBonus, &MainMenu::CollectVrBonus},
    };
    for (const auto& row : kButtons)
        if (sender == row.name) return (this->*row.press)();
}

void MainMenu::OpenModeSelection() {
    // The first state is the one now current, the second the one the back step returns to.
    Menus::Set(MenuStates::GameModeSelectionPanel, MenuStates::MainMenu);
    OpenMenuPanel(G(GameModeSelectionPanel), kModeTween);
    CloseMenuPanel(G(MainMenu_Panel));
    PlayerSingleShotSound("Click");
}

void MainMenu::OpenGarage() {
    Menus::Set(MenuStates::CarSelectionsPanel, MenuStates::MainMenu);
    PlayerSingleShotSound("Scroll");
    OpenMenuPanel(G(CarSelectionPanel), kGarageTween);
    CloseMenuPanel(G(MainMenu_Panel));
}

void MainMenu::OpenSettings() {
    // Sets only the current state and records no state to return to, unlike the panels opened
    // through Menus::Set.
    Menus::currentMenu = MenuStates::SettingPanel;
    PlayerSingleShotSound("Scroll");
    OpenMenuPanel(G(SettingPanel), kSettingTween);
    CloseMenuPanel(G(MainMenu_Panel));
}

void MainMenu::OpenQuitPanel() {
    Menus::currentMenu = MenuStates::QuitPanel;
    PlayerSingleShotSound("Scroll");
    OpenMenuPanel(G(QuitPanel_Normal), kQuitTween);
    CloseMenuPanel(G(MainMenu_Panel));
}

void MainMenu::OpenRecords() {
    Menus::Set(MenuStates::RecordsPanel, MenuStates::MainMenu);
    PlayerSingleShotSound("Scroll");
    OpenMenuPanel(G(RecordsPanel), kRecordsTween);
    CloseMenuPanel(G(MainMenu_Panel));
}

// Opens over the settings without closing them, so the way back is SettingPanel.
void MainMenu::OpenPrivacy() {
    Menus::Set(MenuStates::PrivacyPanel, MenuStates::SettingPanel);
    if (!G(PrivacyPanel)) return;
    // Activating an active panel would change nothing, so a repeated press replays the tween
    // instead.
    if (G(PrivacyPanel)->activeSelf()) {
        NoxEvents::PlayMenuTween.Raise(kPrivacyTween);
        return;
    }
    Show(PrivacyPanel, true);
    // The back button is shown along with the panel, as it is an object of its own.
    Show(backBtnSetting, true);
}

void MainMenu::OpenRewardOffer() { Show(Reward_Offer, true); }

// Raised as an event so that every subscriber hears it; this menu's own handler, VRModeCahange, is
// one of them while the menu is enabled.
void MainMenu::AnnounceVrModeChange() { NoxEvents::VRModeChange.Raise(""); }

void MainMenu::OpenStorePage() {
    // The store address is built from the app's identifier and opened on Android only; on other
    // platforms the press does nothing.
    if (rv::Application::platform() == rv::RuntimePlatform::Android)
        rv::Application::OpenURL(rateStorePage + "?id=" + rv::Application::identifier());
}

void MainMenu::CollectBonus() {
    PlayerSingleShotSound("DownloadReward");
    GiveFirstTimeBonus(G(FirstTime_Bouns));
}

void MainMenu::CollectVrBonus() { GiveFirstTimeBonus(G(FirstTime_VR_Mode)); }

// Shared by both welcome pop-ups; the pop-up's visibility serves as the record that the bonus is
// still due.
void MainMenu::GiveFirstTimeBonus(rv::GameObject* popup) {
    // A second quick press finds the pop-up closed and gives nothing.
    if (!popup || !popup->activeInHierarchy()) return;
    // Closed before the coins are counted, so that the check above stops a repeated call.
    popup->SetActive(false);
    // The count-up protocol adds the coins itself: the bonus is paid once, not a second
    // time by a further AddCurrency.
    if (TotalCurrency* counter = TotalCurrency::Static()) {
        counter->CountAdd(Download_Bouns_Coins);
        PlayerSingleShotSound("CoinIncrement");
    }
}

// Looks up the current state in a table to learn which panel to close, so the counter and store
// buttons work from several menus. A new place to open the store from needs a row here.
void MainMenu::cashMethod() {
    // The panels the coin store opens over: the one it closes, and the way back is the
    // state it was opened from. From anywhere else the button does nothing.
    static constexpr struct {
        int from;
        // A pointer to member, because the table is static and shared while the panels belong to
        // the instance; this->* joins the two.
        Panel MainMenu::*leaves;
    } kStoreFrom[] = {
        {MenuStates::MainMenu, &MainMenu::MainMenu_Panel},
        {MenuStates::CarSelectionsPanel, &MainMenu::CarSelectionPanel},
        {MenuStates::LocationSelectionPanel, &MainMenu::LocationSelectionPanel},
        {MenuStates::GameModeSelectionPanel, &MainMenu::GameModeSelectionPanel},
        {MenuStates::GameMode, &MainMenu::gameModeGo},
        {MenuStates::GameModeStatus, &MainMenu::GamePadDialogue},
    };
    // Copied before Menus::Set changes the current state. From the garage it holds
    // CarSelectionsPanel, which becomes the way back and selects the panel to close.
    const int from = Menus::currentMenu;
    for (const auto& row : kStoreFrom) {
        if (row.from != from) continue;
        Menus::Set(MenuStates::CoinStorePanel, from);
        if (from == MenuStates::MainMenu) PlayerSingleShotSound("Scroll");
        OpenMenuPanel(G(CoinStorePanel), kStoreTween);
        CloseMenuPanel(G(this->*row.leaves));
        return;
    }
}

// Only logs; the event's text is ignored and the stored VR mode is left as it is.
void MainMenu::VRModeCahange(const std::string&) { rv::Log::Warn("VR Mode Change From Main Menu"); }

void MainMenu::ClosePopUpPromoAds() {
    // With the pop-up not visible the call ends here and leaves IsPopupShow unchanged.
    if (!Up(MenuPopUpPromotion)) return;
    Show(MenuPopUpPromotion, false);
    IsPopupShow = false;
}

void MainMenu::ShowRewardOffer() {
    PlayerSingleShotSound("Click");
    Show(Reward_Offer, true);
}

void MainMenu::DisableRewardOffer() {
    PlayerSingleShotSound("Click");
    Show(Reward_Offer, false);
}

// The offer closes first in either case, so the video or the error message does not appear behind
// it.
void MainMenu::WatchRewardforCoins() {
    Show(Reward_Offer, false);
    // The ad manager shows the video and pays the coins, or calls back for the no-video
    // message; with no ad manager at all there is no video to show.
    if (RewardedVideoSeam::Available()) RewardedVideoSeam::Show("freecoins");
    else ShowRewardedVideoErrorDialouge();
}

void MainMenu::ShowRewardedVideoErrorDialouge() { Show(ErrorMessageWatchVideoMenu, true); }

const rv::MethodTable& MainMenu::Methods() const {
    // Built once, on the first call, from the base class's table and this menu's own methods, so
    // the names Nox offers stay callable here.
    static const rv::MethodTable table(
        Nox::Methods(),
        {RV_METHOD(MainMenu, cashMethod), RV_METHOD(MainMenu, ClosePopUpPromoAds),
         RV_METHOD(MainMenu, ShowRewardOffer), RV_METHOD(MainMenu, DisableRewardOffer),
         RV_METHOD(MainMenu, WatchRewardforCoins), RV_METHOD(MainMenu, ShowRewardedVideoErrorDialouge)});
    return table;
}

}  // namespace game
