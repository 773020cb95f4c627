// A location's weather and tunnels are its catalogue entry's: the shipped city rains and the
// snow location snows (the others stay dry), a scene that is no location has none, a bad
// "weather" or "tunnelEvery" keeps the built-in look with the field named, and the highway
// handler lets fall what the entry says, also for a location beyond the shipped four.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EventLog.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/catalog/LocationLooks.h"
#include "game/traffic/HWY_GameplayHandler.h"
#include "tests/game/traffic/TrafficFixture.h"

using namespace game;

namespace {

// The catalogue file and the compiled built-ins are held to the same list, so changing a
// location's weather means changing both and this table.
TEST(LocationWeather, TheShippedCatalogueGivesTodaysWeatherAndTunnels) {
    rv::Log::SetQuiet(true);
    rv::EventLog::Clear();
    const auto shipped = LocationLooks::LoadFile(rv::Application::dataPath() + "/locations/catalog.json");
    // Stops the test on a wrong count, because the loop indexes the four-element want by the size
    // of shipped.
    ASSERT_EQ(shipped.size(), 4u);
    const LocationWeather want[] = {LocationWeather::Rain, LocationWeather::Snow, LocationWeather::None,
                                    LocationWeather::None};
    const auto built = LocationLooks::BuiltIns();
    for (size_t i = 0; i < shipped.size(); ++i) {
        EXPECT_EQ(shipped[i].weather, want[i]) << "location " << i;
        EXPECT_EQ(built[i].weather, want[i]) << "built-in " << i;
        EXPECT_EQ(shipped[i].tunnelEvery, 6) << "location " << i;
    }
    // Bad fields are reported as log lines, so none may appear; the line's text is printed on
    // failure.
    for (const auto& e : rv::EventLog::All()) EXPECT_NE(e.kind, "log") << e.text;
}

TEST(LocationWeather, OnlyALocationsSceneHasWeather) {
    // Drops a catalogue that another test may have put in place with Set, since the scene lookup
    // would otherwise answer from it.
    LocationLooks::ResetCached();
    // Scene numbers start at 1 while catalogue entries start at 0, so "Level1" is entry 0 and
    // "Level4" the last of the shipped ones. The other rows are near misses: 0 and 5 just outside
    // the range, no number, trailing text, a minus sign, and 99999999999, which is too big for a
    // 32-bit int.
    const struct {
        const char* scene;
        LocationWeather weather;
    } cases[] = {{"Level1", LocationWeather::Rain},   {"Level2", LocationWeather::Snow},
                 {"Level3", LocationWeather::None},   {"Level4", LocationWeather::None},
                 {"Level5", LocationWeather::None},   {"Level0", LocationWeather::None},
                 {"Level", LocationWeather::None},    {"Level1x", LocationWeather::None},
                 {"Level-1", LocationWeather::None},  {"Level99999999999", LocationWeather::None},
                 {"MainMenu", LocationWeather::None}, {"ZombieMode", LocationWeather::None},
                 {"", LocationWeather::None}};
    for (const auto& c : cases) EXPECT_EQ(LocationLook::WeatherOfScene(c.scene), c.weather) << c.scene;
}

// Parse has two kinds of failure. The return value and error cover the document as a whole, while
// a bad field in an entry only adds to problems, so this call still succeeds with two bad fields
// in it.
TEST(LocationWeather, AnEntryNamesItsWeatherAndTunnelSpacingOrKeepsItsBuiltInLook) {
    LocationLooks::Looks looks;
    std::string error;
    std::vector<std::string> problems;
    ASSERT_TRUE(LocationLooks::Parse(R"({"locations": [{"weather": "none"}, {"weather": "hail"},
        {"weather": "rain", "look": {"tunnels": true, "tunnelEvery": 2}}, {"look": {"tunnelEvery": 0}},
        {"weather": "snow"}, {}]})",
                                     looks, error, problems))
        << error;
    ASSERT_EQ(looks.size(), 6u);
    EXPECT_EQ(looks[0].weather, LocationWeather::None);
    // The fallback goes by position: entry 1 is the snow location, so "hail" leaves Snow there and
    // not a common default.
    EXPECT_EQ(looks[1].weather, LocationWeather::Snow) << "a bad weather keeps the built-in look";
    EXPECT_EQ(looks[2].weather, LocationWeather::Rain);
    EXPECT_EQ(looks[2].tunnelEvery, 2);
    // A spacing of 0 is refused and the built-in 6 stays, whereas the 2 in entry 2 was taken.
    EXPECT_EQ(looks[3].tunnelEvery, 6);
    EXPECT_EQ(looks[4].weather, LocationWeather::Snow);
    EXPECT_EQ(looks[5].weather, LocationWeather::None) << "beyond the shipped four: dry, as the city's look";
    // One problem for each bad field, in file order, with the entry's zero-based index in the
    // path.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("locations[1].weather"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("locations[3].look.tunnelEvery"), std::string::npos) << problems[1];
}

