/*
 * Takes a press on a car card through to the location panel or the coin store. OnButtonClick hands
 * the index to SelectCar, which goes straight on for an owned car and calls BuyCurrentCar for a
 * locked one; after a purchase Update counts goOnIn_ down before moving on. Ownership lives in
 * GamePrefs under KeyOf(i), and the lock and price objects only mirror it.
 */
#include "game/menus/CarSelection.h"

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

// Car 0 is marked owned at every wake, so the first card can be taken even on an empty save.
void CarSelection::Awake() { GamePrefs::SetInt(KeyOf(0).c_str(), 1); }

void CarSelection::OnEnable() {
    Nox::OnEnable();
    isCarSelected = false;
    // Drops a countdown left over from a visit that was hidden before it ran out.
    goOnIn_ = -1;
    // Static is set in Start, so the first enable skips this and Start does the refresh, after its
    // unlock-all step.
    if (Static.Get() == this) UpdateCarStatuts();  // a car bought last visit shows unlocked
}

void CarSelection::Start() {
    Static = this;
    // The unlock-all flag is spread into the per-car keys, so the ownership checks elsewhere need
    // to read only KeyOf. It has to come before the refresh below.
    if (GamePrefs::IsSet(GameKeys::UnlockAllCars))
        for (size_t i = 0; i < AllPlayers.size(); ++i)
            GamePrefs::SetInt(KeyOf(static_cast<int>(i)).c_str(), 1);
    UpdateCarStatuts();
}

void CarSelection::UpdateCarStatuts() {
    for (size_t i = 0; i < AllPlayers.size(); ++i) {
        auto* lock = AllPlayers[i].LockImage.Get();
        auto* buy = AllPlayers[i].BuyButton.Get();
        // A row missing either object is skipped whole: with a lock image but no buy button, the
        // lock keeps its scene state.
        if (!lock || !buy) continue;
        const bool locked = !GamePrefs::IsSet(KeyOf(static_cast<int>(i)).c_str());
        lock->SetActive(locked);
        buy->SetActive(locked);
    }
}

void CarSelection::OnButtonClick(const std::string& sender) {
    const int id = MenuCardName::IndexOf(sender, "CarCard");
    if (id >= 0 && id < static_cast<int>(AllPlayers.size())) SelectCar(id);
}

void CarSelection::SelectCar(int id) {
    if (isCarSelected) return;
    isCarSelected = true;
    PlayerSingleShotSound("Click");
    currentID = id;
    if (GamePrefs::IsSet(KeyOf(id).c_str())) {
        GamePrefs::SetInt(GameKeys::CurrentCar, id);
        OpenLocationSeletionPanel();
        return;
    }
    BuyCurrentCar();
}

void CarSelection::BuyCurrentCar() {
    if (currentID < 0 || currentID >= static_cast<int>(AllPlayers.size())) return;
    const std::string key = KeyOf(currentID);
    if (GamePrefs::IsSet(key.c_str())) return;
    // A reference into AllPlayers, still used after the purchase, so the list must not change size
    // in between.
    const players& car = AllPlayers[static_cast<size_t>(currentID)];
    MainMenu* m = MainMenu::Static.Get();
    const ItemPurchase purchase{key,
                                car.Price,
                                GameKeys::CurrentCar,
                                currentID,
                                GameKeys::UnlockAll,
                                GameKeys::UnlockAllCars,
                                static_cast<int>(AllPlayers.size())};
    int before = 0;
    switch (purchase.Buy(before)) {
        case ItemPurchase::Outcome::Bought:
        // Only these two outcomes reach the shared code after the switch; the others return from
        // their own case.
        case ItemPurchase::Outcome::BoughtUnsaved: break;
        case ItemPurchase::Outcome::AlreadyOwned:
            // Another game on this save bought it meanwhile: it shows owned and is this run's car.
            UpdateCarStatuts();
            GamePrefs::SetInt(GameKeys::CurrentCar, currentID);
            if (TotalCurrency* counter = TotalCurrency::Static()) counter->UpdateCurrency();
            OpenLocationSeletionPanel();
            return;
        case ItemPurchase::Outcome::TooFewCoins:
            // Releases the latch here too, because without a MainMenu the garage is not closed and
            // would ignore further presses.
            isCarSelected = false;
            if (TotalCurrency* counter = TotalCurrency::Static()) counter->UpdateCurrency();
            Menus::Set(MenuStates::CoinStorePanel, MenuStates::CarSelectionsPanel);
            if (m) OpenMenuPanel(m->CoinStorePanel.Get(), MainMenu::kStoreTween);
            if (m) CloseMenuPanel(m->CarSelectionPanel.Get());
            return;
        case ItemPurchase::Outcome::NotPossible: isCarSelected = false; return;
    }
    if (TotalCurrency* counter = TotalCurrency::Static()) counter->CountSpent(before);
    PlayerSingleShotSound("CoinIncrement");
    if (auto* g = car.LockImage.Get()) g->SetActive(false);
    if (auto* g = car.BuyButton.Get()) g->SetActive(false);
    // isCarSelected stays true during this wait, so no second car can be pressed. A negative
    // goOnDelay would read as "none pending" and the locations would not open.
    goOnIn_ = goOnDelay;
}

void CarSelection::Update() {
    if (goOnIn_ < 0) return;
    // With 0.3 s and frames of 0.02 s the value drops below zero after about 15 frames; that
    // crossing opens the locations and also disarms the countdown.
    goOnIn_ -= rv::Time::UnscaledDeltaTime();
    if (goOnIn_ < 0) OpenLocationSeletionPanel();
}

void CarSelection::OpenLocationSeletionPanel() {
    MainMenu* m = MainMenu::Static.Get();
    if (!m) return;
    if (auto* back = m->gameObject()->GetComponent<MenuBackButton>())
        back->NormalizedValue(back->CarSelectionScroll.Get());
    Menus::Set(MenuStates::LocationSelectionPanel, MenuStates::CarSelectionsPanel);
    OpenMenuPanel(m->LocationSelectionPanel.Get(), MainMenu::kLocationTween);
    CloseMenuPanel(m->CarSelectionPanel.Get());
}

}  // namespace game
