// A car added as data only: a copy of the assets whose garage lists a sixth car, whose car
// catalogue gives it handling, a "pickup" body and its paint, and whose vocabularies name it.
// From a plain start the garage's back arrow shows it ("CarCard5", the pickup in its paint on
// the turntable, its name and price), coins buy it, and phone play drives a run in it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/main/RunnerFixture.h"

namespace {

using nlohmann::json;

class AddedCarRun : public rvtest::RunnerFixture {
protected:
    // The game's assets with a "Cars/Pickup" after the shipped five; returns the environment
    // assignment that points the game at them.
    std::string AssetsWithAPickup() {
        const auto assets = dir / "assets";
        std::filesystem::copy(std::string(ROADVANE_SOURCE_DIR) + "/assets", assets,
                              std::filesystem::copy_options::recursive);
        const auto garagePath = assets / "menus" / "garage.json";
        json garage = json::parse(std::ifstream(garagePath));
        garage["cars"].push_back({{"name", "Cars/Pickup"}, {"price", 1500}});
        std::ofstream(garagePath) << garage.dump(2);
        const auto carsPath = assets / "vehicles" / "cars.json";
        json cars = json::parse(std::ifstream(carsPath));
        cars["playerCars"].push_back(json::parse(R"({
            "name": "Pickup", "body": "pickup", "color": "#2F8F7F",
            "massKg": 1900, "topSpeedKmh": 185, "engineForceN": 9000, "brakeForceN": 15000, "drive": "all",
            "wheelRadius": 0.42, "wheelBase": 3.3, "trackWidth": 1.7,
            "bodyLength": 5.3, "bodyWidth": 2.0, "bodyHeight": 1.7
        })"));
        std::ofstream(carsPath) << cars.dump(2);
        for (const auto& file : std::filesystem::directory_iterator(assets / "localization")) {
            if (file.path().extension() != ".json") continue;
            json vocabulary = json::parse(std::ifstream(file.path()));
            if (!vocabulary.contains("Cars")) continue;
            vocabulary["Cars"]["Pickup"] = "PICKUP " + file.path().stem().string();
            std::ofstream(file.path()) << vocabulary.dump(2);
        }
        return "ROADVANE_ASSETS='" + assets.string() + "'";
    }
};

TEST_F(AddedCarRun, TheSixthCarIsShownBoughtAndDrivenInItsOwnBodyAndPaint) {
    const std::string env = AssetsWithAPickup();
    const std::string script =
        R"([{"at":1.0,"click":"Btn_ClosePromo"},{"at":1.2,"click":"Btn_Next"},{"at":1.4,"click":"ModeCard0"},)"
        R"({"at":1.8,"click":"Btn_CarPrev"},)" +
        DumpStep(2.2, "garage.json") + R"(,{"at":2.5,"click":"CarCard5"},)" + DumpStep(3.0, "bought.json") +
        R"(,{"at":4.0,"click":"LocationCard0"},{"at":4.6,"click":"Btn_PhonePlay"},)" +
        DumpStep(10.5, "run.json") + R"(,{"at":10.6,"quit":true}])";
    auto r = Run(script, "--seconds 16 --set FirstTime=i:1 --set TotalCurrency=i:2000", env);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_EQ(r.stderrText.find("Player cars:"), std::string::npos) << r.stderrText;
    EXPECT_EQ(r.stderrText.find("Car tunings"), std::string::npos) << r.stderrText;

    // The garage shows it: its card with the vocabulary's name and the catalogue's price, and
    // the pickup in its paint on the turntable.
    const json garage = ReadDump("garage.json");
    ASSERT_TRUE(garage.is_object());
    const json& objects = garage["objects"];
    std::string card;
    for (const auto& [path, o] : objects.items())
        if (path.size() >= 8 && path.compare(path.size() - 8, 8, "CarCard5") == 0) card = path;
    ASSERT_FALSE(card.empty()) << "no CarCard5 in the garage";
    EXPECT_TRUE(objects[card]["active"].get<bool>());
    bool named = false, priced = false;
    for (const auto& [path, o] : objects.items()) {
        if (path.rfind(card + "/", 0) != 0 || !o.contains("text")) continue;
        named = named || o["text"] == "PICKUP en";
        priced = priced || o["text"] == "1500";
    }
    EXPECT_TRUE(named) << "the card's title is the vocabulary's text";
    EXPECT_TRUE(priced) << "the card shows the catalogue's price";
    const json& shown = garage["game"]["menus"]["garage"];
    ASSERT_TRUE(shown.is_object()) << garage["game"]["menus"].dump();
    EXPECT_EQ(shown["shown"], 5);
    EXPECT_EQ(shown["body"], "pickup");
    EXPECT_EQ(shown["paint"], "#2F8F7F");
    bool onTable = false;
    for (const auto& [path, o] : objects.items())
        onTable = onTable || (path.size() >= 10 && path.compare(path.size() - 10, 10, "GarageCar5") == 0 &&
                              o["active"].get<bool>());
    EXPECT_TRUE(onTable) << "the sixth model stands on the turntable";
    const int before = garage["settings"]["TotalCurrency"]["value"].get<int>();

    // Bought: owned, chosen and paid for.
    const json bought = ReadDump("bought.json");
    ASSERT_TRUE(bought.is_object());
    EXPECT_EQ(bought["settings"]["Car5"]["value"], 1);
    EXPECT_EQ(bought["game"]["menus"]["CurrentCar"], 5);
    EXPECT_EQ(bought["settings"]["TotalCurrency"]["value"], before - 1500);

    // And driven: the run has started with the same car, body and paint.
    const json run = ReadDump("run.json");
    ASSERT_TRUE(run.is_object());
    EXPECT_EQ(run["scene"], "Level1");
    EXPECT_TRUE(run["game"]["gameStarted"].get<bool>());
    const json& player = run["game"]["player"];
    ASSERT_TRUE(player.is_object()) << run["game"].dump();
    EXPECT_EQ(player["car"], 5);
    EXPECT_EQ(player["body"], "pickup");
    EXPECT_EQ(player["paint"], "#2F8F7F");
    EXPECT_GT(run["game"]["speedKmh"].get<double>(), 0.0) << "the pickup drives";
}

}  // namespace