// Runs the highway handler in a small scene of its own, with a catalogue chosen by the test.
class LocationWeatherRun : public traffictest::TrafficFixture {
protected:
    void TearDown() override {
        // The catalogue given to Set is shared state, so it is dropped here or later tests would
        // see this one's weather.
        LocationLooks::ResetCached();
        TrafficFixture::TearDown();
    }
    // A handler whose second spawn (the one the weather comes on) happens in `scene`.
    void SecondSpawnIn(const std::string& scene) {
        // The counter is static and is set before the scene loads, so that the handler created
        // there takes its spawn for the second one.
        HWY_GameplayHandler::counter = 1;
        Load(scene, [] {
            Ground();
            rv::GameObject* hg = rv::GameObject::Create("HWY_GameplayHandler");
            auto* h = hg->AddComponent<HWY_GameplayHandler>();
            // The car, the rain and the snow are handed over as functions that create them.
            // Finding "Rain" or "Snow" in the scene afterwards therefore means that the handler
            // called for it.
            h->playerCarsObj.push_back([] {
                rv::GameObject* g = rv::GameObject::Create("Car0");
                g->AddComponent<HWY_PlayerHandler>();
                return g;
            });
            h->rainGo = [] { return rv::GameObject::Create("Rain"); };
            h->snowGo = [] { return rv::GameObject::Create("Snow"); };
        });
    }
};

TEST_F(LocationWeatherRun, TheHandlerLetsFallWhatTheEntrySays) {
    // The city dry, the snow location rainy, and a fifth location snowy.
    LocationLooks::Looks looks;
    std::string error;
    std::vector<std::string> problems;
    // The weathers differ from the built-in ones on purpose: a handler that still went by the
    // scene's number would make Level1 rain and Level2 snow. The empty entries 2 and 3 keep their
    // dry built-in look.
    ASSERT_TRUE(LocationLooks::Parse(
        R"({"locations": [{"weather": "none"}, {"weather": "rain"}, {}, {}, {"weather": "snow"}]})", looks,
        error, problems));
    // Must come before the spawns below, as the handler looks its weather up in the catalogue set
    // here.
    LocationLooks::Set(looks);
    // The order matters too, as isRaining is static: Level5 after the rainy Level2 shows it going
    // back to false, and the dry Level3 after Level5 shows that no snow is left over.
    const struct {
        const char* scene;
        bool rain, snow;
    } cases[] = {
        {"Level1", false, false}, {"Level2", true, false}, {"Level5", false, true}, {"Level3", false, false}};
    for (const auto& c : cases) {
        SecondSpawnIn(c.scene);
        EXPECT_EQ(HWY_GameplayHandler::isRaining, c.rain) << c.scene;
        // Either name counts, since an instantiated copy carries "(Clone)" after the original's
        // name.
        EXPECT_EQ(rv::GameObject::Find("Rain(Clone)") != nullptr || rv::GameObject::Find("Rain") != nullptr,
                  c.rain)
            << c.scene;
        EXPECT_EQ(rv::GameObject::Find("Snow(Clone)") != nullptr || rv::GameObject::Find("Snow") != nullptr,
                  c.snow)
            << c.scene;
        // Clears the scene just registered, so the next row starts with an empty registry.
        rv::SceneManager::ClearRegistry();
    }
}

}  // namespace
