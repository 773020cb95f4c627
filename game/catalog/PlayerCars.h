// The player's cars: the garage's list (assets/menus/garage.json; its order is the saves'
// index, "Car" + i and "CurrentCar") and what each one is, from entry i of
// assets/vehicles/cars.json: its handling, its "body" (one of CarMeshes' player bodies) and
// its "color". The garage's turntable, the car on the road, its cockpit and the VR view all
// take car i from here, so the car bought is the car driven. A garage car the car catalogue
// does not list is that catalogue's car 0; a body name that is no body shows body 0; each
// is said once in the log.
#pragma once
#include <cstdint>
#include <glm/glm.hpp>

#include "game/content/meshes/CarMeshes.h"

namespace game {

struct PlayerCarLook {
    int body = 0;        // CarMeshes player body
    uint32_t paint = 0;  // sRGB 0xRRGGBB
};

class PlayerCars {
public:
    // How many cars the garage lists, 1..16.
    static int Count();
    // Car `index`'s body and paint; an index outside 0..Count()-1 gives car 0's (logged).
    static PlayerCarLook Look(int index);
    static glm::vec4 Paint(int index);  // linear RGBA of the paint
    static content::CarModel Model(int index);
};

}  // namespace game
