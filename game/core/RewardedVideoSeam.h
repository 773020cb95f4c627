// How the driving scene and the menus ask for a rewarded video without knowing the ad
// manager: the ad manager (which sits above them and pays its rewards back into them) fills
// these hooks when it wakes and clears them when it goes. Unset, a request finds no video.
#pragma once
#include <functional>
#include <string>

namespace game {

class RewardedVideoSeam {
public:
    inline static std::function<bool()> networkConnected;                     // the connection check
    inline static std::function<void(const std::string&)> showRewardedVideo;  // by caller name
    inline static std::function<bool()> advertHoldsGame;                      // a full-screen advert is up

    static bool Available() { return networkConnected && showRewardedVideo; }
    static bool Connected() { return networkConnected && networkConnected(); }
    static void Show(const std::string& caller) {
        if (showRewardedVideo) showRewardedVideo(caller);
    }
    static bool AdvertHoldsGame() { return advertHoldsGame && advertHoldsGame(); }
    static void Clear() { networkConnected = {}, showRewardedVideo = {}, advertHoldsGame = {}; }
};

}  // namespace game
