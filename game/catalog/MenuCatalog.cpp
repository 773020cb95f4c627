// The two menu catalogues as tables: each file's one list, whose entries are read through a
// table of their own keys (name, price, picture).
#include "game/catalog/MenuCatalog.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/core/TuningFile.h"
#include "engine/platform/Application.h"

namespace game {

namespace {
using Items = std::vector<MenuCatalogItem>;
using Entry = rv::TuningFile<MenuCatalogItem>;

// One entry's keys; a fault is named as "<list>[i]." + the key.
const Entry& EntryTable() {
    // Built on the first call and shared from then on: ReadList parses entries with it, and
    // MakeTable hands it to both catalogues as the description of their entries.
    static const Entry table = [] {
        Entry t("menu catalogue entry", "", [] { return MenuCatalogItem{}; });
        t.AddCustom(
             "name",
             [](const nlohmann::json& v, MenuCatalogItem& item, std::string& e) {
                 // An empty string is refused as well as a non-string, so "name": "" is reported
                 // with the same text as "name": 5.
                 if (v.is_string() && !v.get<std::string>().empty()) {
                     item.name = v.get<std::string>();
                     return true;
                 }
                 e = "name is not a text";
                 return false;
             },
             [](const MenuCatalogItem&) { return std::string("\"\""); }, "non-empty text, required",
             "the vocabulary key of the name")
            .Required();
        // Not marked required: an entry without a price costs 0 coins, the item's default.
        t.Add("price", &MenuCatalogItem::price, 0, MenuCatalog::kMaxPrice, "coins");
        t.AddCustom(
            "picture",
            [](const nlohmann::json& v, MenuCatalogItem& item, std::string& e) {
                // Unlike the name, an empty text is accepted here, because empty has a meaning of
                // its own: the card painted from the look.
                if (v.is_string()) {
                    item.picture = v.get<std::string>();
                    return true;
                }
                e = "picture is not a text";
                return false;
            },
            [](const MenuCatalogItem& item) { return "\"" + item.picture + "\""; }, "text",
            "the card's sprite (locations); empty: the one painted from its look");
        return t;
    }();
    return table;
}

// Reads into a local list and hands it over after the last entry has passed, so a fault anywhere
// leaves `out` as it was. The first fault ends the reading and names its place: a third car with
// an empty name gives "cars[2].name is not a text".
bool ReadList(const nlohmann::json& v, const std::string& listName, Items& out, std::string& error) {
    if (!v.is_array()) {
        error = fmt::format("{} is not a list", listName);
        return false;
    }
    // LocationLooks reads the same "locations" list with its own limit, kMaxLocations, also 16.
    // Change both together, or one reader would accept a list the other refuses.
    if (v.empty() || v.size() > 16) {
        error = fmt::format("{} holds {} entries, not 1..16", listName, v.size());
        return false;
    }
    Items list;
    for (size_t i = 0; i < v.size(); ++i) {
        MenuCatalogItem item;
        std::string e = "name is not a text";  // what an entry that is not an object lacks first
        // The object test comes first: for an entry such as 5 nothing is parsed and `e` keeps the
        // text set above.
        if (!v[i].is_object() || !EntryTable().ParseValue(v[i], item, e)) {
            error = fmt::format("{}[{}].{}", listName, i, e);
            return false;
        }
        list.push_back(item);
    }
    out = std::move(list);
    return true;
}

// A catalogue file: its one list, read whole or not at all (the saves index it).
rv::TuningFile<Items> MakeTable(const char* file, const std::string& listName, Items (*defaults)(),
                                const char* description) {
    rv::TuningFile<Items> t("menu catalogue", file, defaults);
    t.fallbackName = "the built-in list";
    // The reading lambda holds its own copy of listName, since the table outlives this call and
    // the string made from the caller's literal does not.
    t.AddCustom(
         listName,
         [listName](const nlohmann::json& v, Items& out, std::string& e) {
             return ReadList(v, listName, out, e);
         },
         [](const Items& d) { return fmt::format("{} entries", d.size()); }, "1..16 entries, required",
         description)
        .Required()
        .Entries(EntryTable());
    return t;
}
}  // namespace

const rv::TuningFile<std::vector<MenuCatalogItem>>& MenuCatalog::CarsTable() {
    static const auto table = MakeTable("menus/garage.json", "cars", DefaultCars,
                                        "the garage's cars in the saves' order (\"Car\" + i)");
    return table;
}
// Reads the same file as LocationLooks::Table but takes other keys from each entry. The two also
// differ on faults: there a bad entry costs itself alone, here it rejects the whole list.
const rv::TuningFile<std::vector<MenuCatalogItem>>& MenuCatalog::LocationsTable() {
    static const auto table =
        MakeTable("locations/catalog.json", "locations", DefaultLocations,
                  "the locations in the saves' order (\"Location\" + i); land, look and weather: the "
                  "Location catalogue");
    return table;
}

// Loaded on first use and kept: the lists are the saves' index order.
const std::vector<MenuCatalogItem>& MenuCatalog::Cars() {
    return CarsTable().Get(rv::Application::dataPath());
}
const std::vector<MenuCatalogItem>& MenuCatalog::Locations() {
    return LocationsTable().Get(rv::Application::dataPath());
}

bool MenuCatalog::Parse(const std::string& text, const char* listName, std::vector<MenuCatalogItem>& out,
                        std::string& error) {
    // The string_view compares the characters, where a plain == on the pointers would compare
    // addresses. Any name other than "cars" picks the locations table.
    return (std::string_view(listName) == "cars" ? CarsTable() : LocationsTable()).Parse(text, out, error);
}

// The position is the index in the saves, so add new cars at the end: one put before Cars/Sedan
// would take over what players saved under "Car1".
std::vector<MenuCatalogItem> MenuCatalog::DefaultCars() {
    return {{"Cars/Hatch", 0},
            {"Cars/Sedan", 2000},
            {"Cars/Muscle", 5000},
            {"Cars/Sport", 10000},
            {"Cars/Super", 20000}};
}

// Same order as LocationLooks::BuiltIn (0 city, 1 snow, 2 desert, 3 forest). Keep the two in step,
// or a card would name one location and show the look of another.
std::vector<MenuCatalogItem> MenuCatalog::DefaultLocations() {
    return {{"Locations/City", 0},
            {"Locations/Snow", 3000},
            {"Locations/Desert", 6000},
            {"Locations/Forest", 9000}};
}

}  // namespace game
