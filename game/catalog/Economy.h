// The progression's prices and effects, tuned in <assets>/progress/economy.json: what each
// level of a car's engine, brakes, handling and nitro costs and does, and the paints on sale.
// A car's own price, the locations' prices and a run's coin values stay in their own files
// (garage.json, catalog.json, RunTuning.json). Every key is optional; one bad value rejects
// the file with one log line and the built-in values below are used.
//
// File shape: { "maxLevel": 5,
//               "engine":   { "basePrice": 400, "priceGrowth": 1.6, "topSpeedPerLevel": 0.04,
//                             "forcePerLevel": 0.1 },
//               "brakes":   { "basePrice": 250, "priceGrowth": 1.5, "forcePerLevel": 0.12 },
//               "handling": { "basePrice": 300, "priceGrowth": 1.5, "steerPerLevel": 0.06,
//                             "gripPerLevel": 0.05 },
//               "nitro":    { "basePrice": 350, "priceGrowth": 1.55, "secondsPerLevel": 0.15 },
//               "paints":   [ { "color": "#RRGGBB", "price": 500 }, ... ],
//               "rims":     [ { "color": "#RRGGBB", "spokes": 6, "price": 300 }, ... ] }
// Paint 0 is always the car's own colour from cars.json, free; "paints" lists the others.
// Rim 0 is always the car's stock rim, free; "rims" lists the others.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "kits/vehicle/CarTuning.h"

namespace rv {
template <class T>
class TuningFile;
}

namespace game {

// The four upgradable parts of a car, in the garage's order.
enum class UpgradePart : int { Engine = 0, Brakes = 1, Handling = 2, Nitro = 3 };
inline constexpr int kUpgradePartCount = 4;

// The levels bought for one car (0..maxLevel each), indexed by UpgradePart.
using UpgradeLevels = std::array<int, kUpgradePartCount>;

struct EconomyCurve {
    int basePrice = 400;       // coins for the first level, 1..1000000
    float priceGrowth = 1.5f;  // each further level costs this many times the last, 1..10
};

struct PaintOffer {
    uint32_t color = 0xFFFFFF;  // sRGB 0xRRGGBB
    int price = 500;            // coins, bought once per car
};

struct RimOffer {
    uint32_t color = 0xC0C0C0;  // sRGB 0xRRGGBB of the rim and its spokes
    int spokes = 5;             // spokes across the rim's face, 3..12
    int price = 300;            // coins, bought once per car
};

struct Economy {
    int maxLevel = 5;  // levels per part, 1..10
    EconomyCurve engine{400, 1.6f};
    float engineTopSpeedPerLevel = 0.04f;  // share of the car's top speed added per level, 0..1
    float engineForcePerLevel = 0.10f;     // share of the engine's drive force added per level, 0..2
    EconomyCurve brakes{250, 1.5f};
    float brakeForcePerLevel = 0.12f;  // share of the brake force added per level, 0..2
    EconomyCurve handling{300, 1.5f};
    float steerPerLevel = 0.06f;  // share of the wheel lock (at rest and at speed) added per level, 0..1
    float gripPerLevel = 0.05f;   // share of the tyre grip added per level, 0..1
    EconomyCurve nitro{350, 1.55f};
    float nitroSecondsPerLevel = 0.15f;  // share of the boost's length added per level, 0..2
    std::vector<PaintOffer> paints = {{0x1E88E5, 500}, {0x43A047, 500}, {0xFDD835, 800},
                                      {0x212121, 800}, {0xF5F5F5, 800}, {0x8E24AA, 1200}};
    std::vector<RimOffer> rims = {{0x2B2B2E, 6, 300}, {0xD4AF37, 8, 500}, {0xE8EAED, 10, 800}};

    // Coins for the level after `level` of `part` (level 0 -> 1 costs the base price);
    // 0 when `level` is already the top one.
    int Price(UpgradePart part, int level) const;
    // `tuning` with `levels` applied; a level outside 0..maxLevel counts as the nearest one.
    rv::vehicle::CarTuning Upgraded(const rv::vehicle::CarTuning& tuning, const UpgradeLevels& levels) const;
    int PaintCount() const { return static_cast<int>(paints.size()) + 1; }  // with the car's own
    int RimCount() const { return static_cast<int>(rims.size()) + 1; }      // with the stock rim

    static const char* PartName(UpgradePart part);  // "Engine", "Brakes", "Handling", "Nitro"

    static Economy Defaults() { return {}; }
    static bool Parse(const std::string& jsonText, Economy& out, std::string& error);
    static Economy LoadFile(const std::string& path);
    static const Economy& Get();  // <assets>/progress/economy.json, read on first use
    static void Set(const Economy& e);
    static void ResetCached();
    static const rv::TuningFile<Economy>& Table();
};

}  // namespace game
