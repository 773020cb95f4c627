// The object names of the menu scene's buttons that are answered by name. A press reaches
// every enabled menu behaviour as the pressed button's name (Nox::OnButtonClick), so the
// name is the wiring: the panel builders create each button under the name here and the
// handlers look it up in their tables of {name, handler}. Scenario scripts press buttons by
// these names, so they keep their spelling ("Btn_Share" is the garage button;
// "Btn_Menu_VideoAvialable" and "FirtTime_VRMode" are spelled that way on purpose).
// The quit panel's names are ExitGame's own (the app shell sits below the menus).
#pragma once

namespace game {

struct MenuButtons {
    // The main menu (MainMenu).
    static constexpr const char* kPlay = "Btn_Next";                           // on to the mode cards
    static constexpr const char* kGarage = "Btn_Share";                        // the garage
    static constexpr const char* kSettings = "Btn_Option";                     // the settings dialog
    static constexpr const char* kQuit = "Btn_Exit";                           // the quit panel
    static constexpr const char* kRateUs = "RateUS_Btn";                       // the store page (Android)
    static constexpr const char* kFreeCoins = "Btn_Menu_VideoAvialable";       // the reward offer
    static constexpr const char* kFreeCoinsNoVideo = "Btn_Menu_NoAvaialable";  // none ready: try again
    static constexpr const char* kVrMode = "Btn_VR Mode";                      // announces a VR switch
    static constexpr const char* kPrivacy = "Btn_Privacy";                     // in the settings dialog
    static constexpr const char* kRecords = "Btn_Records";                     // the records panel
    // The coin store, from any panel: the coin counter's box and the panels' store button.
    static constexpr const char* kCoinCounter = "Btn_CoinBg";
    static constexpr const char* kCoinStore = "Btn_CoinStore";
    // The coin store's free-coins entry, and its greyed twin while no video is ready.
    static constexpr const char* kStoreWatch = "Btn_Store_Watch_Now";
    static constexpr const char* kStoreWatchRetry = "Btn_Store_Watch_Retry";
    // The first-start bonus pop-ups' collect buttons.
    static constexpr const char* kCollectBonus = "Download_Bouns";
    static constexpr const char* kCollectVrBonus = "FirtTime_VRMode";

    // One step back (MenuBackButton): the panels' back buttons, the privacy dialog's accept
    // and the gamepad dialog's own back.
    static constexpr const char* kBackFromStore = "Btn_Back_CoinStore";
    static constexpr const char* kBackFromModes = "Btn_Back_ModeSelection";
    static constexpr const char* kBackFromGarage = "Btn_Back_CarGarage";
    static constexpr const char* kBackFromLocations = "Btn_Back_LocationSelection";
    static constexpr const char* kBackFromSettings = "Btn_Back_SettingPanel";
    static constexpr const char* kBackFromPlaySetup = "Btn_Back_GameMode";
    static constexpr const char* kAcceptPrivacy = "P.Policy_Panel";
    static constexpr const char* kBackFromGamepad = "In_AppBack";
    static constexpr const char* kBackFromRecords = "Btn_Back_Records";

    // The garage's arrows (GarageTurntable).
    static constexpr const char* kPreviousCar = "Btn_CarPrev";
    static constexpr const char* kNextCar = "Btn_CarNext";
    // The garage's upgrades, paint and rims (GarageUpgrades), for the car on display.
    static constexpr const char* kUpgradeEngine = "Btn_UpgradeEngine";
    static constexpr const char* kUpgradeBrakes = "Btn_UpgradeBrakes";
    static constexpr const char* kUpgradeHandling = "Btn_UpgradeHandling";
    static constexpr const char* kUpgradeNitro = "Btn_UpgradeNitro";
    static constexpr const char* kPaintNext = "Btn_PaintNext";  // tries the next paint on
    static constexpr const char* kPaintBuy = "Btn_PaintBuy";    // buys the paint tried on
    static constexpr const char* kRimNext = "Btn_RimNext";      // tries the next rim on
    static constexpr const char* kRimBuy = "Btn_RimBuy";        // buys the rim tried on

    // The records panel's location arrows (RecordsPanel).
    static constexpr const char* kPreviousRecords = "Btn_RecordsPrev";
    static constexpr const char* kNextRecords = "Btn_RecordsNext";
    // Under the parking card: the parking scene with its level map open.
    static constexpr const char* kParkingLevels = "Btn_ParkingLevels";

    // Tilt or touch before a run (ControllerSelection).
    static constexpr const char* kTiltControl = "TiltMode";
    static constexpr const char* kTouchControl = "TouchMode";
};

}  // namespace game
