// Car i of the garage, as the car catalogue describes it.
#include "game/catalog/PlayerCars.h"

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/MeshBuilder.h"
#include "game/catalog/MenuCatalog.h"
#include "kits/vehicle/CarTuningCatalog.h"

namespace game {

namespace {
// Said once per fault, not once per build of a car.
bool FirstTime(const std::string& fault) {
    static std::set<std::string> said;
    return said.insert(fault).second;
}
}  // namespace

int PlayerCars::Count() { return static_cast<int>(MenuCatalog::Cars().size()); }

PlayerCarLook PlayerCars::Look(int index) {
    if (index < 0 || index >= Count()) {
        if (FirstTime("index " + std::to_string(index)))
            rv::Log::Warn("Player cars: no car {} (0..{} in the garage); showing car 0", index, Count() - 1);
        index = 0;
    }
    const auto& cars = rv::vehicle::CarTuningCatalog::Shared();
    if (index >= cars.PlayerCarCount() && FirstTime("tuning " + std::to_string(index)))
        rv::Log::Warn("Player cars: the car catalogue lists no car {}; garage car {} is its car 0", index,
                      index);
    const rv::vehicle::CarTuning& tuning = cars.PlayerCar(index);
    PlayerCarLook look;
    look.paint = tuning.color;
    look.body = content::CarMeshes::PlayerBodyNamed(tuning.body);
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
    return content::CarMeshes::PlayerCar(look.body, rv::MeshBuilder::Hex(look.paint));
}

}  // namespace game
