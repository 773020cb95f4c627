// Reads the car tunings. The whole file is checked before anything is taken from it, so a
// half-valid file never leaves the garage with a mix of designer values and accidents.
#include "kits/vehicle/CarTuningCatalog.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace rv::vehicle {
namespace {

// One row ties a JSON key to a CarTuning member through a pointer to member, so a single code path
// in ParseCar handles every float. A new float tunable needs a row here, or its key is reported as
// unknown and ignored.
struct FloatField {
    const char* key;
    float CarTuning::*member;
    double min, max;  // as documented; compared in the file's own precision
};

// The ranges repeat those written beside the fields in CarTuning.h, so change both together.
// Bounds are doubles because 0.1f is really about 0.1000000015, and a file value of 0.1 would fall
// below it.
const FloatField kFloatFields[] = {
    {"massKg", &CarTuning::massKg, 300, 10000},
    {"topSpeedKmh", &CarTuning::topSpeedKmh, 20, 400},
    {"engineForceN", &CarTuning::engineForceN, 100, 100000},
    {"brakeForceN", &CarTuning::brakeForceN, 0, 200000},
    {"grip", &CarTuning::grip, 0.1, 10},
    {"handbrakeRearGrip", &CarTuning::handbrakeRearGrip, 0, 1},
    {"boostForceN", &CarTuning::boostForceN, 0, 100000},
    {"boostTopSpeedKmh", &CarTuning::boostTopSpeedKmh, 0, 200},
    {"boostSeconds", &CarTuning::boostSeconds, 0.1, 60},
    {"boostRechargeSeconds", &CarTuning::boostRechargeSeconds, 0.1, 600},
    {"maxSteerAngle", &CarTuning::maxSteerAngle, 1, 70},
    {"highSpeedSteerAngle", &CarTuning::highSpeedSteerAngle, 0.5, 70},
    {"dragCoefficient", &CarTuning::dragCoefficient, 0, 10},
    {"suspensionStiffness", &CarTuning::suspensionStiffness, 1, 200},
    {"suspensionRestLength", &CarTuning::suspensionRestLength, 0.05, 1},
    {"wheelRadius", &CarTuning::wheelRadius, 0.1, 1.5},
    {"wheelBase", &CarTuning::wheelBase, 1, 8},
    {"trackWidth", &CarTuning::trackWidth, 0.8, 3},
    {"bodyLength", &CarTuning::bodyLength, 1.5, 15},
    {"bodyWidth", &CarTuning::bodyWidth, 0.8, 4},
    {"bodyHeight", &CarTuning::bodyHeight, 0.5, 5},
    {"centreOfMassHeight", &CarTuning::centreOfMassHeight, -2, 2},
};

// Accepts exactly '#' and six hex digits in either case; a short form such as "#FFF" gives
// nullopt.
std::optional<uint32_t> ParseColor(const std::string& s) {
    if (s.size() != 7 || s[0] != '#') return std::nullopt;
    uint32_t v = 0;
    for (size_t i = 1; i < s.size(); ++i) {
        char c = s[i];
        int d = (c >= '0' && c <= '9')   ? c - '0'
                : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                         : -1;
        if (d < 0) return std::nullopt;
        // Each digit moves the earlier ones up four bits: "#D0342C" goes 0xD, 0xD0, 0xD03 and ends
        // as 0xD0342C. Six digits fill 24 bits, so this cannot overflow.
        v = v * 16 + static_cast<uint32_t>(d);
    }
    return v;
}

// Overwrites only the fields whose keys are present, so `car` must arrive holding its defaults. On
// failure it may already be partly changed, which is why Parse passes a local and drops it on
// error. `where` prefixes the message, as in "playerCars[2].grip must be a number".
bool ParseCar(const nlohmann::json& j, const std::string& where, CarTuning& car, std::string& error) {
    if (!j.is_object()) {
        error = where + " is not an object";
        return false;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const nlohmann::json& v = it.value();
        if (key == "name") {
            if (!v.is_string() || v.get<std::string>().empty()) {
                error = where + ".name must be a non-empty string";
                return false;
            }
            car.name = v.get<std::string>();
            continue;
        }
        if (key == "body") {
            if (!v.is_string() || v.get<std::string>().empty()) {
                error = where + ".body must be a non-empty string";
                return false;
            }
            car.body = v.get<std::string>();
            continue;
        }
        if (key == "color") {
            std::optional<uint32_t> c = v.is_string() ? ParseColor(v.get<std::string>()) : std::nullopt;
            if (!c) {
                error = where + ".color must be a string like \"#RRGGBB\"";
                return false;
            }
            car.color = *c;
            continue;
        }
        if (key == "drive") {
            const std::string d = v.is_string() ? v.get<std::string>() : "";
            if (d == "rear") car.drive = DriveWheels::Rear;
            else if (d == "front") car.drive = DriveWheels::Front;
            else if (d == "all") car.drive = DriveWheels::All;
            else {
                error = where + ".drive must be \"rear\", \"front\" or \"all\"";
                return false;
            }
            continue;
        }
        const FloatField* field = nullptr;
        for (const FloatField& f : kFloatFields)
            if (key == f.key) field = &f;
        if (!field) {
            // A typo would silently keep a default; say so, but a new field an older build
            // does not know must not break the file.
            Log::Warn("Car tunings: {} has unknown field \"{}\" (ignored)", where, key);
            continue;
        }
        if (!v.is_number()) {
            error = where + "." + key + " must be a number";
            return false;
        }
        // Read into a local first, so the member changes only once the value has been accepted.
        float x = 0;
        if (!JsonFile::ReadNumber(j, key.c_str(), field->min, field->max, x, error)) {
            error = where + "." + error;
            return false;
        }
        car.*(field->member) = x;
    }
    // Checks between fields wait until the loop ends, because keys come in any order and an
    // omitted one keeps its default. A car that sets only maxSteerAngle to 6 is refused, since the
    // default high-speed angle is 8.
    if (car.highSpeedSteerAngle > car.maxSteerAngle) {
        error = where + ".highSpeedSteerAngle is larger than maxSteerAngle";
        return false;
    }
    // The track may exceed the body width by 0.4 m, so the default 1.8 m body takes a track of up
    // to about 2.2 m. The wheelbase gets no such margin.
    if (car.wheelBase > car.bodyLength || car.trackWidth > car.bodyWidth + 0.4f) {
        error = where + " has its wheels outside its body (wheelBase/trackWidth too large)";
        return false;
    }
    return true;
}

CarTuningCatalog gShared;
bool gSharedLoaded = false;

}  // namespace

