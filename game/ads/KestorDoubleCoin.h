// The double-coins offer at the end of a phone-screen run that earned coins: the run's
// coins are credited a second time for a watched video, and the finish menu shows the
// earnings, the balance and a new-best badge. Without an ad manager the watch button shows
// the reward error.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"

namespace rv::ui {
class Text;
}

namespace game {

class KestorDoubleCoin : public rv::Behaviour, public rv::SceneSingleton<KestorDoubleCoin> {
public:
    // Set when it starts; null when none lives (registered only, no search).
    static KestorDoubleCoin* Static() { return Cached(); }
    inline static bool isdouble = false;

    rv::Handle<rv::GameObject> DoubleCoinDialouge, RewardErrorDialouge, WifiErrorDialouge, finishMenu,
        TopScore;
    rv::Handle<rv::ui::Text> SingleScore, DoubleScore, GameCompleteEarnScore, GameCompleteTotalScore;
    bool isAchivedNewBest = false;
    int temporyScoreValue = 0;
    // The doubled amount was credited for this panel: a later cancel step (the advert's
    // close) keeps showing the doubled earnings that the balance holds.
    bool doubledPaid = false;

    void WatchVideoDoublCoin();
    void CancelDialouge();
    void DoubleCoinsGiven();
    void ShowRewardedVideoErrorDialouge();
    void TopScoreCheck();

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    const rv::MethodTable& Methods() const override;
    const char* TypeName() const override { return "KestorDoubleCoin"; }
};

}  // namespace game
