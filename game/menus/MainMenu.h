// The controller of the menu scene: start-up (frame rate, first-start defaults and the
// device's language, the bonus or promotion pop-up), the main menu's buttons (by their
// names in MenuButtons), the coin store entry from any panel, and the reward offer. Every menu reaches the
// panels through MainMenu::Static.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "game/core/events/Nox.h"

namespace rv {
class GameObject;
}

namespace game {

class MainMenu : public Nox {
public:
    inline static rv::Handle<MainMenu> Static;
    inline static bool VrBool = false;          // VR play was chosen: the VR bonus pop-up
    inline static bool IsPopupShow = false;     // a modal pop-up is up: the back key waits
    inline static bool isLevelLoading = false;  // a driving scene is loading from the menu

    using Panel = rv::Handle<rv::GameObject>;
    Panel VRLoading, NonVRLoading;
    int Download_Bouns_Coins = 300;  // coins of the first-start bonus pop-ups
    Panel FirstTime_Bouns, FirstTime_VR_Mode;
    Panel MainMenu_Panel, GameModeSelectionPanel, CarSelectionPanel, LocationSelectionPanel;
    Panel CoinStorePanel, SettingPanel, Reward_Offer, ErrorMessageWatchVideoMenu;
    Panel QuitPanel_Normal, PrivacyPanel, MenuPopUpPromotion, backBtnSetting;
    Panel vrTickBtn, nonVrTickBtn;
    Panel RecordsPanel;  // the bests per mode and location
    // The play set-up panel and its gamepad dialog (the play set-up's own fields, kept here
    // so the coin store can return to them).
    Panel gameModeGo, GamePadDialogue;

    // Tween names of the panels.
    static constexpr const char* kMainMenuTween = "MainMenu";
    static constexpr const char* kModeTween = "ModeSelectionPanel";
    static constexpr const char* kGarageTween = "CarGaragePanel";
    static constexpr const char* kLocationTween = "LocationSelectionPanel";
    static constexpr const char* kStoreTween = "CoinStore";
    static constexpr const char* kSettingTween = "SettingPanel";
    static constexpr const char* kQuitTween = "QuitPanelNormal";
    static constexpr const char* kPrivacyTween = "PrivacyPanel";
    static constexpr const char* kPlaySetupTween = "GameModePanel";
    static constexpr const char* kGamepadTween = "GamePadDialogue";
    static constexpr const char* kRecordsTween = "RecordsPanel";

    // The store page of "RateUS_Btn": an app-details page taking the identifier as "id".
    inline static std::string rateStorePage = "https://play.google.com/store/apps/details";
    // Picks the promotion pop-up's picture each time the pop-up opens; the cross promotion
    // (above the menus) sets it while it lives. Unset: the pop-up keeps its picture.
    inline static std::function<void()> popUpPromotionShown;

    void cashMethod();
    void VRModeCahange(const std::string& sender);
    void ClosePopUpPromoAds();
    void ShowRewardOffer();
    void DisableRewardOffer();
    void WatchRewardforCoins();
    void ShowRewardedVideoErrorDialouge();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnButtonClick(const std::string& sender) override;
    const rv::MethodTable& Methods() const override;
    const char* TypeName() const override { return "MainMenu"; }

private:
    // What the main menu's buttons do (the rows of OnButtonClick's table).
    void OpenModeSelection();
    void OpenGarage();
    void OpenSettings();
    void OpenQuitPanel();
    void OpenRecords();
    void OpenPrivacy();
    void OpenRewardOffer();
    void AnnounceVrModeChange();
    void OpenStorePage();
    void CollectBonus();
    void CollectVrBonus();
    void GiveFirstTimeBonus(rv::GameObject* popup);
};

}  // namespace game
