// The car bought is the car driven: for every garage car, the model on the garage's turntable
// and the player car the road builds have the same body and the same paint (the car
// catalogue's colour), and a car catalogue entry
// with a body that is no body, or no entry for a garage car, still gives one car for both.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/catalog/MenuCatalog.h"
#include "game/catalog/PlayerCars.h"
#include "game/core/GameKeys.h"
#include "game/menus/GarageTurntable.h"
#include "game/menus/MainMenu.h"
#include "game/scenes/HighwayMeshes.h"
#include "game/scenes/MainMenuSceneBuilder.h"
#include "game/scenes/PlayerCarBuilder.h"
#include "kits/vehicle/CarTuningCatalog.h"
#include "tests/game/core/events/SceneFixture.h"

using namespace game;

namespace {

// A drawn body as the player sees it: its shape and its colour (vertex colour times material).
struct SeenBody {
    std::vector<glm::vec3> positions;
    glm::vec4 paint{0.0f};
};

SeenBody Seen(rv::GameObject* g) {
    SeenBody s;
    auto* r = g ? g->GetComponent<rv::MeshRenderer>() : nullptr;
    if (!r || !r->mesh || !r->sharedMaterial) return s;
    s.positions = r->mesh->data().positions;
    if (!r->mesh->data().colors.empty()) s.paint = r->mesh->data().colors.front() * r->sharedMaterial->color;
    return s;
}

class GarageCarIsDriven : public gametest::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        rv::Settings::SetInt(GameKeys::FirstTime, 1);
        Register("MainMenu", MainMenuSceneBuilder::Build);
    }
    void TearDown() override {
        rv::vehicle::CarTuningCatalog::ResetShared();
        SceneFixture::TearDown();
    }
};

TEST_F(GarageCarIsDriven, EachCarHasOneBodyAndOnePaintInTheGarageAndOnTheRoad) {
    Load("MainMenu");
    MainMenu::Static->CarSelectionPanel->SetActive(true);
    Frames(1);
    auto* table = MainMenu::Static->CarSelectionPanel->GetComponent<GarageTurntable>();
    ASSERT_NE(table, nullptr);
    const int count = static_cast<int>(MenuCatalog::Cars().size());
    ASSERT_EQ(static_cast<int>(table->cars.size()), count);
    const auto& tunings = rv::vehicle::CarTuningCatalog::Shared();
    for (int i = 0; i < count; ++i) {
        rv::GameObject* shown = table->cars[static_cast<size_t>(i)].Get();
        ASSERT_NE(shown, nullptr);
        const SeenBody garage =
            Seen(shown->transform()->Find("Body") ? shown->transform()->Find("Body")->gameObject() : nullptr);
        HighwayMeshes meshes;
        rv::GameObject* car = PlayerCarBuilder::Build(i, true, meshes);
        ASSERT_NE(car, nullptr);
        rv::Transform* third = car->transform()->Find("thirdPersonView");
        ASSERT_NE(third, nullptr);
        const SeenBody road = Seen(third->gameObject());
        ASSERT_FALSE(garage.positions.empty()) << "car " << i;
        EXPECT_EQ(garage.positions, road.positions)
            << "car " << i << ": one body in the garage and on the road";
        const glm::vec4 paint = rv::MeshBuilder::Hex(tunings.PlayerCar(i).color);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(garage.paint[k], paint[k], 1e-4f)
                << "car " << i << ": the garage shows the catalogue's paint";
            EXPECT_NEAR(road.paint[k], paint[k], 1e-4f)
                << "car " << i << ": the road shows the catalogue's paint";
        }
        EXPECT_EQ(PlayerCars::Paint(i), paint);
        rv::GameObject::Destroy(car);
    }
    // Cars differ: no two garage cars share both body and paint.
    for (int a = 0; a < count; ++a)
        for (int b = a + 1; b < count; ++b) {
            const PlayerCarLook la = PlayerCars::Look(a), lb = PlayerCars::Look(b);
            EXPECT_FALSE(la.body == lb.body && la.paint == lb.paint) << a << " and " << b;
        }
}

TEST_F(GarageCarIsDriven, ABodyThatIsNoBodyOrAMissingEntryStillGivesOneCar) {
    rv::Log::SetQuiet(true);
    rv::vehicle::CarTuningCatalog cars;
    std::string error;
    ASSERT_TRUE(rv::vehicle::CarTuningCatalog::Parse(R"({"playerCars": [
        {"name": "A", "body": "pickup", "color": "#102030", "bodyLength": 5.3, "wheelBase": 3.3},
        {"name": "B", "body": "wagon", "color": "#405060"}]})",
                                                     cars, error))
        << error;
    rv::vehicle::CarTuningCatalog::SetShared(cars);
    EXPECT_EQ(PlayerCars::Look(0).body, content::CarMeshes::PlayerBodyNamed("pickup"));
    EXPECT_EQ(PlayerCars::Look(0).paint, 0x102030u);
    EXPECT_EQ(PlayerCars::Look(1).body, 0) << "an unknown body shows body 0";
    EXPECT_EQ(PlayerCars::Look(1).paint, 0x405060u);
    // The garage lists more cars than the catalogue: those are the catalogue's car 0.
    ASSERT_GT(PlayerCars::Count(), 2);
    EXPECT_EQ(PlayerCars::Look(2).body, PlayerCars::Look(0).body);
    EXPECT_EQ(PlayerCars::Look(2).paint, PlayerCars::Look(0).paint);
    EXPECT_EQ(PlayerCars::Look(-1).paint, PlayerCars::Look(0).paint);
    EXPECT_EQ(PlayerCars::Model(2).name,
              content::CarMeshes::PlayerCar(PlayerCars::Look(0).body, glm::vec4(1)).name);

    std::string refused;
    rv::vehicle::CarTuningCatalog bad;
    EXPECT_FALSE(rv::vehicle::CarTuningCatalog::Parse(R"({"playerCars": [{"body": 3}]})", bad, refused));
    EXPECT_NE(refused.find("body"), std::string::npos) << refused;
}

}  // namespace
