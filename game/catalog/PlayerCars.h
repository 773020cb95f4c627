// The player's cars: the garage's list (assets/menus/garage.json; its order is the saves'
// index, "Car" + i and "CurrentCar") and what each one is, from entry i of
// assets/vehicles/cars.json: its handling, its "body" (one of CarMeshes' player bodies) and
// its "color". The garage's turntable, the car on the road, its cockpit and the VR view all
// take car i from here, so the car bought is the car driven. A garage car the car catalogue
// does not list is that catalogue's car 0; a body name that is no body shows body 0; each
// is said once in the log.
//
// What the player bought for car i sits in the settings store, and this is where it is read:
// the paint chosen ("Paint_<i>": 0 the car's own colour, k the economy's paint k; a bought
// paint is "Paint_<i>_<k>" = 1), the rim chosen ("Rim_<i>": 0 the stock rim, k the economy's
// rim k; a bought rim is "Rim_<i>_<k>" = 1) and the upgrade levels ("Upgrade_<i>_<Part>", Part one of
// Economy::PartName), so the car driven is the car upgraded, painted and shod in the garage.
#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <string>

#include "game/catalog/Economy.h"
#include "game/content/meshes/CarMeshes.h"
#include "kits/vehicle/CarTuning.h"

namespace game {

struct PlayerCarLook {
    int body = 0;        // CarMeshes player body
    uint32_t paint = 0;  // sRGB 0xRRGGBB
    int rim = 0;         // 0 the stock rim, k the economy's rim k
};

class PlayerCars {
public:
    // How many cars the garage lists, 1..16.
    static int Count();
    // Car `index`'s body and paint; an index outside 0..Count()-1 gives car 0's (logged).
    static PlayerCarLook Look(int index);
    static glm::vec4 Paint(int index);          // linear RGBA of the paint
    static content::CarModel Model(int index);  // in its paint, on its rims

    // Car `index`'s handling from the car catalogue with its bought levels applied.
    static rv::vehicle::CarTuning Tuning(int index);
    static UpgradeLevels Levels(int index);  // each read as 0..maxLevel
    static int Level(int index, UpgradePart part);
    // The paint chosen for car `index`, 0..Economy::PaintCount()-1 (an unknown one reads 0).
    static int PaintIndex(int index);
    static uint32_t PaintColor(int index, int paint);  // 0: the car's own colour
    // The rim chosen for car `index`, 0..Economy::RimCount()-1 (an unknown one reads 0).
    static int RimIndex(int index);
    // Car `index`'s wheel on rim `rim` (0, or one out of range: its stock wheel).
    static rv::MeshData Wheel(int index, int rim);

    static std::string UpgradeKey(int index, UpgradePart part);  // "Upgrade_2_Engine"
    static std::string PaintKey(int index);                      // "Paint_2"
    static std::string PaintOwnedKey(int index, int paint);      // "Paint_2_3"
    static std::string RimKey(int index);                        // "Rim_2"
    static std::string RimOwnedKey(int index, int rim);          // "Rim_2_3"
};

}  // namespace game
