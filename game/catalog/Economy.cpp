// The progression's prices and effects as one tuning table; the paint and rim lists are
// custom keys with their own readers.
#include "game/catalog/Economy.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/TuningFile.h"
#include "engine/platform/Application.h"

namespace game {

namespace {

// Picks the price curve that Price reads. Nitro leaves the switch for the last return, so a value
// outside the enum also gets the nitro curve and every path returns a reference into `e`.
const EconomyCurve& CurveOf(const Economy& e, UpgradePart part) {
    switch (part) {
        case UpgradePart::Engine: return e.engine;
        case UpgradePart::Brakes: return e.brakes;
        case UpgradePart::Handling: return e.handling;
        case UpgradePart::Nitro: break;
    }
    return e.nitro;
}

// "#RRGGBB" as 0xRRGGBB.
bool ReadHex(const std::string& s, uint32_t& out) {
    // The length test fixes the form at six digits, so the value fits in 24 bits; "#FFF" is
    // refused. `out` is written only on success.
    if (s.size() != 7 || s[0] != '#') return false;
    uint32_t v = 0;
    for (size_t i = 1; i < s.size(); ++i) {
        const char ch = s[i];
        int d = -1;
        if (ch >= '0' && ch <= '9') d = ch - '0';
        else if (ch >= 'a' && ch <= 'f') d = ch - 'a' + 10;
        else if (ch >= 'A' && ch <= 'F') d = ch - 'A' + 10;
        if (d < 0) return false;
        // Each digit moves the earlier ones up by four bits: in "#1E88E5" the first two give 1,
        // then 1 * 16 + 14 = 30, which is 0x1E.
        v = v * 16 + static_cast<uint32_t>(d);
    }
    out = v;
    return true;
}

// Offers collect in a local list that replaces `out` only once every entry has passed, so a
// failure leaves `out` as it was. The first bad entry ends the reading, and its index goes into
// the error, as in "paints[2].price". An empty list is valid and leaves just the car's own colour,
// making PaintCount 1.
bool ReadPaints(const nlohmann::json& v, std::vector<PaintOffer>& out, std::string& error) {
    if (!v.is_array() || v.size() > 15) {
        error = "paints is not a list of at most 15 {\"color\", \"price\"}";
        return false;
    }
    std::vector<PaintOffer> paints;
    for (size_t i = 0; i < v.size(); ++i) {
        const nlohmann::json& p = v[i];
        const std::string where = fmt::format("paints[{}]", i);
        if (!p.is_object()) {
            error = where + " is not an object";
            return false;
        }
        PaintOffer offer;
        auto c = p.find("color");
        if (c == p.end() || !c->is_string() || !ReadHex(c->get<std::string>(), offer.color)) {
            error = where + ".color is not a colour like \"#RRGGBB\"";
            return false;
        }
        auto price = p.find("price");
        // The type is tested before the value is fetched, because fetching a number from a JSON
        // string throws. The range is checked as long long, so 5000000000 is refused rather than
        // narrowed to int first. A price written as 500.0 is not an integer to the library and is
        // refused too.
        if (price == p.end() || !price->is_number_integer() || price->get<long long>() < 0 ||
            price->get<long long>() > 1000000) {
            error = where + ".price is not a whole number in 0..1000000";
            return false;
        }
        offer.price = price->get<int>();
        paints.push_back(offer);
    }
    out = std::move(paints);
    return true;
}

// Same all-or-nothing reading as ReadPaints, with a spoke count for each entry. The three keys are
// required; the defaults in RimOffer don't stand in for a missing one.
bool ReadRims(const nlohmann::json& v, std::vector<RimOffer>& out, std::string& error) {
    if (!v.is_array() || v.size() > 15) {
        error = "rims is not a list of at most 15 {\"color\", \"spokes\", \"price\"}";
        return false;
    }
    std::vector<RimOffer> rims;
    for (size_t i = 0; i < v.size(); ++i) {
        const nlohmann::json& r = v[i];
        const std::string where = fmt::format("rims[{}]", i);
        if (!r.is_object()) {
            error = where + " is not an object";
            return false;
        }
        RimOffer offer;
        auto c = r.find("color");
        if (c == r.end() || !c->is_string() || !ReadHex(c->get<std::string>(), offer.color)) {
            error = where + ".color is not a colour like \"#RRGGBB\"";
            return false;
        }
        auto spokes = r.find("spokes");
        // Both ends are allowed: 3 and 12 pass, 2 and 13 are refused.
        if (spokes == r.end() || !spokes->is_number_integer() || spokes->get<long long>() < 3 ||
            spokes->get<long long>() > 12) {
            error = where + ".spokes is not a whole number in 3..12";
            return false;
        }
        offer.spokes = spokes->get<int>();
        auto price = r.find("price");
        if (price == r.end() || !price->is_number_integer() || price->get<long long>() < 0 ||
            price->get<long long>() > 1000000) {
            error = where + ".price is not a whole number in 0..1000000";
            return false;
        }
        offer.price = price->get<int>();
        rims.push_back(offer);
    }
    out = std::move(rims);
    return true;
}

// Registers the two price keys that the four parts have in common. `curve` selects the Economy
// member and `group` the key prefix, so "brakes" gives "brakes.basePrice" and
// "brakes.priceGrowth". The effect keys differ by part and are added separately in Table.
void AddCurve(rv::TuningFile<Economy>& t, const std::string& group, EconomyCurve Economy::*curve,
              const std::string& what) {
    t.Add(group + ".basePrice", rv::At(curve, &EconomyCurve::basePrice), 1, 1000000,
          "coins for the first " + what + " level")
        .Add(group + ".priceGrowth", rv::At(curve, &EconomyCurve::priceGrowth), 1.0f, 10.0f,
             "each further " + what + " level costs this many times the last");
}

}  // namespace

const char* Economy::PartName(UpgradePart part) {
    switch (part) {
        case UpgradePart::Engine: return "Engine";
        case UpgradePart::Brakes: return "Brakes";
        case UpgradePart::Handling: return "Handling";
        case UpgradePart::Nitro: break;
    }
    return "Nitro";
}

// `level` is the level already owned, so the exponent is 0 for the first purchase. With the
// built-in engine curve, level 2 costs 400 * 1.6 * 1.6 = 1024, rounded to 1020. A result of 0 at
// the top level means nothing is left to buy, so callers must not take it for a free upgrade.
int Economy::Price(UpgradePart part, int level) const {
    if (level < 0) level = 0;
    if (level >= maxLevel) return 0;
    const EconomyCurve& c = CurveOf(*this, part);
    // Computed in double because the permitted extremes go far beyond int: base 1000000, growth 10
    // and level 9 give 1e15. The cap of 1e9 below brings that back into int range before the cast.
    const double price =
        static_cast<double>(c.basePrice) * std::pow(static_cast<double>(c.priceGrowth), level);
    // Round to tens so the garage shows tidy prices.
    return static_cast<int>(std::min(1.0e9, std::round(price / 10.0) * 10.0));
}

// Works on a copy, and each bonus is a share of the value passed in, so levels add up instead of
// compounding: engine level 3 at 0.04 gives a top speed factor of 1.12. Pass the car's base
// tuning, since feeding a result back in would apply the levels twice.
rv::vehicle::CarTuning Economy::Upgraded(const rv::vehicle::CarTuning& tuning,
                                         const UpgradeLevels& levels) const {
    auto lv = [&](UpgradePart p) {
        // Stored levels may exceed the table's maxLevel, for example after it is lowered from 5 to
        // 3; a 5 then counts as 3.
        return static_cast<float>(std::clamp(levels[static_cast<size_t>(p)], 0, maxLevel));
    };
    rv::vehicle::CarTuning t = tuning;
    const float engineL = lv(UpgradePart::Engine);
    t.topSpeedKmh *= 1.0f + engineTopSpeedPerLevel * engineL;
    t.engineForceN *= 1.0f + engineForcePerLevel * engineL;
    t.brakeForceN *= 1.0f + brakeForcePerLevel * lv(UpgradePart::Brakes);
    const float handlingL = lv(UpgradePart::Handling);
    // Both steering angles stop at 70: at level 5 with 0.06 a lock of 40 becomes 52, while 60
    // would reach 78 and is held at 70. The limit applies at level 0 as well.
    t.maxSteerAngle = std::min(70.0f, t.maxSteerAngle * (1.0f + steerPerLevel * handlingL));
    t.highSpeedSteerAngle = std::min(70.0f, t.highSpeedSteerAngle * (1.0f + steerPerLevel * handlingL));
    t.grip *= 1.0f + gripPerLevel * handlingL;
    t.boostSeconds *= 1.0f + nitroSecondsPerLevel * lv(UpgradePart::Nitro);
    return t;
}

// The table is built once, on the first call, and the static functions below go through it, so
// they use the same keys, ranges and defaults. A new tunable field needs its entry here to be read
// from the file.
const rv::TuningFile<Economy>& Economy::Table() {
    static const rv::TuningFile<Economy> table = [] {
        rv::TuningFile<Economy> t("Economy", "progress/economy.json", &Economy::Defaults);
        t.Add("maxLevel", &Economy::maxLevel, 1, 10, "levels of each part (engine, brakes, handling, nitro)");
        AddCurve(t, "engine", &Economy::engine, "engine");
        t.Add("engine.topSpeedPerLevel", rv::At(&Economy::engineTopSpeedPerLevel), 0.0f, 1.0f,
              "share of the car's top speed added per engine level")
            .Add("engine.forcePerLevel", rv::At(&Economy::engineForcePerLevel), 0.0f, 2.0f,
                 "share of the engine's drive force added per engine level");
        AddCurve(t, "brakes", &Economy::brakes, "brakes");
        t.Add("brakes.forcePerLevel", rv::At(&Economy::brakeForcePerLevel), 0.0f, 2.0f,
              "share of the brake force added per brakes level");
        AddCurve(t, "handling", &Economy::handling, "handling");
        t.Add("handling.steerPerLevel", rv::At(&Economy::steerPerLevel), 0.0f, 1.0f,
              "share of the wheel lock (at rest and at top speed) added per handling level")
            .Add("handling.gripPerLevel", rv::At(&Economy::gripPerLevel), 0.0f, 1.0f,
                 "share of the tyre grip added per handling level");
        AddCurve(t, "nitro", &Economy::nitro, "nitro");
        t.Add("nitro.secondsPerLevel", rv::At(&Economy::nitroSecondsPerLevel), 0.0f, 2.0f,
              "share of the boost's length added per nitro level");
        // Lists don't fit the single-number entries above, so paints and rims bring their own
        // reader, a short summary of the defaults and a description of the accepted form.
        t.AddCustom(
            "paints",
            [](const nlohmann::json& v, Economy& e, std::string& error) {
                return ReadPaints(v, e.paints, error);
            },
            [](const Economy& d) { return fmt::format("{} paints", d.paints.size()); },
            "[{\"color\": \"#RRGGBB\", \"price\": 0..1000000}, ...] at most 15",
            "paints on sale for every car besides its own colour (paint 0, free), each bought once per car");
        t.AddCustom(
            "rims",
            [](const nlohmann::json& v, Economy& e, std::string& error) {
                return ReadRims(v, e.rims, error);
            },
            [](const Economy& d) { return fmt::format("{} rims", d.rims.size()); },
            "[{\"color\": \"#RRGGBB\", \"spokes\": 3..12, \"price\": 0..1000000}, ...] at most 15",
            "rims on sale for every car besides its stock rim (rim 0, free), each bought once per car");
        return t;
    }();
    return table;
}

bool Economy::Parse(const std::string& jsonText, Economy& out, std::string& error) {
    return Table().Parse(jsonText, out, error);
}
Economy Economy::LoadFile(const std::string& path) { return Table().LoadFile(path); }
const Economy& Economy::Get() { return Table().Get(rv::Application::dataPath()); }
void Economy::Set(const Economy& e) { Table().Set(e); }
void Economy::ResetCached() { Table().ResetCached(); }

}  // namespace game
