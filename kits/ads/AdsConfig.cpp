// Loader of the ad networks' configuration. Unknown keys are ignored; a wrong type or a
// value out of range rejects the whole file (a half-read file would be harder to debug).
#include "kits/ads/AdsConfig.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/JsonFile.h"

namespace rv::ads {
namespace {

using nlohmann::json;

// Fills one network's settings; `out` is replaced only after every field has been accepted, so a
// refused field leaves it unchanged.
bool ReadNetwork(const json& j, const char* key, NetworkBehaviour& out, std::string& error) {
    // A network absent from the file keeps the values already in `out`. The test has to come
    // first, because operator[] on a const json requires the key to exist.
    if (!j.contains(key)) return true;
    const json& n = j[key];
    if (!n.is_object()) {
        error = std::string("\"") + key + "\" must be an object";
        return false;
    }
    NetworkBehaviour b = out;
    // The && chain stops at the first refused field, so `error` still holds that field's reason
    // afterwards.
    const bool ok = JsonFile::ReadBool(n, "fill", b.fill, error) &&
                    JsonFile::ReadNumber(n, "loadDelay", 0, 60, b.loadDelay, error) &&
                    JsonFile::ReadBool(n, "failInit", b.failInit, error) &&
                    JsonFile::ReadBool(n, "failLoad", b.failLoad, error) &&
                    JsonFile::ReadBool(n, "failShow", b.failShow, error) &&
                    JsonFile::ReadNumber(n, "advertSeconds", 0.5, 120, b.advertSeconds, error) &&
                    JsonFile::ReadBool(n, "skippable", b.skippable, error) &&
                    JsonFile::ReadNumber(n, "skipAfterSeconds", 0, 120, b.skipAfterSeconds, error);
    if (!ok) {
        // Both networks use the same field names, so the key in front tells which one was wrong.
        error = std::string(key) + ": " + error;
        return false;
    }
    out = b;
    return true;
}

}  // namespace

AdsConfig AdsConfig::Defaults() {
    return AdsConfig{};
}

bool AdsConfig::Parse(const std::string& text, AdsConfig& out, std::string& error) {
    const std::optional<json> parsed = JsonFile::ParseObject(text, error);
    if (!parsed) return false;
    const json& j = *parsed;
    // The network reads at the end of the chain can still fail after the ids were taken, so
    // everything is gathered in a copy first.
    AdsConfig c = out;
    // A missing network becomes an empty object, which gives the id reads below something to look
    // in. A value of another type comes through as it is and is refused by the next check.
    json admob = j.value("admob", json::object()), second = j.value("secondNetwork", json::object());
    if (!admob.is_object() || !second.is_object()) {
        error = "\"admob\" and \"secondNetwork\" must be objects";
        return false;
    }
    const bool ok = JsonFile::ReadBool(j, "enabled", c.enabled, error) &&
                    JsonFile::ReadBool(j, "offline", c.offline, error) &&
                    JsonFile::ReadBool(j, "pacedDelivery", c.pacedDelivery, error) &&
                    JsonFile::ReadString(admob, "rewardedUnitId", c.admobRewardedUnitId, error) &&
                    JsonFile::ReadString(admob, "interstitialUnitId", c.admobInterstitialUnitId, error) &&
                    JsonFile::ReadString(second, "gameId", c.secondNetworkGameId, error) &&
                    JsonFile::ReadString(second, "placementId", c.secondNetworkPlacementId, error) &&
                    ReadNetwork(j, "admob", c.admob, error) &&
                    ReadNetwork(j, "secondNetwork", c.secondNetwork, error);
    if (!ok) return false;
    out = c;
    return true;
}

// Parse serves as the loader's parsing step. The fallback has an empty game id, which makes
// SecondNetwork::Initialize answer with InvalidArgument.
AdsConfig AdsConfig::LoadFile(const std::string& path) {
    return JsonFile::Load(path, "AdsConfig", &AdsConfig::Parse, Defaults(),
                          "the defaults, so no advert will be offered");
}

}  // namespace rv::ads
