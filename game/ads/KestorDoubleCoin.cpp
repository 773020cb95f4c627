// The double-coins offer. The run's coins are already in the balance when it opens (the
// run end credited them); a paid video credits them once more through the bonus path.
#include "game/ads/KestorDoubleCoin.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/GameKeys.h"
#include "game/core/GamePrefs.h"
#include "game/core/RewardedVideoSeam.h"
#include "game/core/RunEarnings.h"
#include "game/driving/GamePlayManager.h"

namespace game {

namespace {
void SetShown(const rv::Handle<rv::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
void SetText(const rv::Handle<rv::ui::Text>& t, int value) {
    if (t) t->SetText(std::to_string(value));
}
}  // namespace

// Takes a fresh copy of the run's coins each time the panel is enabled: 150 coins show as 150 and
// 300. Clearing doubledPaid keeps an earlier payment from doubling the earnings shown for this
// run.
void KestorDoubleCoin::OnEnable() {
    temporyScoreValue = GamePlayManager::totalCoins;
    doubledPaid = false;
    SetText(SingleScore, temporyScoreValue);
    SetText(DoubleScore, temporyScoreValue * 2);
}

void KestorDoubleCoin::Start() {
    Register(this);
    // The flag is static and outlives the scene, so a leftover grant is dropped here before it can
    // pay out again.
    isdouble = false;
}

void KestorDoubleCoin::OnDestroy() { Unregister(this); }

// Brings the finish menu up before asking for the video, so it is already there whatever comes of
// the request. The earnings text and the best score wait for DoubleCoinsGiven or CancelDialouge.
void KestorDoubleCoin::WatchVideoDoublCoin() {
    SetText(GameCompleteTotalScore, GamePrefs::TotalCurrency());
    SetShown(DoubleCoinDialouge, false);
    SetShown(finishMenu, true);
    if (!RewardedVideoSeam::Available()) {
        ShowRewardedVideoErrorDialouge();
        return;
    }
    if (RewardedVideoSeam::Connected()) RewardedVideoSeam::Show("doublecoin");
    else SetShown(WifiErrorDialouge, true);
}

void KestorDoubleCoin::CancelDialouge() {
    SetText(GameCompleteTotalScore, GamePrefs::TotalCurrency());
    SetShown(DoubleCoinDialouge, false);
    SetShown(finishMenu, true);
    TopScoreCheck();
}

void KestorDoubleCoin::DoubleCoinsGiven() {
    isdouble = true;
    TopScoreCheck();
}

void KestorDoubleCoin::ShowRewardedVideoErrorDialouge() { SetShown(RewardErrorDialouge, true); }

// Settles the finish menu and may run more than once for a run. With 150 coins, a grant shows 300
// and credits 150 on top of those already in the balance; a cancel after it finds isdouble false
// but doubledPaid true, so it still shows 300 and credits nothing.
void KestorDoubleCoin::TopScoreCheck() {
    const int coins = GamePlayManager::totalCoins;
    // Compares the run's own coins, not the doubled amount; equalling the best does not count as a
    // new one.
    if (GamePrefs::BestScore() < coins) {
        isAchivedNewBest = true;
        GamePrefs::SetInt(GameKeys::BestScore, coins);
    }
    SetText(GameCompleteEarnScore, isdouble || doubledPaid ? temporyScoreValue * 2 : temporyScoreValue);
    if (isAchivedNewBest) SetShown(TopScore, true);
    if (isdouble) {
        // Credited before the balance is read below, so the total on show includes the bonus.
        RunEarnings::CreditBonus(coins);
        doubledPaid = true;
    }
    SetText(GameCompleteTotalScore, GamePrefs::TotalCurrency());
    isdouble = false;
}

const rv::MethodTable& KestorDoubleCoin::Methods() const {
    static const rv::MethodTable table(
        rv::Behaviour::Methods(),
        {RV_METHOD(KestorDoubleCoin, WatchVideoDoublCoin), RV_METHOD(KestorDoubleCoin, CancelDialouge),
         RV_METHOD(KestorDoubleCoin, DoubleCoinsGiven),
         RV_METHOD(KestorDoubleCoin, ShowRewardedVideoErrorDialouge),
         RV_METHOD(KestorDoubleCoin, TopScoreCheck)});
    return table;
}

}  // namespace game
