// Car i of the garage, as the car catalogue describes it.
#include "game/catalog/PlayerCars.h"

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/render/MeshBuilder.h"
#include "game/catalog/MenuCatalog.h"
#include "kits/vehicle/CarTuningCatalog.h"

namespace game {

namespace {
// Said once per fault, not once per build of a car.
bool FirstTime(const std::string& fault) {
    static std::set<std::string> said;
    // insert().second is true just when the text was not yet in the set. Callers put the kind of
    // fault in front, so "index 7" and "tuning 7" are each reported once.
    return said.insert(fault).second;
}
}  // namespace

int PlayerCars::Count() { return static_cast<int>(MenuCatalog::Cars().size()); }

// A bad index becomes 0 before anything is looked up, so paint, rim and body all come from the
// same car. The fallbacks apply on every call; FirstTime holds back the log line alone.
PlayerCarLook PlayerCars::Look(int index) {
    if (index < 0 || index >= Count()) {
        if (FirstTime("index " + std::to_string(index)))
            rv::Log::Warn("Player cars: no car {} (0..{} in the garage); showing car 0", index, Count() - 1);
        index = 0;
    }
    const auto& cars = rv::vehicle::CarTuningCatalog::Shared();
    // The garage list and the car catalogue are separate files and can differ in length. The range
    // test stands before FirstTime so that an index in range is not recorded as a fault. The index
    // itself stays as it is, so paint and rim are still read under this car's own keys.
    if (index >= cars.PlayerCarCount() && FirstTime("tuning " + std::to_string(index)))
        rv::Log::Warn("Player cars: the car catalogue lists no car {}; garage car {} is its car 0", index,
                      index);
    const rv::vehicle::CarTuning& tuning = cars.PlayerCar(index);
    PlayerCarLook look;
    look.paint = PaintColor(index, PaintIndex(index));
    look.rim = RimIndex(index);
    look.body = content::CarMeshes::PlayerBodyNamed(tuning.body);
    // A negative result means the name is unknown; body 0 takes its place so that Model and Wheel
    // get a body that exists.
    if (look.body < 0) {
        if (FirstTime("body " + tuning.body))
            rv::Log::Warn("Player cars: car '{}' has no body \"{}\"; showing a {}", tuning.name, tuning.body,
                          content::CarMeshes::PlayerBodyName(0));
        look.body = 0;
    }
    return look;
}

glm::vec4 PlayerCars::Paint(int index) { return rv::MeshBuilder::Hex(Look(index).paint); }

content::CarModel PlayerCars::Model(int index) {
    const PlayerCarLook look = Look(index);
    content::CarModel model = content::CarMeshes::PlayerCar(look.body, rv::MeshBuilder::Hex(look.paint));
    // Rim 0 is the stock rim, and the model already has that wheel.
    if (look.rim > 0) model.wheel = Wheel(index, look.rim);
    return model;
}

// Builds the whole stock car to learn its wheel's radius and width, so that a bought rim has the
// size this body needs. The paint passed is plain white because the body is thrown away. Rims
// count from 1: rim 3 is rims[2], while 0 or a number past the list gives the stock wheel.
rv::MeshData PlayerCars::Wheel(int index, int rim) {
    const content::CarModel stock = content::CarMeshes::PlayerCar(Look(index).body, glm::vec4(1.0f));
    const auto& rims = Economy::Get().rims;
    if (rim < 1 || rim > static_cast<int>(rims.size())) return stock.wheel;
    const RimOffer& r = rims[static_cast<size_t>(rim - 1)];
    return content::CarMeshes::Wheel(stock.wheelRadius, stock.wheelWidth, rv::MeshBuilder::Hex(r.color),
                                     r.spokes);
}

rv::vehicle::CarTuning PlayerCars::Tuning(int index) {
    // Levels brings each stored level into 0..maxLevel first, so Upgraded gets no level outside
    // that range.
    return Economy::Get().Upgraded(rv::vehicle::CarTuningCatalog::Shared().PlayerCar(index), Levels(index));
}

UpgradeLevels PlayerCars::Levels(int index) {
    UpgradeLevels levels{};
    // Relies on the UpgradePart values running from 0 to kUpgradePartCount - 1: p is both the part
    // and its place in the array.
    for (int p = 0; p < kUpgradePartCount; ++p) levels[static_cast<size_t>(p)] = Level(index, UpgradePart(p));
    return levels;
}

// A stored level out of range goes to the nearer end: with a top level of 5, a stored 7 drives as
// 5 and -2 as 0. The setting itself is not rewritten, so a higher maxLevel later brings the stored
// level back.
int PlayerCars::Level(int index, UpgradePart part) {
    const int stored = rv::Settings::GetInt(UpgradeKey(index, part));
    const int top = Economy::Get().maxLevel;
    if (stored < 0 || stored > top) {
        if (FirstTime("level " + UpgradeKey(index, part)))
            rv::Log::Warn("Player cars: {} = {} is outside 0..{}; driving level {}", UpgradeKey(index, part),
                          stored, top, stored < 0 ? 0 : top);
        return stored < 0 ? 0 : top;
    }
    return stored;
}

int PlayerCars::PaintIndex(int index) {
    const int paint = rv::Settings::GetInt(PaintKey(index));
    // A paint number is a choice and not an amount, so a bad one falls back to 0, the car's own
    // colour, and not to the nearest paint as a level would.
    if (paint < 0 || paint >= Economy::Get().PaintCount()) {
        if (FirstTime("paint " + PaintKey(index)))
            rv::Log::Warn("Player cars: {} = {} is no paint (0..{}); showing the car's own colour",
                          PaintKey(index), paint, Economy::Get().PaintCount() - 1);
        return 0;
    }
    return paint;
}

int PlayerCars::RimIndex(int index) {
    const int rim = rv::Settings::GetInt(RimKey(index));
    // Same rule as for paints: a number that names no rim gives 0, the stock rim.
    if (rim < 0 || rim >= Economy::Get().RimCount()) {
        if (FirstTime("rim " + RimKey(index)))
            rv::Log::Warn("Player cars: {} = {} is no rim (0..{}); showing the stock rim", RimKey(index), rim,
                          Economy::Get().RimCount() - 1);
        return 0;
    }
    return rim;
}

// Looks at the paint passed in and not at the saved one, so it can also give the colour of a paint
// the car does not wear. Paints count from 1: paint 2 is paints[1], and 0 or a number past the
// list gives the colour from the car's tuning.
uint32_t PlayerCars::PaintColor(int index, int paint) {
    const auto& paints = Economy::Get().paints;
    if (paint >= 1 && paint <= static_cast<int>(paints.size()))
        return paints[static_cast<size_t>(paint - 1)].color;
    return rv::vehicle::CarTuningCatalog::Shared().PlayerCar(index).color;
}

// These key functions spell the names under which settings are stored; with another spelling, the
// values already saved would no longer be found.
std::string PlayerCars::UpgradeKey(int index, UpgradePart part) {
    return "Upgrade_" + std::to_string(index) + "_" + Economy::PartName(part);
}
std::string PlayerCars::PaintKey(int index) { return "Paint_" + std::to_string(index); }
// The underscore between the numbers keeps the keys apart: car 1 with paint 12 is "Paint_1_12" and
// car 11 with paint 2 is "Paint_11_2"; without it both would end in 112.
std::string PlayerCars::PaintOwnedKey(int index, int paint) {
    return "Paint_" + std::to_string(index) + "_" + std::to_string(paint);
}
std::string PlayerCars::RimKey(int index) { return "Rim_" + std::to_string(index); }
std::string PlayerCars::RimOwnedKey(int index, int rim) {
    return "Rim_" + std::to_string(index) + "_" + std::to_string(rim);
}

}  // namespace game
