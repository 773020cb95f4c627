// The catalogue of car tunings read from assets/vehicles/cars.json: the player cars by index
// (0..n-1, the garage's order) and the defaults for traffic cars. A missing or bad file is
// logged and gives the built-in defaults, so the game always has a car to drive.
//
// File shape: { "playerCars": [ { "name": "...", "body": "hatch", "color": "#RRGGBB",
//                                  "topSpeedKmh": 190, ... }, ... ],
//               "traffic": { ... } }. Every car field is optional (defaults of CarTuning);
// a value of the wrong type or out of its range rejects the whole file.
#pragma once
#include <string>
#include <vector>

#include "kits/vehicle/CarTuning.h"

namespace rv::vehicle {

class CarTuningCatalog {
public:
    // No player cars listed; every index reads the default tuning.
    static CarTuningCatalog Defaults();
    // Parses a catalogue; false with a reason on bad data (`out` is then untouched).
    static bool Parse(const std::string& jsonText, CarTuningCatalog& out, std::string& error);
    // Reads a file; a missing or bad file gives Defaults() and a log line.
    static CarTuningCatalog LoadFile(const std::string& path);
    // The game's catalogue: <assets>/vehicles/cars.json, read on first use.
    static const CarTuningCatalog& Shared();
    static void SetShared(const CarTuningCatalog& catalog);  // tests, tools
    static void ResetShared();                               // read the file again next time

    int PlayerCarCount() const { return static_cast<int>(playerCars_.size()); }
    // The player car at `index`; an index outside 0..count-1 logs a line and gives car 0
    // (or the default tuning when none is listed).
    const CarTuning& PlayerCar(int index) const;
    const CarTuning& Traffic() const { return traffic_; }
    const std::vector<CarTuning>& PlayerCars() const { return playerCars_; }
    bool loadedFromFile() const { return fromFile_; }

private:
    std::vector<CarTuning> playerCars_;
    CarTuning traffic_;
    CarTuning default_;
    bool fromFile_ = false;
};

}  // namespace rv::vehicle
