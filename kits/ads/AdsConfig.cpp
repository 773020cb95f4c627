// The ad networks' configuration file as one table of keys. Unknown keys are ignored; a wrong
// type or a value out of range rejects the whole file (a half-read file would be harder to
// debug).
#include "kits/ads/AdsConfig.h"

#include "engine/core/TuningFile.h"

namespace rv::ads {
namespace {

// One network's behaviour keys under `group`.
void AddNetwork(TuningFile<AdsConfig>& t, const std::string& group, NetworkBehaviour AdsConfig::*n) {
    using B = NetworkBehaviour;
    const std::string g = group + ".";
    t.Add(g + "fill", At(n, &B::fill), "a load finds an advert")
        .Add(g + "loadDelay", At(n, &B::loadDelay), 0, 60,
             "s of unscaled engine time from a load request to its answer")
        .Add(g + "failInit", At(n, &B::failInit), "start-up reports a failure")
        .Add(g + "failLoad", At(n, &B::failLoad), "every load fails with an internal error")
        .Add(g + "failShow", At(n, &B::failShow), "every show fails")
        .Add(g + "advertSeconds", At(n, &B::advertSeconds), 0.5, 120, "s of the advert's countdown")
        .Add(g + "skippable", At(n, &B::skippable), "a skip control is offered (second network only)")
        .Add(g + "skipAfterSeconds", At(n, &B::skipAfterSeconds), 0, 120,
             "s of the advert before the skip control appears");
}

}  // namespace

AdsConfig AdsConfig::Defaults() { return AdsConfig{}; }

const TuningFile<AdsConfig>& AdsConfig::Table() {
    static const TuningFile<AdsConfig> table = [] {
        TuningFile<AdsConfig> t("AdsConfig", "ads/config.json", &AdsConfig::Defaults);
        t.fallbackName = "the defaults, so no advert will be offered";
        t.fromOut = true;  // Parse changes only what the file names in the caller's configuration
        t.Add("enabled", &AdsConfig::enabled, "false: no network is started at all (as --no-ads)")
            .Add("offline", &AdsConfig::offline, "the simulated device has no connection: loads time out")
            .Add("pacedDelivery", &AdsConfig::pacedDelivery,
                 "answers reach the game exactly one frame after they are due (false: the threads run free)")
            .Add("admob.rewardedUnitId", &AdsConfig::admobRewardedUnitId,
                 "the first network's rewarded advert unit")
            .Add("admob.interstitialUnitId", &AdsConfig::admobInterstitialUnitId,
                 "the first network's interstitial advert unit")
            .Add("secondNetwork.gameId", &AdsConfig::secondNetworkGameId, "the second network's game id")
            .Add("secondNetwork.placementId", &AdsConfig::secondNetworkPlacementId,
                 "the second network's rewarded placement");
        AddNetwork(t, "admob", &AdsConfig::admob);
        AddNetwork(t, "secondNetwork", &AdsConfig::secondNetwork);
        return t;
    }();
    return table;
}

bool AdsConfig::Parse(const std::string& text, AdsConfig& out, std::string& error) {
    return Table().Parse(text, out, error);
}

AdsConfig AdsConfig::LoadFile(const std::string& path) { return Table().LoadFile(path); }

}  // namespace rv::ads
