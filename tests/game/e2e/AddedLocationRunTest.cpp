// A location added as data only: a copy of the assets whose catalogue has a fifth entry (its
// own land and look) and whose vocabularies name it. From a plain start the location
// selection shows its card ("LocationCard4") with its name and price, coins buy it, and phone
// play drives a run in "Level5" on its land.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/main/RunnerFixture.h"

namespace {

using nlohmann::json;

class AddedLocationRun : public rvtest::RunnerFixture {
protected:
    // The game's assets with a "Locations/Coast" entry after the shipped four; returns the
    // environment assignment that points the game at them.
    std::string AssetsWithACoast() {
        const auto assets = dir / "assets";
        std::filesystem::copy(std::string(ROADVANE_SOURCE_DIR) + "/assets", assets,
                              std::filesystem::copy_options::recursive);
        const auto catalogPath = assets / "locations" / "catalog.json";
        json catalog = json::parse(std::ifstream(catalogPath));
        catalog["locations"].push_back(json::parse(R"({
            "name": "Locations/Coast", "price": 1500,
            "land": {"scenery": "desert", "ground": "#d8cfa0", "verge": "#b7b08a", "asphalt": "#45474c",
                     "skyHorizon": "#d6ecf5", "skyZenith": "#3f8fd0"},
            "look": {"fogStart": 90, "fogEnd": 420, "sunEuler": [40, 120, 0], "cloudSeed": 5, "tunnels": true}
        })"));
        std::ofstream(catalogPath) << catalog.dump(2);
        for (const auto& file : std::filesystem::directory_iterator(assets / "localization")) {
            if (file.path().extension() != ".json") continue;
            json vocabulary = json::parse(std::ifstream(file.path()));
            if (!vocabulary.contains("Locations")) continue;
            vocabulary["Locations"]["Coast"] = "COAST " + file.path().stem().string();
            std::ofstream(file.path()) << vocabulary.dump(2);
        }
        return "ROADVANE_ASSETS='" + assets.string() + "'";
    }
};

TEST_F(AddedLocationRun, TheFifthLocationIsListedBoughtAndDriven) {
    const std::string env = AssetsWithACoast();
    const std::string script =
        R"([{"at":1.0,"click":"Btn_ClosePromo"},{"at":1.2,"click":"Btn_Next"},{"at":1.4,"click":"ModeCard0"},)"
        R"({"at":1.7,"click":"CarCard0"},)" +
        DumpStep(2.2, "locations.json") + R"(,{"at":2.5,"click":"LocationCard4"},)" +
        DumpStep(3.0, "bought.json") + R"(,{"at":3.2,"click":"Btn_PhonePlay"},)" + DumpStep(9.5, "run.json") +
        R"(,{"at":9.6,"quit":true}])";
    auto r = Run(script, "--seconds 15 --set FirstTime=i:1 --set TotalCurrency=i:2000", env);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_EQ(r.stderrText.find("Location catalogue"), std::string::npos) << r.stderrText;

    // The card is there, locked, with the vocabulary's name and the catalogue's price.
    const json locations = ReadDump("locations.json");
    ASSERT_TRUE(locations.is_object());
    const json& objects = locations["objects"];
    std::string card;
    for (const auto& [path, o] : objects.items())
        if (path.size() >= 13 && path.compare(path.size() - 13, 13, "LocationCard4") == 0) card = path;
    ASSERT_FALSE(card.empty()) << "no LocationCard4 in the location selection";
    EXPECT_TRUE(objects[card]["active"].get<bool>());
    bool named = false, priced = false;
    for (const auto& [path, o] : objects.items()) {
        if (path.rfind(card + "/", 0) != 0 || !o.contains("text")) continue;
        named = named || o["text"] == "COAST en";
        priced = priced || o["text"] == "1500";
    }
    EXPECT_TRUE(named) << "the card's title is the vocabulary's text";
    EXPECT_TRUE(priced) << "the card shows the catalogue's price";
    EXPECT_FALSE(locations["settings"].contains("Location4"));
    const int before = locations["settings"]["TotalCurrency"]["value"].get<int>();

    // Bought: owned, chosen and paid for; the run to load is the fifth scene.
    const json bought = ReadDump("bought.json");
    ASSERT_TRUE(bought.is_object());
    EXPECT_EQ(bought["settings"]["Location4"]["value"], 1);
    EXPECT_EQ(bought["game"]["menus"]["CurrentLocation"], 4);
    EXPECT_EQ(bought["game"]["menus"]["sceneToLoad"], "Level5");
    EXPECT_EQ(bought["settings"]["TotalCurrency"]["value"], before - 1500);

    // And driven: the run in "Level5" has started.
    const json run = ReadDump("run.json");
    ASSERT_TRUE(run.is_object());
    EXPECT_EQ(run["scene"], "Level5");
    EXPECT_TRUE(run["game"]["gameStarted"].get<bool>());
    EXPECT_FALSE(run["game"]["isFinished"].get<bool>());
    EXPECT_EQ(rvtest::CountEvents(run, "scene", "Level5"), 1);
}

}  // namespace