// Adds no player cars; PlayerCar then answers with `default_`. Parse also starts from this, so the
// traffic values here apply to whatever the file omits.
CarTuningCatalog CarTuningCatalog::Defaults() {
    CarTuningCatalog c;
    c.traffic_.name = "Traffic";
    c.traffic_.topSpeedKmh = 110.0f;
    c.traffic_.engineForceN = 5000.0f;
    return c;
}

// `out` is assigned only after every check has passed, so on failure it keeps its old content and
// `error` says why.
bool CarTuningCatalog::Parse(const std::string& jsonText, CarTuningCatalog& out, std::string& error) {
    std::optional<nlohmann::json> parsed = JsonFile::Parse(jsonText, error);
    if (!parsed) return false;
    const nlohmann::json& root = *parsed;
    if (!root.is_object()) {
        error = "the top level is not an object";
        return false;
    }
    auto players = root.find("playerCars");
    if (players == root.end() || !players->is_array() || players->empty()) {
        error = "\"playerCars\" must be a non-empty array";
        return false;
    }
    CarTuningCatalog c = Defaults();
    for (size_t i = 0; i < players->size(); ++i) {
        CarTuning car;
        car.name = "Car" + std::to_string(i);
        if (!ParseCar((*players)[i], "playerCars[" + std::to_string(i) + "]", car, error)) return false;
        c.playerCars_.push_back(std::move(car));
    }
    if (auto t = root.find("traffic"); t != root.end()) {
        // Starts from the built-in traffic car, not a plain CarTuning: a "traffic" object giving
        // only grip keeps 110 km/h and 5000 N.
        CarTuning traffic = c.traffic_;
        if (!ParseCar(*t, "traffic", traffic, error)) return false;
        c.traffic_ = std::move(traffic);
    }
    c.fromFile_ = true;
    out = std::move(c);
    return true;
}

CarTuningCatalog CarTuningCatalog::LoadFile(const std::string& path) {
    return JsonFile::Load(path, "Car tunings", &CarTuningCatalog::Parse, Defaults(),
                          "the built-in default car");
}

// The returned reference is to the one shared catalogue, whose content SetShared and ResetShared
// replace. Copy a tuning that must outlive such a call.
const CarTuningCatalog& CarTuningCatalog::Shared() {
    if (!gSharedLoaded) {
        gShared = LoadFile(Application::dataPath() + "/vehicles/cars.json");
        // Set whatever LoadFile came back with, so the file is not read again on each call, even
        // after a failed load.
        gSharedLoaded = true;
    }
    return gShared;
}

void CarTuningCatalog::SetShared(const CarTuningCatalog& catalog) {
    gShared = catalog;
    // Marks the catalogue as loaded, otherwise the next Shared() would replace it with the file's.
    gSharedLoaded = true;
}

void CarTuningCatalog::ResetShared() {
    gShared = CarTuningCatalog{};
    // Makes the next Shared() read the file again.
    gSharedLoaded = false;
}

const CarTuning& CarTuningCatalog::PlayerCar(int index) const {
    if (index >= 0 && index < PlayerCarCount()) return playerCars_[static_cast<size_t>(index)];
    // Tested before the fallback below, because front() on an empty vector is undefined. With
    // three cars listed, index 5 or -1 logs a warning and gives car 0.
    if (playerCars_.empty()) return default_;
    Log::Warn("Car tunings: no player car {} (0..{} listed); using car 0", index, PlayerCarCount() - 1);
    return playerCars_.front();
}

}  // namespace rv::vehicle
