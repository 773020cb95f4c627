// Parking stars: the rule, and the best per level in the settings store.
#include "game/modes/parking/ParkingStars.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/platform/Application.h"
#include "kits/parking/ParkingSettings.h"

namespace game {

// Turns a swipe count into one to three stars and keeps the best result of each level in the
// settings store. The thresholds are parsed from JSON on the first call of Get and reused after
// that; a refused value gives the default rule as a whole. For scores against that rule, while
// Best and Keep meet at the entry named by Key.
StarRule StarRule::FromJson(const nlohmann::json& j) {
    StarRule r;
    std::string why;
    if (!j.is_object()) {
        rv::Log::Warn("Parking star rule is not an object; the default rule is used");
        return r;
    }
    // Both fields go into a copy, so a refused percentage cannot leave a new extra beside the
    // default percentage.
    StarRule read = r;
    if (!rv::JsonFile::ReadInt(j, "twoStarsExtra", 0, 1000, read.twoStarsExtra, why) ||
        !rv::JsonFile::ReadInt(j, "twoStarsPercent", 0, 1000, read.twoStarsPercent, why)) {
        rv::Log::Warn("Parking star rule refused ({}); the default rule is used", why);
        return r;
    }
    return read;
}

const StarRule& StarRule::Get() {
    static std::unique_ptr<StarRule> rule;
    if (!rule) {
        auto parse = [](const std::string& text, StarRule& out, std::string& error) {
            const auto j = rv::JsonFile::Parse(text, error);
            if (!j) return false;
            out = FromJson(*j);
            return true;
        };
        rule = std::make_unique<StarRule>(
            rv::JsonFile::Load(rv::Application::dataPath() + "/parking/stars.json", "Parking star rule",
                               parse, StarRule{}, "the default rule"));
    }
    return *rule;
}

int ParkingStars::For(int swipes, int fewest, const StarRule& rule) {
    if (swipes <= fewest) return 3;
    // Adding 99 rounds the share up: with the default rule a fewest of 9 gives (225 + 99) / 100 =
    // 3, so 12 swipes earn two stars and 13 earn one. At a fewest of 4 the share is 1 and the
    // fixed extra of 2 wins.
    const int slack = std::max(rule.twoStarsExtra, (fewest * rule.twoStarsPercent + 99) / 100);
    return swipes <= fewest + slack ? 2 : 1;
}

std::string ParkingStars::Key(int levelNumber) {
    return rv::parking::ParkingSettings::Key(("Stars" + std::to_string(levelNumber)).c_str());
}

int ParkingStars::Best(int levelNumber) {
    return std::clamp(rv::Settings::GetInt(Key(levelNumber)), 0, kMax);
}

rv::StoreResult ParkingStars::Keep(int levelNumber, int stars) {
    stars = std::clamp(stars, 0, kMax);
    if (stars == 0 || Best(levelNumber) >= stars) return rv::StoreResult::Refused;
    rv::StoreTransaction t;
    // "Stored below `stars`": the store's conditions have no "less than", and stars are 0..3.
    for (int v = stars; v <= kMax; ++v) t.RequireNotEquals(Key(levelNumber), v);
    // For 2 stars the conditions rule out a stored 2 or 3.
    t.SetInt(Key(levelNumber), stars);
    const rv::StoreResult r = rv::Settings::Apply(t);
    rv::Log::Info("Parking level {}: {} stars kept ({})", levelNumber, stars, rv::StoreResultName(r));
    return r;
}

}  // namespace game
