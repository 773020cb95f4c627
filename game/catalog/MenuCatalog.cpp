#include "game/catalog/MenuCatalog.h"

#include <fmt/format.h>

#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace game {

namespace {
const std::vector<MenuCatalogItem>& LoadOnce(const char* file, const char* listName,
                                             std::vector<MenuCatalogItem> (*fallback)()) {
    // Loaded on first use and kept for the process: the lists are the saves' index order.
    static std::vector<MenuCatalogItem> cars, locations;
    static bool carsRead = false, locationsRead = false;
    const bool isCars = std::string_view(listName) == "cars";
    auto& list = isCars ? cars : locations;
    bool& read = isCars ? carsRead : locationsRead;
    if (!read) {
        read = true;
        list = rv::JsonFile::Load<std::vector<MenuCatalogItem>>(
            rv::Application::dataPath() + "/" + file, "menu catalogue",
            [listName](const std::string& text, std::vector<MenuCatalogItem>& out, std::string& error) {
                return MenuCatalog::Parse(text, listName, out, error);
            },
            fallback(), "the built-in list");
    }
    return list;
}
}  // namespace

const std::vector<MenuCatalogItem>& MenuCatalog::Cars() {
    return LoadOnce("menus/garage.json", "cars", DefaultCars);
}
const std::vector<MenuCatalogItem>& MenuCatalog::Locations() {
    return LoadOnce("locations/catalog.json", "locations", DefaultLocations);
}

bool MenuCatalog::Parse(const std::string& text, const char* listName, std::vector<MenuCatalogItem>& out,
                        std::string& error) {
    auto doc = rv::JsonFile::Parse(text, error);
    if (!doc) return false;
    if (!doc->is_object() || !doc->contains(listName) || !(*doc)[listName].is_array()) {
        error = fmt::format("{} is not a list", listName);
        return false;
    }
    const auto& list = (*doc)[listName];
    if (list.empty() || list.size() > 16) {
        error = fmt::format("{} holds {} entries, not 1..16", listName, list.size());
        return false;
    }
    out.clear();
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& e = list[i];
        MenuCatalogItem item;
        if (!e.is_object() || !e.contains("name") || !e["name"].is_string() ||
            e["name"].get<std::string>().empty()) {
            error = fmt::format("{}[{}].name is not a text", listName, i);
            return false;
        }
        item.name = e["name"].get<std::string>();
        if (!rv::JsonFile::ReadInt(e, "price", 0, kMaxPrice, item.price, error)) {
            error = fmt::format("{}[{}].{}", listName, i, error);
            return false;
        }
        if (auto pic = e.find("picture"); pic != e.end()) {
            if (!pic->is_string()) {
                error = fmt::format("{}[{}].picture is not a text", listName, i);
                return false;
            }
            item.picture = pic->get<std::string>();
        }
        out.push_back(item);
    }
    return true;
}

std::vector<MenuCatalogItem> MenuCatalog::DefaultCars() {
    return {{"Cars/Hatch", 0},
            {"Cars/Sedan", 2000},
            {"Cars/Muscle", 5000},
            {"Cars/Sport", 10000},
            {"Cars/Super", 20000}};
}

std::vector<MenuCatalogItem> MenuCatalog::DefaultLocations() {
    return {{"Locations/City", 0},
            {"Locations/Snow", 3000},
            {"Locations/Desert", 6000},
            {"Locations/Forest", 9000}};
}

}  // namespace game
