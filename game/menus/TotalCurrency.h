// The menu scene's coin counter. It makes every change of the balance done from the menus
// (first-time grant, bonus, purchases, the free-coins reward) through CoinBank and shows the
// balance as a number that counts to its new value over `duration` seconds. The balance
// itself lives in the settings store; the counter keeps none of its own.
//
// Count-up: CountAdd / CountSubtract start the animation from the balance stored at that
// moment (so a second change restarts it from there) and then change the balance at once.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "engine/ui/Text.h"

namespace game {

class TotalCurrency : public rv::Behaviour, public rv::SceneSingleton<TotalCurrency> {
public:
    // The counter of the loaded menu scene, or null.
    static TotalCurrency* Static() { return Instance(); }

    // Animation state; process-wide like the rest of the menus' statics.
    inline static bool cashCounterBool = false;  // a count-up is running
    inline static float lerp = 0;                // animation progress, 0..1 (and past)
    inline static float duration = 1.5f;         // s for a full count

    int firstTimeCash = 0;  // coins granted once per installation (scene value)
    int score = 0;          // number shown while counting
    int scoretemp = 0;      // number the count runs to
    int totalCurrency = 0;  // last balance read from the store
    rv::Handle<rv::ui::Text> TotalCurrencytext;

    static constexpr int kDeveloperCoins = 100000;  // the P key's gift

    // Immediate changes (no count).
    void AddCurrency(int n);
    void SubtractCurrency(int n);  // also the "CoinIncrement" sound
    // Balance into totalCurrency and, unless a count runs, the text.
    void UpdateCurrency();
    static int getCurrencyCount();
    void FirstTimeCash();
    // Erases the whole settings store; developer mode only.
    void ClearCurrency();
    // The count-up protocol around AddCurrency / SubtractCurrency.
    void CountAdd(int n);
    void CountSubtract(int n);
    // A purchase already made in the store (one transaction): counts from `before` to the
    // stored balance and raises "CoinIncrement", changing nothing.
    void CountSpent(int before);
    void updateCash();
    void cashCounterBoolFalse();

    static void ResetStatics();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    const rv::MethodTable& Methods() const override;
    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "TotalCurrency"; }

private:
    void BeginCount(int delta);
    void ShowNumber(int value);
};

}  // namespace game
