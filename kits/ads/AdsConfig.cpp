// Loader of the ad networks' configuration. Unknown keys are ignored; a wrong type or a
// value out of range rejects the whole file (a half-read file would be harder to debug).
#include "kits/ads/AdsConfig.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace rv::ads {
namespace {

using nlohmann::json;

bool ReadString(const json& j, const char* key, std::string& out, std::string& error) {
    if (!j.contains(key)) return true;
    if (!j[key].is_string()) {
        error = std::string("\"") + key + "\" must be a string";
        return false;
    }
    out = j[key].get<std::string>();
    return true;
}

bool ReadBool(const json& j, const char* key, bool& out, std::string& error) {
    if (!j.contains(key)) return true;
    if (!j[key].is_boolean()) {
        error = std::string("\"") + key + "\" must be true or false";
        return false;
    }
    out = j[key].get<bool>();
    return true;
}

bool ReadFloat(const json& j, const char* key, float lo, float hi, float& out, std::string& error) {
    if (!j.contains(key)) return true;
    if (!j[key].is_number()) {
        error = std::string("\"") + key + "\" must be a number";
        return false;
    }
    const double v = j[key].get<double>();
    if (!(v >= lo && v <= hi)) {
        error =
            std::string("\"") + key + "\" must be within " + std::to_string(lo) + ".." + std::to_string(hi);
        return false;
    }
    out = static_cast<float>(v);
    return true;
}

bool ReadNetwork(const json& j, const char* key, NetworkBehaviour& out, std::string& error) {
    if (!j.contains(key)) return true;
    const json& n = j[key];
    if (!n.is_object()) {
        error = std::string("\"") + key + "\" must be an object";
        return false;
    }
    NetworkBehaviour b = out;
    const bool ok =
        ReadBool(n, "fill", b.fill, error) && ReadFloat(n, "loadDelay", 0, 60, b.loadDelay, error) &&
        ReadBool(n, "failInit", b.failInit, error) && ReadBool(n, "failLoad", b.failLoad, error) &&
        ReadBool(n, "failShow", b.failShow, error) &&
        ReadFloat(n, "advertSeconds", 0.5f, 120, b.advertSeconds, error) &&
        ReadBool(n, "skippable", b.skippable, error) &&
        ReadFloat(n, "skipAfterSeconds", 0, 120, b.skipAfterSeconds, error);
    if (!ok) {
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
    const json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
        return false;
    }
    AdsConfig c = out;
    json admob = j.value("admob", json::object()), second = j.value("secondNetwork", json::object());
    if (!admob.is_object() || !second.is_object()) {
        error = "\"admob\" and \"secondNetwork\" must be objects";
        return false;
    }
    const bool ok = ReadBool(j, "enabled", c.enabled, error) && ReadBool(j, "offline", c.offline, error) &&
                    ReadBool(j, "pacedDelivery", c.pacedDelivery, error) &&
                    ReadString(admob, "rewardedUnitId", c.admobRewardedUnitId, error) &&
                    ReadString(admob, "interstitialUnitId", c.admobInterstitialUnitId, error) &&
                    ReadString(second, "gameId", c.secondNetworkGameId, error) &&
                    ReadString(second, "placementId", c.secondNetworkPlacementId, error) &&
                    ReadNetwork(j, "admob", c.admob, error) &&
                    ReadNetwork(j, "secondNetwork", c.secondNetwork, error);
    if (!ok) return false;
    out = c;
    return true;
}

AdsConfig AdsConfig::LoadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        Log::Warn("AdsConfig: cannot read {}; no advert will be offered", path);
        return Defaults();
    }
    std::stringstream ss;
    ss << in.rdbuf();
    AdsConfig c;
    std::string error;
    if (!Parse(ss.str(), c, error)) {
        Log::Error("AdsConfig: {} is bad ({}); no advert will be offered", path, error);
        return Defaults();
    }
    return c;
}

}  // namespace rv::ads
