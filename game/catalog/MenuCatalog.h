// The garage's cars and the location list as a designer sets them: names and prices in coins,
// read once from assets/menus/garage.json and the location catalogue
// assets/locations/catalog.json (whose entries also carry each location's land and look, see
// LocationLooks). The order is the index the saves use ("Car" + i, "CurrentCar"; "Location" +
// i, "CurrentLocation"): car i is the player car i of assets/vehicles/cars.json, location i the
// scene "Level" + (i + 1).
#pragma once
#include <string>
#include <vector>

namespace rv {
template <class T>
class TuningFile;
}

namespace game {

struct MenuCatalogItem {
    std::string name;     // the vocabulary key of the car's or the location's name
    int price = 0;        // coins, 0..10,000,000
    std::string picture;  // locations: the card's sprite; empty: the one painted from its look
};

class MenuCatalog {
public:
    static constexpr int kMaxPrice = 10000000;  // coins

    static const std::vector<MenuCatalogItem>& Cars();
    static const std::vector<MenuCatalogItem>& Locations();

    // The files' keys, ranges and descriptions: assets/menus/garage.json's "cars" list and the
    // location catalogue's "locations" list.
    static const rv::TuningFile<std::vector<MenuCatalogItem>>& CarsTable();
    static const rv::TuningFile<std::vector<MenuCatalogItem>>& LocationsTable();

    // Parses one catalogue ("cars" or "locations" list, 1..16 entries; a location may name its
    // card's "picture"); false with the field in `error` on any fault, and then `out` is untouched.
    static bool Parse(const std::string& text, const char* listName, std::vector<MenuCatalogItem>& out,
                      std::string& error);
    // The built-in lists (also what a rejected file falls back to).
    static std::vector<MenuCatalogItem> DefaultCars();
    static std::vector<MenuCatalogItem> DefaultLocations();
};

}  // namespace game
