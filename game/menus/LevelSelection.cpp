/*
 * Lets the player pick a location, buys it first if it is not owned, and then moves on to the play
 * set-up or the loading overlay. Ownership lives in GamePrefs under one key per location, and the
 * lock and price objects are only a view of it. A press stores currentID and either goes on at
 * once or runs an ItemPurchase, whose outcome decides between a delayed go-on, an immediate one,
 * the coin store or nothing. The delay is a countdown that Update runs down.
 */
#include "game/menus/LevelSelection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/GameKeys.h"
#include "game/core/GamePrefs.h"
#include "game/menus/ItemPurchase.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MenuBackButton.h"
#include "game/menus/MenuCardName.h"
#include "game/menus/Menus.h"
#include "game/menus/OpenMenuPanel.h"
#include "game/menus/TotalCurrency.h"

namespace game {

// Location 0 is marked owned on every start, so there is always one that can be chosen without
// coins.
void LevelSelection::Awake() { GamePrefs::SetInt(KeyOf(0).c_str(), 1); }

void LevelSelection::OnEnable() {
    Nox::OnEnable();
    Static = this;
    // Drops a countdown left from an earlier visit, which would otherwise leave the panel without
    // a press.
    goOnIn_ = -1;
    // The all-owned flag is spread to the single keys, since the other checks read only those; a
    // list that has grown since then is owned in full too.
    if (GamePrefs::IsSet(GameKeys::UnlockAllLocation))
        for (size_t i = 0; i < LocationTypes.size(); ++i)
            GamePrefs::SetInt(KeyOf(static_cast<int>(i)).c_str(), 1);
    UpdateLocationStatuts();
}

void LevelSelection::UpdateLocationStatuts() {
    for (size_t i = 0; i < LocationTypes.size(); ++i) {
        auto* lock = LocationTypes[i].LockImage.Get();
        auto* price = LocationTypes[i].PriceValue.Get();
        // An entry is updated only when both objects exist; with one missing, neither is touched.
        if (!lock || !price) continue;
        const bool locked = !GamePrefs::IsSet(KeyOf(static_cast<int>(i)).c_str());
        lock->SetActive(locked);
        price->SetActive(locked);
    }
}

void LevelSelection::OnButtonClick(const std::string& sender) {
    // The index comes from the sender's name, so it is checked against the list before use; other
    // buttons fall outside and are ignored.
    const int id = MenuCardName::IndexOf(sender, "LocationCard");
    if (id >= 0 && id < static_cast<int>(LocationTypes.size())) SelectLocation(id);
}

void LevelSelection::SelectLocation(int id) {
    PlayerSingleShotSound("Click");
    // Set before the ownership test because BuyCurrentLocation takes its location from here, not
    // from a parameter.
    currentID = id;
    if (!GamePrefs::IsSet(KeyOf(id).c_str())) {
        BuyCurrentLocation();
        return;
    }
    GamePrefs::SetInt(GameKeys::CurrentLocation, id);
    GoOn();
}

void LevelSelection::BuyCurrentLocation() {
    if (currentID < 0 || currentID >= static_cast<int>(LocationTypes.size())) return;
    const std::string key = KeyOf(currentID);
    // Ends before any transaction is made, so calling this for an owned location takes no coins.
    if (GamePrefs::IsSet(key.c_str())) return;
    const Location& loc = LocationTypes[static_cast<size_t>(currentID)];
    MainMenu* m = MainMenu::Static.Get();
    // Filled by position, so the order must match ItemPurchase's fields; the size passed last
    // counts the free location too.
    const ItemPurchase purchase{key,
                                loc.Price,
                                GameKeys::CurrentLocation,
                                currentID,
                                GameKeys::UnlockLoationAll,
                                GameKeys::UnlockAllLocation,
                                static_cast<int>(LocationTypes.size())};
    int before = 0;
    switch (purchase.Buy(before)) {
        case ItemPurchase::Outcome::Bought:
        case ItemPurchase::Outcome::BoughtUnsaved: break;
        case ItemPurchase::Outcome::AlreadyOwned:
            // Another game on this save bought it meanwhile: it shows owned and is chosen.
            UpdateLocationStatuts();
            // The refused transaction wrote nothing, its choice included, so the choice is stored
            // separately here.
            GamePrefs::SetInt(GameKeys::CurrentLocation, currentID);
            if (TotalCurrency* counter = TotalCurrency::Static()) counter->UpdateCurrency();
            GoOn();
            return;
        case ItemPurchase::Outcome::TooFewCoins:
            // The stored balance may differ from the one on display after a refusal, so the
            // counter is refreshed before the store opens.
            if (TotalCurrency* counter = TotalCurrency::Static()) counter->UpdateCurrency();
            if (m) OpenMenuPanel(m->CoinStorePanel.Get(), MainMenu::kStoreTween);
            if (m) CloseMenuPanel(m->LocationSelectionPanel.Get());
            Menus::Set(MenuStates::CoinStorePanel, MenuStates::LocationSelectionPanel);
            return;
        case ItemPurchase::Outcome::NotPossible: return;
    }
    // The counter gets the balance from before the purchase, as the stored one is already lower by
    // the price.
    if (TotalCurrency* counter = TotalCurrency::Static()) counter->CountSpent(before);
    if (auto* g = loc.LockImage.Get()) g->SetActive(false);
    if (auto* g = loc.PriceValue.Get()) g->SetActive(false);
    // Starts the countdown in Update, leaving the unlocked card on view for goOnDelay seconds.
    goOnIn_ = goOnDelay;
}

void LevelSelection::Update() {
    if (goOnIn_ < 0) return;
    // Unscaled time keeps the countdown running even if the game's time scale is zero.
    goOnIn_ -= rv::Time::UnscaledDeltaTime();
    // GoOn runs once per purchase: the value is now negative, so later frames return at the top.
    if (goOnIn_ < 0) GoOn();
}

// The menus place the play set-up after the locations: a chosen location opens it, and its
// next button calls LoadingGame.
void LevelSelection::GoOn() {
    MainMenu* m = MainMenu::Static.Get();
    rv::GameObject* setup = playSetup.Get();
    // Without a main menu or a set-up panel there is nothing to step to, so loading starts
    // directly.
    if (!m || !setup) {
        LoadingGame();
        return;
    }
    Menus::Set(MenuStates::GameMode, MenuStates::LocationSelectionPanel);
    OpenMenuPanel(setup, MainMenu::kPlaySetupTween);
    CloseMenuPanel(m->LocationSelectionPanel.Get());
}

void LevelSelection::LoadingGame() {
    gameObject()->SetActive(true);
    MainMenu* m = MainMenu::Static.Get();
    if (!m) return;
    if (auto* back = m->gameObject()->GetComponent<MenuBackButton>())
        back->NormalizedValue(back->LevelTypeScroll.Get());
    Menus::currentMenu = MenuStates::loading;
    // The stored VR choice, not the panel the player came from, picks the overlay.
    if (auto* overlay = (GamePrefs::VrMode() ? m->VRLoading : m->NonVRLoading).Get())
        overlay->SetActive(true);
}

}  // namespace game
