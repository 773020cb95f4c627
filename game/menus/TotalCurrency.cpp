#include "game/menus/TotalCurrency.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/StoreTransaction.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/core/CoinBank.h"
#include "game/core/DeveloperMode.h"
#include "game/core/GameKeys.h"
#include "game/core/GamePrefs.h"
#include "game/core/events/LoopSounds.h"
#include "game/core/events/NoxEvents.h"

namespace game {

void TotalCurrency::Awake() { Register(this); }
void TotalCurrency::OnDestroy() { Unregister(this); }

void TotalCurrency::ResetStatics() {
    cashCounterBool = false;
    lerp = 0;
    duration = 1.5f;
}

void TotalCurrency::Start() {
    // A count still running when its menu went away (a purchase just before pressing play)
    // left the flag set: this counter has no count of its own, so it shows the balance.
    cashCounterBool = false;
    UpdateCurrency();
    rv::Time::SetTimeScale(1);
    if (!GamePrefs::HasKey(GameKeys::ONETIMECASH)) {
        // The grant and its mark in one transaction, on the mark being absent in the file:
        // a kill between the two, or a second game starting at once, never grants it twice.
        rv::Settings::Apply(rv::StoreTransaction()
                                .RequireAbsent(GameKeys::ONETIMECASH)
                                .AddInt(GameKeys::TotalCurrency, firstTimeCash)
                                .SetInt(GameKeys::ONETIMECASH, 1));
        UpdateCurrency();
    }
    if (GamePrefs::GetInt(GameKeys::BG) == 0) NoxEvents::PlayLoopSound.Raise(LoopSounds::MainMenuMusic);
}

void TotalCurrency::Update() {
    // Developer tools only: for a player one stray key would wipe every saved coin and car.
    if (DeveloperMode::enabled()) {
        if (rv::Input::GetKeyDown("P")) AddCurrency(kDeveloperCoins);
        if (rv::Input::GetKeyDown("Q")) ClearCurrency();
    }
    if (cashCounterBool) updateCash();
}

void TotalCurrency::AddCurrency(int n) {
    CoinBank::Add(n);
    UpdateCurrency();
}

void TotalCurrency::SubtractCurrency(int n) {
    // Negating INT_MIN would overflow; such a price cannot be shown anyway.
    CoinBank::Add(n == INT_MIN ? INT_MAX : -n);
    NoxEvents::PlaySingleShotSound.Raise("CoinIncrement");
    UpdateCurrency();
}

void TotalCurrency::UpdateCurrency() {
    totalCurrency = CoinBank::Balance();
    // While counting, the count owns the text; it ends on this same number.
    if (!cashCounterBool) ShowNumber(totalCurrency);
}

int TotalCurrency::getCurrencyCount() { return CoinBank::Balance(); }

void TotalCurrency::FirstTimeCash() { AddCurrency(firstTimeCash); }

void TotalCurrency::ClearCurrency() {
    if (!DeveloperMode::enabled()) {
        rv::Log::Warn("TotalCurrency: erasing the settings store is a developer tool; nothing erased");
        return;
    }
    rv::Log::Warn("TotalCurrency: developer erase of the whole settings store");
    GamePrefs::DeleteAll();
    UpdateCurrency();
}

void TotalCurrency::BeginCount(int delta) {
    lerp = 0;
    score = CoinBank::Balance();
    const long long to = static_cast<long long>(score) + delta;
    scoretemp = static_cast<int>(std::clamp<long long>(to, INT_MIN, INT_MAX));
    cashCounterBool = true;
}

void TotalCurrency::CountAdd(int n) {
    BeginCount(n);
    AddCurrency(n);
}

void TotalCurrency::CountSubtract(int n) {
    BeginCount(n == INT_MIN ? INT_MAX : -n);
    SubtractCurrency(n);
}

void TotalCurrency::CountSpent(int before) {
    lerp = 0;
    score = before;
    scoretemp = CoinBank::Balance();
    cashCounterBool = true;
    NoxEvents::PlaySingleShotSound.Raise("CoinIncrement");
    UpdateCurrency();
}

void TotalCurrency::updateCash() {
    lerp += rv::Time::DeltaTime() / std::max(duration, 1e-3f);
    const float t = std::clamp(lerp, 0.0f, 1.0f);
    // Each frame moves on from the number shown in the last one.
    score = static_cast<int>(score + static_cast<double>(static_cast<long long>(scoretemp) - score) * t);
    ShowNumber(score);
    // The count's end (the text's tween end in a full menu) clears the flag.
    if (lerp >= 1) cashCounterBoolFalse();
}

void TotalCurrency::cashCounterBoolFalse() { cashCounterBool = false; }

void TotalCurrency::ShowNumber(int value) {
    if (auto* t = TotalCurrencytext.Get()) t->SetText(std::to_string(value));
}

const rv::MethodTable& TotalCurrency::Methods() const {
    static const rv::MethodTable table(
        Behaviour::Methods(),
        {RV_METHOD(TotalCurrency, AddCurrency), RV_METHOD(TotalCurrency, SubtractCurrency),
         RV_METHOD(TotalCurrency, UpdateCurrency), RV_METHOD(TotalCurrency, FirstTimeCash),
         RV_METHOD(TotalCurrency, ClearCurrency), RV_METHOD(TotalCurrency, CountAdd),
         RV_METHOD(TotalCurrency, CountSubtract), RV_METHOD(TotalCurrency, cashCounterBoolFalse)});
    return table;
}

void TotalCurrency::Describe(nlohmann::json& out) const {
    out["totalCurrency"] = totalCurrency;
    out["counting"] = cashCounterBool;
}

}  // namespace game
